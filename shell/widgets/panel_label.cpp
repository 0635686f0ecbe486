/*
 * Makes a caption as a child of the panel, which therefore deletes it, with a background filled
 * from the label's own palette over whatever the panel paints there.
 */
#include "shell/widgets/panel_label.h"

#include "shell/widgets/qt_color.h"

#include <QLabel>

QLabel* makePanelLabel(QWidget* panel, const QString& text, QPoint place, const QFont& font,
                       Color colour) {
    auto* label = new QLabel(text, panel);
    label->move(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    setColors(label, QPalette::Window, clTeal, QPalette::WindowText, colour);
    // Labels size themselves to their text.
    label->adjustSize();
    return label;
}
