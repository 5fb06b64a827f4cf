// The help window: one browser window of the program that shows the help
// pages of the help folder, opened at a page and an anchor.
#pragma once

#include <QDialog>

#include <filesystem>

class QTextBrowser;
class QPushButton;

namespace rolvane {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows file#anchor of folder; a missing page says so in the window.
  void ShowPage(const std::filesystem::path& folder, const QString& file, const QString& anchor);

  QTextBrowser& Browser() { return *browser_; }

 private:
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contents_;
  std::filesystem::path folder_;
};

// The program's one help window, made a window of owner's window: a modal
// dialog blocks every window outside it, so the help of a modal dialog must
// belong to it to be usable. Created on first use and again after its owner
// went away.
HelpWindow& TheHelpWindow(QWidget* owner);

}  // namespace rolvane
