// The playfield's accessible object: a canvas whose description is the
// view's own, so that each change sends exactly one event.

#include "shell/window/playfield_view.h"

#include "shell/window/words.h"

#include <QAccessibleWidget>

namespace {

class PlayfieldAccessible : public QAccessibleWidget {
  public:
    explicit PlayfieldAccessible(PlayfieldView* view)
        : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        // Other kinds of text, the name among them, come from the base class, which reads the
        // accessible name set in the view's constructor.
        if (t == QAccessible::Description)
            return static_cast<const PlayfieldView*>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* playfieldAccessible(const QString& className, QObject* object) {
    // Qt asks with the class name from the meta-object, so the match relies on Q_OBJECT in
    // PlayfieldView; null leaves other classes to other factories.
    if (className == QLatin1String("PlayfieldView"))
        return new PlayfieldAccessible(static_cast<PlayfieldView*>(object));
    return nullptr;
}

} // namespace

PlayfieldView::PlayfieldView(QWidget* window) : QWidget(window) {
    QAccessible::installFactory(playfieldAccessible);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(Words::playfield());
}

void PlayfieldView::tell(const QString& text) {
    // Stored before the event goes out, since a screen reader answering it reads the text back
    // through description().
    description_ = text;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit told(text);
}
