#include "shell/desktop/time_of_day.h"

#include <QStringList>

#include <algorithm>

namespace {

bool isField(QChar c) {
    return QStringLiteral("AaBHhmst").contains(c);
}

// A time format cut into its pieces: quoted text (a doubled quote inside
// stands for a quote), a marker "A", "a", "AP" or "ap", a run of one field
// letter, or any other single character.
QStringList piecesOf(const QString& format) {
    QStringList pieces;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'')) {
            while (end < format.size()) {
                if (format[end] != QLatin1Char('\'')) {
                    ++end;
                } else if (end + 1 < format.size() && format[end + 1] == QLatin1Char('\'')) {
                    end += 2;
                } else {
                    ++end;
                    break;
                }
            }
        } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
            if (end < format.size() &&
                (format[end] == QLatin1Char('P') || format[end] == QLatin1Char('p')))
                ++end;
        } else if (isField(c)) {
            while (end < format.size() && format[end] == c)
                ++end;
        }
        pieces += format.mid(i, end - i);
        i = end;
    }
    return pieces;
}

// The locale's short format turned into one with seconds, read field by
// field with quoted text kept as it is: the minutes field becomes two digits
// followed by the last separator before it and two-digit seconds; a morning
// or afternoon marker gets blanks on both sides; a time-zone field goes. Qt
// does not know the day-period field "B" of some locales and would print the
// letter itself, so it stands for the marker there.
QString longTimeFormat(const QLocale& locale) {
    const QStringList pieces = piecesOf(locale.timeFormat(QLocale::ShortFormat));
    const bool hasSeconds = std::any_of(pieces.cbegin(), pieces.cend(), [](const QString& piece) {
        return piece.front() == QLatin1Char('s');
    });
    QString format;
    QString separator = QStringLiteral(":");
    for (const QString& piece : pieces) {
        const QChar first = piece.front();
        if (first == QLatin1Char('m')) {
            format += QStringLiteral("mm");
            if (!hasSeconds)
                format += separator + QStringLiteral("ss");
        } else if (first == QLatin1Char('B')) {
            format += QStringLiteral(" AP ");
        } else if (first == QLatin1Char('A') || first == QLatin1Char('a')) {
            format += QLatin1Char(' ') + piece + QLatin1Char(' ');
        } else if (first != QLatin1Char('t')) {
            format += piece;
        }
        if (!isField(first))
            separator = piece;
    }
    return format;
}

} // namespace

QString timeOfDayText(const QLocale& locale, QTime time) {
    // Whatever blanks the locale or the marker's padding put there: one plain
    // blank between the parts and none at the ends.
    return locale.toString(time, longTimeFormat(locale)).simplified();
}

std::string DesktopTimeOfDay() {
    return timeOfDayText(QLocale::system(), QTime::currentTime()).toStdString();
}
