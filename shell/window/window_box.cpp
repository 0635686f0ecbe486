#include "shell/window/window_box.h"

#include "shell/toolkit_hooks/modal_placement.h"
#include "shell/widgets/light_palette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include <vector>

namespace {

// The keys that close a box, as they close it while it has the keyboard.
const Qt::Key closingKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};

bool closesTheBox(const QKeyEvent* key) {
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    for (Qt::Key k : closingKeys)
        if (key->key() == k)
            return true;
    return false;
}

// A click on the blocked main window gives it the keyboard on some desktops
// (mutter, KWin on Wayland), and the toolkit drops every key sent to a
// blocked window. The closing keys are therefore shortcuts of the box for the
// whole application; this filter keeps a box of the blocked window (the
// delay box takes Space for itself) from claiming them first.
class BlockedWindowKeys : public QObject {
  public:
    explicit BlockedWindowKeys(QMessageBox& box) : box_(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride || !closesTheBox(static_cast<QKeyEvent*>(e)))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() == &box_)
            return false;
        e->ignore();
        return true;
    }

  private:
    QMessageBox& box_;
};

// The window's box of a name, made at its first showing and shown again for
// each later one. A screen reader that has met a box asks after it again at
// later events; Qt 6.8's bridge tells it neither that a box came nor that it
// went, so a box made anew each time would leave Orca 48 asking after the
// gone ones ever after, and Qt answering each question with a warning on
// stderr ("Could not find accessible on path").
QMessageBox& boxOf(QWidget* window, const QString& name, QMessageBox::Icon icon) {
    if (auto* box = window->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly))
        return *box;
    auto* box = new QMessageBox(icon, QString(), QString(), QMessageBox::Ok, window);
    box->setObjectName(name);
    box->setWindowModality(Qt::ApplicationModal);
    box->setFont(QApplication::font());
    // As the main window, in the light colours whatever a theme the player
    // names gives a message box.
    box->setPalette(lightPalette());
    box->setTextFormat(Qt::PlainText);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    for (Qt::Key k : closingKeys) {
        auto* shortcut = new QShortcut(QKeySequence(k), box);
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, ok, &QAbstractButton::click);
    }
    return *box;
}

} // namespace

void ShowWindowBox(QWidget* window, const QString& name, QMessageBox::Icon icon,
                   const QString& caption, const QString& text) {
    QMessageBox& box = boxOf(window, name, icon);
    box.setWindowTitle(caption);
    box.setText(text);
    // Qt 6.4 only: the version check; the description is Qt 6.8's.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 (with Qt 6.8, Debian 13) reads an alert by its name and
    // description and says nothing of the box's text otherwise; Orca 43
    // (with Qt 6.4) reads the text itself, and would say it twice.
    box.setAccessibleDescription(text);
#endif
    // The window's own keys do nothing while the box is open, and would make
    // Escape ambiguous.
    std::vector<QShortcut*> paused;
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->parent() != &box && shortcut->isEnabled()) {
            shortcut->setEnabled(false);
            paused.push_back(shortcut);
        }
    }
    BlockedWindowKeys blockedKeys(box);
    qApp->installEventFilter(&blockedKeys);
    box.show();
    PlaceOverParent(&box);
    box.exec();
    qApp->removeEventFilter(&blockedKeys);
    for (QShortcut* shortcut : paused)
        shortcut->setEnabled(true);
}
