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
    // A new description. Setting it sends screen readers the change event,
    // also when the text is the same as before.
    void tell(const QString& text);

  signals:
    // After each new description.
    void told(const QString& text);
};
