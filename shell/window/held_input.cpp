#include "shell/window/held_input.h"

#include "core/dispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <memory>

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

bool HeldInput::eventFilter(QObject* watched, QEvent* e) {
    if (!dispatcher_.Handling())
        return false;
    if (!isInput(e->type()))
        return false;
    std::shared_ptr<QEvent> copy(e->clone());
    dispatcher_.PassOn([receiver = QPointer<QObject>(watched), copy] {
        if (receiver)
            QCoreApplication::sendEvent(receiver, copy.get());
    });
    return true;
}
