#pragma once
// The canvas checks, with their box as a column of a test table.

#include "checks/picture.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Box)
