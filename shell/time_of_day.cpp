#include "shell/time_of_day.h"

#include "shell/platform.h"

#include <QRegularExpression>

namespace {

// The short format of the locale with seconds after the minutes and no
// time-zone field.
QString longTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
    if (minutes < 0)
        return QStringLiteral("HH:mm:ss");
    if (format.indexOf(QLatin1Char('s')) < 0) {
        const QString separator = minutes > 0 ? QString(format[minutes - 1]) : QStringLiteral(":");
        format.insert(minutes + 2, separator + QStringLiteral("ss"));
    }
    return format;
}

} // namespace

QString timeOfDayText(const QLocale& locale, QTime time) {
    QString text = locale.toString(time, longTimeFormat(locale));
    // Whatever blank the locale puts before its marker, one plain blank.
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return text.trimmed();
}

std::string TimeOfDayText() {
    return timeOfDayText(QLocale::system(), QTime::currentTime()).toStdString();
}
