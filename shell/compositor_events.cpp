// On Wayland the toolkit's reader thread hands the compositor's events to
// the event loop, one queued call to its display object at a time. A solve
// holds the loop up for minutes, and a compositor whose pings go unanswered
// that long takes the game for hung, while a close request waits unseen. The
// solver's flushes therefore deliver the calls queued for that one object.

#include "shell/compositor_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#include <cstring>

namespace {

// Finds the display object by the first queued call it receives.
class DisplayWatch : public QObject {
  public:
    QPointer<QObject> display;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MetaCall && std::strcmp(watched->metaObject()->className(),
                                                         "QtWaylandClient::QWaylandDisplay") == 0) {
            display = watched;
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

DisplayWatch* watch = nullptr;

} // namespace

void WatchCompositorEvents() {
    // Elsewhere there is no display object to find, and the watch would see
    // every event of the program for nothing.
    if (watch || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    watch = new DisplayWatch;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

void ReadCompositorEvents() {
    if (watch && watch->display)
        QCoreApplication::sendPostedEvents(watch->display, QEvent::MetaCall);
}
