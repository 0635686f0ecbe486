#include "shell/time_of_day.h"

#include "shell/platform.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

bool isField(QChar c) {
    return QStringLiteral("AaBHhmst").contains(c);
}

// The locale's short format turned into one with seconds, read field by
// field with quoted text kept as it is: the minutes field becomes two digits
// followed by the last separator before it and two-digit seconds; a morning
// or afternoon marker gets blanks on both sides; a time-zone field goes. Qt
// does not know the day-period field "B" of some locales and would print the
// letter itself, so it stands for the marker there.
QString longTimeFormat(const QLocale& locale) {
    static const QRegularExpression field(
        QStringLiteral("'(?:[^']|'')*'?|[Aa][Pp]?|B+|t+|m+|s+|H+|h+|."));
    QStringList pieces;
    for (const QRegularExpressionMatch& match :
         field.globalMatch(locale.timeFormat(QLocale::ShortFormat)))
        pieces += match.captured();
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
    QString text = locale.toString(time, longTimeFormat(locale));
    // Whatever blanks the locale or the marker's padding put there: one plain
    // blank between the parts and none at the ends.
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return text.trimmed();
}

std::string TimeOfDayText() {
    return timeOfDayText(QLocale::system(), QTime::currentTime()).toStdString();
}
