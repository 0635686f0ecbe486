#pragma once
// The window's own message boxes: the error box and the list of the keys.
// Each is made once, at its first showing, and shown again for each later
// one; it is modal over the window, read by screen readers as an alert, and
// closed by its OK button, Enter, Space or Escape.

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows the window's box of that name with the icon, caption and text, and
// returns when the player has closed it.
void ShowWindowBox(QWidget* window, const QString& name, QMessageBox::Icon icon,
                   const QString& caption, const QString& text);
