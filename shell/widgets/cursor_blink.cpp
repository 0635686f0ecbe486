/*
 * Watches the whole application's events through a filter on qApp and restarts a single-shot timer
 * at each key, button, wheel or input method event. When the timer runs out, the flash time is set
 * to 0, and the next such event puts back the value saved at construction.
 */
#include "shell/widgets/cursor_blink.h"

#include <QApplication>
#include <QEvent>

CursorBlinkTimeout::CursorBlinkTimeout(int idleMilliseconds, QObject* parent)
    : QObject(parent), flashTime_(QApplication::cursorFlashTime()) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, &CursorBlinkTimeout::stopBlinking);
    idle_.start();
    qApp->installEventFilter(this);
}

CursorBlinkTimeout::~CursorBlinkTimeout() {
    qApp->removeEventFilter(this);
    // The flash time belongs to the whole application, so a stop would outlast this object.
    if (stopped_)
        QApplication::setCursorFlashTime(flashTime_);
}

bool CursorBlinkTimeout::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        if (stopped_) {
            stopped_ = false;
            QApplication::setCursorFlashTime(flashTime_);
        }
        idle_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

void CursorBlinkTimeout::stopBlinking() {
    stopped_ = true;
    QApplication::setCursorFlashTime(0);
}
