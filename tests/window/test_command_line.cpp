// The command line as the player types it, to the game's own executable with
// no display: --help and --version (-h, -V) answer with code 0, or 1 when the
// answer cannot be written; an unknown option, a misused one or an argument
// is refused in one line with code 2; Qt's own options are let through, and
// the game then goes on to open its window, which without a display ends
// with the game's line about it and code 1.

#include "shell/start/version.h"

#include <QProcess>
#include <QTest>

namespace {

struct Answer {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Answer runGame(const QStringList& arguments, const QString& language,
               const QString& outputFile = {}) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(variable);
    environment.insert("LANG", language);
    game.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        game.setStandardOutputFile(outputFile);
    game.start(TAVIK_PROGRAM, arguments);
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        return {};
    }
    if (game.exitStatus() != QProcess::NormalExit)
        return {};
    return {game.exitCode(), game.readAllStandardOutput(), game.readAllStandardError()};
}

const QByteArray usage = "Usage: tavik [options]\n";
const QByteArray version = "tavik " TAVIK_VERSION "\n";
// What the game says when it goes on to open its window, and finds no
// display.
const QByteArray noDisplay = "tavik: no display is set";

QByteArray refusal(const QByteArray& what) {
    return "tavik: " + what + " (see tavik --help)\n";
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void exitCodes_data();
    void exitCodes();
    void failedWriteIsAnError_data();
    void failedWriteIsAnError();
};

void CommandLineTest::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    // What standard output begins with, and standard error: the whole line
    // of a refusal, the start of the line about the display.
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QString c = "C.UTF-8";
    QTest::newRow("no argument: the game starts")
        << QStringList{} << c << 1 << QByteArray() << noDisplay;
    QTest::newRow("Qt's -platform NAME")
        << QStringList{"-platform", "xcb"} << c << 1 << QByteArray() << noDisplay;
    QTest::newRow("Qt's --platform=NAME")
        << QStringList{"--platform=xcb"} << c << 1 << QByteArray() << noDisplay;
    QTest::newRow("Qt's -reverse")
        << QStringList{"-reverse"} << c << 1 << QByteArray() << noDisplay;
    QTest::newRow("--help") << QStringList{"--help"} << c << 0 << usage << QByteArray();
    QTest::newRow("-h") << QStringList{"-h"} << c << 0 << usage << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << c << 0 << version << QByteArray();
    QTest::newRow("-V") << QStringList{"-V"} << c << 0 << version << QByteArray();
    QTest::newRow("--help after Qt's option")
        << QStringList{"-platform", "xcb", "--help"} << c << 0 << usage << QByteArray();
    QTest::newRow("the first of the two counts")
        << QStringList{"-V", "--help"} << c << 0 << version << QByteArray();
    QTest::newRow("--verison") << QStringList{"--verison"} << c << 2 << QByteArray()
                               << refusal("unknown option '--verison'");
    QTest::newRow("-v") << QStringList{"-v"} << c << 2 << QByteArray()
                        << refusal("unknown option '-v'");
    QTest::newRow("-hV") << QStringList{"-hV"} << c << 2 << QByteArray()
                         << refusal("unknown option '-hV'");
    QTest::newRow("an unknown option beside --help")
        << QStringList{"--help", "--solve"} << c << 2 << QByteArray()
        << refusal("unknown option '--solve'");
    QTest::newRow("--help=all") << QStringList{"--help=all"} << c << 2 << QByteArray()
                                << refusal("option '--help' takes no value");
    QTest::newRow("-platform without its name")
        << QStringList{"-platform"} << c << 2 << QByteArray()
        << refusal("option '-platform' needs a value");
    QTest::newRow("an argument") << QStringList{"7"} << c << 2 << QByteArray()
                                 << refusal("unexpected argument '7'");
    QTest::newRow("an argument after --") << QStringList{"--", "--help"} << c << 2 << QByteArray()
                                          << refusal("unexpected argument '--help'");
    QTest::newRow("refused in Japanese")
        << QStringList{"--verison"} << "ja_JP.UTF-8" << 2 << QByteArray()
        << QByteArray("tavik: '--verison' というオプションはありません（使い方は tavik --help "
                      "で表示します）\n");
    QTest::newRow("-h in Japanese") << QStringList{"-h"} << "ja_JP.UTF-8" << 0
                                    << QByteArray("使い方: tavik [オプション]\n") << QByteArray();
}

void CommandLineTest::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Answer answer = runGame(arguments, language);
    QCOMPARE(answer.code, code);
    QVERIFY2(answer.out.startsWith(out), answer.out.constData());
    if (code == 1)
        QVERIFY2(answer.err.startsWith(err), answer.err.constData());
    else
        QCOMPARE(answer.err, err);
    if (out.startsWith("Usage")) {
        QVERIFY(answer.out.contains("\n  -h, --help "));
        QVERIFY(answer.out.contains("\n  -V, --version "));
        QVERIFY(answer.out.contains("\nKeys in the window"));
    } else if (out == version) {
        QCOMPARE(answer.out, version);
    }
}

void CommandLineTest::failedWriteIsAnError_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

void CommandLineTest::failedWriteIsAnError() {
    QFETCH(QString, option);
    const Answer answer = runGame({option}, "C.UTF-8", "/dev/full");
    QCOMPARE(answer.code, 1);
}

QTEST_GUILESS_MAIN(CommandLineTest)

#include "test_command_line.moc"
