// HeldKeyFilter: a window acts only on keys that go down while it is shown.
// A key held down when the window opened (Enter on the button that started a
// run) goes on repeating into it, where Enter would press Cancel or close the
// result. X11 marks such repeats in one of two ways: isAutoRepeat() set, or,
// when Qt reads the release before the press that follows it has arrived, a
// release and a press with one timestamp and no mark at all; the release
// may even reach the window that closed as this one opened. Both forms are
// dropped, and so is the release that lets the held key go at last. A key
// pressed anew acts as usual, its own repeats included.
#pragma once

#include <QObject>
#include <QSet>

class QKeyEvent;
class QWidget;

namespace rolvane {

class HeldKeyFilter : public QObject {
 public:
  // Watches window, which owns it, each time it is shown.
  explicit HeldKeyFilter(QWidget& window);
  ~HeldKeyFilter() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsInWindow(QObject* watched) const;
  bool Drops(const QKeyEvent& key);

  QWidget& window_;
  // Keys that went down while the window is shown, since it was last shown.
  QSet<int> pressedHere_;
};

}  // namespace rolvane
