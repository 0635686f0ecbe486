/*
 * Builds a stand-alone copy of the game's panel from stock Qt widgets: a raised frame with labels,
 * a button and two edit boxes, all at fixed pixel places. The frame comes first because the other
 * widgets are its children and are placed in its coordinates. Nothing here is connected to a
 * handler; only the clock box goes back to the caller.
 */
#include "bench/floor_panel.h"

#include "shell/desktop/fonts.h"
#include "shell/widgets/panel_label.h"
#include "shell/widgets/qt_color.h"
#include "shell/window/words.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// No box takes the focus, so no text cursor blinks: the idle game's cursor
// stops blinking before its idle CPU is counted.
QLineEdit* addEdit(QWidget* panel, const char* text, QRect place, const QFont& font) {
    // The panel owns the box as its Qt parent and deletes it, so callers must not.
    auto* edit = new QLineEdit(QString::fromUtf8(text), panel);
    edit->setGeometry(place);
    edit->setFont(font);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

} // namespace

QLineEdit* addFloorPanel(QWidget* window) {
    auto* panel = new QFrame(window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // 323 + 87 = 410, so the panel ends at the bottom edge of a window 410 high.
    panel->setGeometry(0, 323, 509, 87);
    // Without this a child widget leaves its background unpainted and the teal would not show.
    panel->setAutoFillBackground(true);
    setColors(panel, QPalette::Window, clTeal, QPalette::WindowText, clLime);

    QLabel* caption = makePanelLabel(panel, Words::title(), {0, 0},
                                     captionFont(faceJsMincho, 19, QFont::Bold), clLime);
    // Centring needs the label's real size, so it is made at the origin and moved afterwards: a
    // caption 209 wide would start at (509 - 209) / 2 = 150.
    caption->move((panel->width() - caption->width()) / 2,
                  (panel->height() - caption->height()) / 2);
    const QFont mincho13 = captionFont(faceJsMincho, 13);
    makePanelLabel(panel, Words::timeOfDay(), {24, 8}, mincho13, clAqua);
    makePanelLabel(panel, Words::elapsed(), {24, 44}, mincho13, clAqua);
    makePanelLabel(panel, Words::resetNote(), {120, 48}, captionFont(faceJsGothic, 11), clAqua);
    makePanelLabel(panel, Words::mouseKeys(), {192, 14}, captionFont(faceMsPGothic, 13), clWhite);
    makePanelLabel(panel, Words::diskCount(), {248, 60}, captionFont(faceJsMincho, 16), clRed);
    makePanelLabel(panel, Words::delay(), {336, 24}, captionFont(faceJsGothic, 12), clAqua);

    auto* button = new QPushButton(Words::solve(), panel);
    button->setGeometry(420, 12, 69, 20);
    button->setFont(mincho13);
    button->setFocusPolicy(Qt::ClickFocus);

    addEdit(panel, "800", {332, 48, 32, 19}, pixelFont(faceMsGothic, 11));
    QLineEdit* clock = addEdit(panel, "00:00:00", {12, 24, 78, 20}, pixelFont(faceMsMincho, 16));
    // Read-only stops typing but not setText, which the caller uses.
    clock->setReadOnly(true);
    setColors(clock, QPalette::Base, clBlack, QPalette::Text, clSilver);
    return clock;
}
