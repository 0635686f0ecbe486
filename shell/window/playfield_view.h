#pragma once
// The playfield as screen readers see it: an object over the uncovered part
// of the client area, named 盤面, whose description says what stands on each
// tower. It draws nothing and takes no presses; the window paints the
// picture beneath it and handles every press.

#include <QWidget>

class PlayfieldView : public QWidget {
    Q_OBJECT

  public:
    explicit PlayfieldView(QWidget* window);
    // A new description, and the change event that makes screen readers
    // speak it, once for each call, also when the text is the same as
    // before: a second refused place is told again.
    void tell(const QString& text);
    const QString& description() const { return description_; }

  signals:
    // After each new description.
    void told(const QString& text);

  private:
    QString description_;
};
