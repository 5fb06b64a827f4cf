// Plays the user on each wizard page in turn: every newly shown page gets
// the next step. Steps left over mean the wizard ended early; a page shown
// after the last step is cancelled.
#pragma once

#include "wizard_page.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <typeinfo>
#include <vector>

namespace rolvane::testing {

class PageScript {
 public:
  using Step = std::function<void(WizardPage&)>;

  explicit PageScript(std::deque<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(5);
  }
  ~PageScript() { poll_.stop(); }

  std::size_t Left() const { return steps_.size(); }
  const std::vector<QString>& Titles() const { return titles_; }

 private:
  void Poll() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* page = qobject_cast<WizardPage*>(window);
      if (page == nullptr || !page->isVisible() || page == last_) continue;
      last_ = page;
      titles_.push_back(page->windowTitle());
      if (steps_.empty()) {
        page->reject();
        return;
      }
      Step step = steps_.front();
      steps_.pop_front();
      step(*page);
      return;
    }
  }

  QTimer poll_;
  QPointer<WizardPage> last_;
  std::deque<Step> steps_;
  std::vector<QString> titles_;
};

// A step on a page of type Page (a failure when another page shows).
template <typename Page>
PageScript::Step On(std::function<void(Page&)> act) {
  return [act](WizardPage& shown) {
    auto* page = dynamic_cast<Page*>(&shown);
    ASSERT_NE(page, nullptr) << "expected " << typeid(Page).name() << ", shown: "
                             << shown.windowTitle().toStdString();
    act(*page);
  };
}

template <typename Page>
PageScript::Step Next() {
  return On<Page>([](Page& page) { page.Controls().cb_Next->click(); });
}
template <typename Page>
PageScript::Step Previous() {
  return On<Page>([](Page& page) { page.Controls().cb_Previous->click(); });
}
template <typename Page>
PageScript::Step Cancel() {
  return On<Page>([](Page& page) { page.Controls().cb_Cancel->click(); });
}

}  // namespace rolvane::testing
