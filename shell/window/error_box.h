#pragma once
// The box that reports text that is not an integer.

#include <string>

class QWidget;

// Shows the modal error box for the rejected text and returns when the
// player has closed it.
void ShowConversionError(QWidget* window, const std::string& rejected);
