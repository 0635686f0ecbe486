/*
 * Gives the text box an accessible object of its own, through which a screen reader can read the
 * text, selection and cursor and change them. The box's constructor installs a factory, and Qt
 * calls it when the box's accessible object is wanted. That object keeps no copy of the text: each
 * request goes to the box itself, so the two cannot disagree. Changes to the text are refused
 * while the box is read-only.
 */
#include "shell/widgets/text_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Each text interface is a base class at an address of its own within the object. The pointer
    // must be cast to that base before it becomes a void pointer, or the caller would use the
    // wrong address.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // Read-only stops the user's typing but not QLineEdit::setText, so the check has to be
        // made here.
        if (!box()->isReadOnly())
            box()->setText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // With no selection, or an index other than 0, both offsets stay 0.
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // The box has a single selection, so adding one replaces the one there is.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // QLineEdit wants a start and a length: offsets 2 and 5 become start 2, length 3.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset < 0 || endOffset < startOffset)
            return {};
        // The end offset is not included, and mid cuts one past the text: 1 to 9 of "abc" gives
        // "bc".
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        // The offset just after the last character is a cursor place without a character, so it
        // has no rectangle either.
        if (offset < 0 || offset >= text.size())
            return {};
        // The box's texts are short, never scrolled: they start at the
        // cursor's place for offset 0.
        const QFontMetrics metrics(box()->font());
        const QRect start = box()->caretRect();
        const int left = start.center().x() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, start.top(), metrics.horizontalAdvance(text.at(offset)),
                          start.height());
        // Accessibility works in screen coordinates; only the corner needs mapping, as the size
        // stays the same.
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The reverse way: the point comes in screen coordinates and the box wants its own.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, without attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    // An insertion replaces the empty range at offset, and a deletion puts an empty text in its
    // range, so both share the checks of replaceText.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (box()->isReadOnly() || startOffset < 0 || endOffset < startOffset)
            return;
        // The edit is made on a copy and set as a whole: replacing 0 to 2 of "12:30" with "07"
        // sets "07:30". Since it goes through setText, the box emits textChanged but not
        // textEdited.
        QString whole = box()->text();
        whole.replace(startOffset, endOffset - startOffset, text);
        box()->setText(whole);
    }

  private:
    // The cast holds because the factory makes this object only for a TextBox.
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

QAccessibleInterface* textBoxAccessible(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // class derived from TextBox is served too.
    if (className == QLatin1String("TextBox"))
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    return nullptr;
}

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // A static local is initialised once, so the first box made installs the factory for all later
    // ones.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxAccessible);
        return true;
    }();
    (void)installed;
}
