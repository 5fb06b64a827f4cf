// UpDown: the small pair of arrows beside a number box (its buddy), as the
// setup editors and wizards use it. The arrows, and the Up and Down keys in
// the box, step the box's number through a range and wrap at its ends.
//
// The text stays the dialog's own: it may be empty, or hold a stored value
// outside the range that the user has not touched, and only a step (or the
// dialog) changes it. Stepped() is emitted for the user's steps only, never
// for a text the program sets, so a dialog can react to the user alone.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace rolvane {

// The number a step leads to from text within [minimum, maximum]: +1 steps
// up, -1 down, wrapping at the ends. An empty or non-numeric text stands just
// below the range, a number outside it just beyond that end, so the first
// step up from an empty box shows the minimum.
int UpDownStep(const QString& text, int minimum, int maximum, int steps);

class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent = nullptr);

  // The box whose number the arrows step; its Up and Down keys step too.
  void SetBuddy(QLineEdit* buddy);
  QLineEdit* Buddy() const { return buddy_; }
  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // One user step: +1 up, -1 down.
  void StepBy(int steps);

 signals:
  void Stepped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* buddy_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 100;
};

}  // namespace rolvane
