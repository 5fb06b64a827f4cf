// Every text a window shows the user: its title, and the texts of its
// labels, buttons and group boxes, with their tool tips.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace rolvane::testing {

inline QStringList ShownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text() << label->toolTip();
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts << button->text() << button->toolTip();
  for (const QGroupBox* group : window.findChildren<QGroupBox*>()) texts << group->title();
  texts.removeAll(QString());
  return texts;
}

// The first of words that one of texts holds (in any case); empty when none does.
inline QString FirstWordIn(const QStringList& texts, const QStringList& words) {
  for (const QString& text : texts)
    for (const QString& word : words)
      if (text.contains(word, Qt::CaseInsensitive)) return word + QStringLiteral(" in: ") + text;
  return QString();
}

}  // namespace rolvane::testing
