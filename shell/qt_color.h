#pragma once
// The one conversion of the program's 0x00BBGGRR colours to the toolkit's.

#include "core/colors.h"

#include <QColor>

inline QColor toQColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
