#pragma once
// A label of the panel, as the window makes each of its captions.

#include "core/colors.h"

#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// A label with text at place on the panel, in font and colour on the
// panel's teal, sized to its text.
QLabel* makePanelLabel(QWidget* panel, const QString& text, QPoint place, const QFont& font,
                       Color colour);
