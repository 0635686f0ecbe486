// The playfield's accessible object, shown to screen readers as a canvas.

#include "shell/playfield_view.h"

#include "shell/thanoi.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* playfieldAccessible(const QString& className, QObject* object) {
    // The static_cast below is valid only for a widget.
    if (className == QLatin1String("PlayfieldView") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

PlayfieldView::PlayfieldView(QWidget* window) : QWidget(window) {
    // Qt ignores a factory that is already installed, so a second view adds no duplicate.
    QAccessible::installFactory(playfieldAccessible);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8("盤面"));
}

void PlayfieldView::tell(const QString& text) {
    setAccessibleDescription(text);
    // Sent last, so a listener that reads the accessible description finds the new text.
    emit told(text);
}

void Thanoi::tellPlayfield(const std::string& text) {
    playfield_->tell(QString::fromStdString(text));
}
