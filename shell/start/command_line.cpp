// The command line, read by QCommandLineParser: the game's own two options,
// and Qt's, which QApplication takes out of the arguments itself once it is
// made, known here by name so that they are not refused.

#include "shell/start/command_line.h"

#include "shell/start/translations.h"
#include "shell/start/version.h"
#include "shell/window/words.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <string>

namespace {

// The options that QGuiApplication and QApplication take, each with a value
// or none, as Qt's documentation of their constructors lists them for X11
// and Wayland.
const QStringList qtValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger",
};
const QStringList qtFlagOptions = {"reverse", "widgetcount"};

const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");

// Qt takes its options with one dash or two (-platform, --platform), as the
// parser does when a single dash starts a long name; -h and -V are names of
// one letter.
void addOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), helpName}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("V"), versionName}));
    for (const QString& name : qtValueOptions)
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("value")));
    for (const QString& name : qtFlagOptions)
        parser.addOption(QCommandLineOption(name));
}

// The name of an option as the argument spells it: "--verison", "-v".
QString optionPart(const QString& argument) {
    return argument.section(QLatin1Char('='), 0, 0);
}

QString nameOf(const QString& argument) {
    QString name = optionPart(argument);
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-')) &&
           argument != QStringLiteral("--");
}

// The argument as typed that gave the parser's error, and what is wrong with
// it: an unknown option, a value missing after an option of Qt's, or a value
// given to an option that takes none.
struct Refusal {
    Words::Refused why;
    QString argument;
};

Refusal refusalOf(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString unknown = parser.unknownOptionNames().constFirst();
        for (const QString& argument : arguments)
            if (isOption(argument) && nameOf(argument) == unknown)
                return {Words::Refused::unknownOption, optionPart(argument)};
        return {Words::Refused::unknownOption, unknown};
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--"))
            break;
        if (!isOption(argument))
            continue;
        const bool takesValue = qtValueOptions.contains(nameOf(argument));
        if (takesValue && !argument.contains(QLatin1Char('='))) {
            if (i + 1 == arguments.size())
                return {Words::Refused::valueMissing, argument};
            ++i;
        } else if (!takesValue && argument.contains(QLatin1Char('='))) {
            return {Words::Refused::valueGiven, optionPart(argument)};
        }
    }
    return {Words::Refused::unknownOption, arguments.value(1)};
}

// A text of the player's language, English where the locale names none that
// the game speaks. Translations live in an application, which the answer
// makes when none runs yet.
template <typename Text> std::string inPlayersLanguage(Text text) {
    static int count = 1;
    static char name[] = "tavik";
    static char* arguments[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application.emplace(count, arguments);
    const Translations translations(Translations::Otherwise::English);
    return text().toStdString();
}

int written(std::FILE* out, int printed) {
    return printed >= 0 && std::fflush(out) == 0 ? 0 : 1;
}

int refused(std::FILE* err, const Refusal& refusal) {
    const std::string line =
        inPlayersLanguage([&] { return Words::refused(refusal.why, refusal.argument); });
    std::fprintf(err, "%s\n", line.c_str());
    std::fflush(err);
    return refusedCommandLine;
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments))
        return refused(err, refusalOf(parser, arguments));
    if (!parser.positionalArguments().isEmpty())
        return refused(err, {Words::Refused::argument, parser.positionalArguments().constFirst()});
    for (const QString& name : parser.optionNames()) {
        if (name == QStringLiteral("h") || name == helpName)
            return written(
                out, std::fputs(inPlayersLanguage([] { return Words::usage(); }).c_str(), out));
        if (name == QStringLiteral("V") || name == versionName)
            return written(out, std::fprintf(out, "tavik %s\n", TAVIK_VERSION));
    }
    return std::nullopt;
}
