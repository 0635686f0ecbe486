#pragma once
// The text cursor stops blinking after ten seconds without input, as it does
// across the desktop, so that an idle game does not repaint twice a second
// for it; any key or click brings the blinking back.

#include <QObject>
#include <QTimer>

class CursorBlinkTimeout : public QObject {
    Q_OBJECT

  public:
    // idleMilliseconds: how long without input before the blinking stops.
    explicit CursorBlinkTimeout(int idleMilliseconds = 10000, QObject* parent = nullptr);
    ~CursorBlinkTimeout() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void stopBlinking();

    QTimer idle_;
    int flashTime_;
    bool stopped_ = false;
};
