// The floor for whole-program figures: a bare Qt window of the game's size.
// "floor_window paint" quits after its first paint; "floor_window idle"
// runs with two one-second timers, as the game does, until it is stopped;
// "floor_window repaint" also repaints a clock-sized box at every tick, the
// least a window that shows a running clock must do.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class BareWindow : public QWidget {
  public:
    explicit BareWindow(bool quitAfterPaint) : quitAfterPaint_(quitAfterPaint) { resize(510, 410); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 0, 128));
        if (quitAfterPaint_)
            QTimer::singleShot(0, qApp, &QApplication::quit);
    }

  private:
    bool quitAfterPaint_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool quitAfterPaint = argc > 1 && std::strcmp(argv[1], "paint") == 0;
    const bool repaint = argc > 1 && std::strcmp(argv[1], "repaint") == 0;
    BareWindow window(quitAfterPaint);
    int ticks = 0;
    QTimer first, second;
    for (QTimer* timer : {&first, &second}) {
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer->start();
    }
    if (repaint)
        QObject::connect(&first, &QTimer::timeout, &window,
                         [&window] { window.update(12, 316, 78, 20); });
    window.show();
    return QApplication::exec();
}
