// The floors for whole-program figures: a bare Qt window of the game's size,
// and the same window showing the game's panel.
// "floor_window paint" quits after its first paint; "floor_window idle" runs
// with two one-second timers, as the game does, until it is stopped.
// "floor_window panel" is the panel floor: the same window with the panel's
// texts in the game's fonts, its clock box rewritten and a moon-sized box
// repainted at every tick, the least a window that shows the game's panel
// and a moving moon must do; "floor_window panel-paint" quits after its
// first paint.

#include "bench/floor_panel.h"
#include "shell/desktop/fonts.h"
#include "shell/window/words.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdio>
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
    const char* mode = argc > 1 ? argv[1] : "idle";
    const bool quitAfterPaint =
        std::strcmp(mode, "paint") == 0 || std::strcmp(mode, "panel-paint") == 0;
    const bool panel = std::strcmp(mode, "panel") == 0 || std::strcmp(mode, "panel-paint") == 0;
    if (!panel && !quitAfterPaint && std::strcmp(mode, "idle") != 0) {
        std::fprintf(stderr, "usage: floor_window [paint | idle | panel | panel-paint]\n");
        return 2;
    }
    if (panel)
        installFontSubstitutes(Words::captions());
    BareWindow window(quitAfterPaint);
    QLineEdit* clock = panel ? addFloorPanel(&window) : nullptr;
    int ticks = 0;
    QTimer first, second;
    for (QTimer* timer : {&first, &second}) {
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer->start();
    }
    int seconds = 0;
    if (panel) {
        // The moon's box at one timer, the clock at the other, as the game
        // ticks them; the clock shows a new text at every tick.
        QObject::connect(&first, &QTimer::timeout, &window,
                         [&window] { window.update(100, 70, 32, 32); });
        QObject::connect(&second, &QTimer::timeout, clock, [clock, &seconds] {
            ++seconds;
            clock->setText(QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss")));
        });
    }
    window.show();
    return QApplication::exec();
}
