#pragma once
// The one conversion of the program's 0x00BBGGRR colours to the toolkit's,
// and a widget coloured with two of them.

#include "core/colors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

inline QColor toQColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Gives w the back colour in backRole and the text colour in textRole.
inline void setColors(QWidget* w, QPalette::ColorRole backRole, Color back,
                      QPalette::ColorRole textRole, Color text) {
    QPalette palette = w->palette();
    palette.setColor(backRole, toQColor(back));
    palette.setColor(textRole, toQColor(text));
    w->setPalette(palette);
}
