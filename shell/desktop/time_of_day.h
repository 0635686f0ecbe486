#pragma once
// The time of day as the clock box shows it, for any locale.

#include <QLocale>
#include <QString>
#include <QTime>

#include <string>

// The locale's short time format with the seconds added after the minutes,
// with the same separator; no time-zone name, and one blank between the
// time and a morning or afternoon marker.
QString timeOfDayText(const QLocale& locale, QTime time);

// The system locale's time of day now, as the clock box shows it.
std::string DesktopTimeOfDay();
