// Quitting: "終了", Ctrl+Q in either box, or closing the window from its
// frame, ends the program by itself with exit code 0. Each case runs this
// executable again as the program, in a child process, and watches it end.
// --help and --version end the game's own executable with code 0 too, before
// it needs a display; without a display it ends with code 1 and one line that
// says why.

#include "core/platform.h"
#include "game/thanoi.h"
#include "shell/start/application.h"
#include "shell/start/version.h"
#include "shell/window/desktop_window.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const char* const childVariable = "TAVIK_EXIT_TEST_CHILD";

// The program as its entry runs it, with one more step queued for the event
// loop: quitting the way the parent asked. The code is 0 only when closing
// the window ended the event loop.
int runAsProgram(int argc, char** argv, const QByteArray& how) {
    return RunGame(argc, argv, [how](Thanoi& hanoi) {
        DesktopWindow& window = desktopWindowOf(hanoi);
        if (!QTest::qWaitForWindowActive(&window))
            std::exit(2);
        std::puts("shown");
        std::fflush(stdout);
        QTimer::singleShot(0, &window, [&window, how] {
            // A refused move's sound, still being played or its library still
            // being opened, must not hold up the end.
            if (how == "button after a beep")
                MessageBeep(MB_ICONEXCLAMATION);
            if (how.startsWith("button")) {
                QTest::mouseClick(window.findChild<QPushButton*>("btnExit"), Qt::LeftButton);
            } else if (how.startsWith("ctrl+q")) {
                if (how.endsWith("disk-count box"))
                    window.findChild<QLineEdit*>("edtTower")->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
            } else {
                window.close();
            }
            // Still open: end at once with a code of its own rather than hang.
            if (window.isVisible())
                QApplication::exit(3);
        });
    });
}

// An X display number that no server here holds: neither its socket nor its
// lock file exists.
QByteArray unusedX11Display() {
    for (qint64 n = 3000 + QCoreApplication::applicationPid() % 1000;; ++n) {
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
            return ":" + QByteArray::number(n);
    }
}

// A program started with the given environment; true once it has ended by
// itself, false when it did not start or had to be killed. The wait is
// generous, for a slow sanitized start; the program ends long before.
bool ranToItsEnd(QProcess& process, const QString& program, const QProcessEnvironment& environment,
                 const QStringList& arguments = {}) {
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return true;
}

// The game's own executable, run as ranToItsEnd runs it.
bool runGame(QProcess& game, const QProcessEnvironment& environment, const QStringList& arguments) {
    return ranToItsEnd(game, TAVIK_PROGRAM, environment, arguments);
}

} // namespace

class ExitTest : public QObject {
    Q_OBJECT

  private slots:
    void endsWithCodeZero_data();
    void endsWithCodeZero();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void refusesWithoutDisplay_data();
    void refusesWithoutDisplay();
    void refusesTooFewColours();
    void saysWhichFontsAreMissing_data();
    void saysWhichFontsAreMissing();
};

void ExitTest::endsWithCodeZero_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the quit button") << "button";
    QTest::newRow("the quit button after a beep") << "button after a beep";
    QTest::newRow("closed from the frame") << "frame";
    QTest::newRow("Ctrl+Q in the delay box") << "ctrl+q";
    QTest::newRow("Ctrl+Q in the disk-count box") << "ctrl+q in the disk-count box";
}

void ExitTest::endsWithCodeZero() {
    QFETCH(QString, how);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, how);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY2(ranToItsEnd(child, QCoreApplication::applicationFilePath(), environment),
             "the program did not end by itself");
    QCOMPARE(child.readAllStandardOutput(), QByteArray("shown\n"));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void ExitTest::answersWithoutDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("--help") << "--help" << QByteArray("Usage: tavik ");
    QTest::newRow("--version") << "--version" << QByteArray("tavik " TAVIK_VERSION "\n");
}

void ExitTest::answersWithoutDisplay() {
    QFETCH(QString, option);
    QFETCH(QByteArray, start);
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these, connecting to a display would fail and end the game
    // with an error.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    QVERIFY2(runGame(game, environment, {option}), "the game did not end by itself");
    QCOMPARE(game.readAllStandardError(), QByteArray());
    QVERIFY(game.readAllStandardOutput().startsWith(start));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

void ExitTest::refusesWithoutDisplay_data() {
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("advice");
    const QByteArray x11 = unusedX11Display();
    // The Wayland display is a socket name in a runtime folder of the test's
    // own, where nothing listens.
    const QByteArray wayland = "wayland-none";
    const QByteArray anywhere = "from a desktop session, or under xvfb-run";
    const QByteArray none;
    QTest::newRow("neither is set")
        << none << none << none << "own" << QByteArray("neither DISPLAY nor WAYLAND_DISPLAY")
        << anywhere;
    QTest::newRow("an X display where nothing listens")
        << x11 << none << none << "own" << x11 + " (DISPLAY)" << anywhere;
    QTest::newRow("a Wayland display where nothing listens")
        << none << wayland << none << "own" << wayland + " (WAYLAND_DISPLAY)" << anywhere;
    QTest::newRow("both, and nothing listens")
        << x11 << wayland << none << "own"
        << wayland + " (WAYLAND_DISPLAY) or " + x11 + " (DISPLAY)" << anywhere;
    // Qt tries the platform named alone, and Wayland's display wayland-0
    // where none is named, whatever X display is set.
    QTest::newRow("Wayland asked for, an X display set")
        << x11 << none << QByteArray("wayland") << "own"
        << QByteArray("wayland-0 (WAYLAND_DISPLAY is not set)") << anywhere;
    QTest::newRow("X11 asked for, a Wayland display set")
        << x11 << wayland << QByteArray("xcb") << "own" << x11 + " (DISPLAY)" << anywhere;
    QTest::newRow("a Wayland display without XDG_RUNTIME_DIR")
        << none << wayland << none << "none" << wayland + " (WAYLAND_DISPLAY)"
        << QByteArray("XDG_RUNTIME_DIR, the folder of the Wayland display's socket, is not set: "
                      "start tavik from a desktop session, which sets it");
    QTest::newRow("a Wayland display, XDG_RUNTIME_DIR a folder that does not exist")
        << none << wayland << none << "missing" << wayland + " (WAYLAND_DISPLAY)"
        << QByteArray("which does not exist: start tavik from a desktop session, which makes it");
}

void ExitTest::refusesWithoutDisplay() {
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(QString, runtimeFolder);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, advice);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtimeFolder == "own")
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    else if (runtimeFolder == "missing")
        environment.insert("XDG_RUNTIME_DIR", runtime.filePath("gone"));
    else
        environment.remove("XDG_RUNTIME_DIR");
    for (const auto& [variable, value] :
         {std::pair{"DISPLAY", x11}, {"WAYLAND_DISPLAY", wayland}, {"QT_QPA_PLATFORM", platform}}) {
        if (value.isEmpty())
            environment.remove(variable);
        else
            environment.insert(variable, value);
    }
    QProcess game;
    QVERIFY2(runGame(game, environment, {}), "the game did not end by itself");
    const QByteArray error = game.readAllStandardError();
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
    QCOMPARE(error.count('\n'), 1);
    QVERIFY2(error.endsWith('\n'), error.constData());
    QVERIFY2(error.contains(named), error.constData());
    QVERIFY2(error.contains(advice), error.constData());
}

// An X display of 8-bit colour, which Qt reaches but cannot paint on: the
// game says so in one line and ends with code 1, where it crashed before.
void ExitTest::refusesTooFewColours() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x8", "-nolisten", "tcp"});
    QVERIFY2(xvfb.waitForStarted(), "Xvfb did not start");
    const auto stop = qScopeGuard([&xvfb] {
        xvfb.terminate();
        xvfb.waitForFinished();
    });
    QVERIFY2(xvfb.waitForReadyRead(30000), "Xvfb gave no display number");
    const QByteArray display = ":" + xvfb.readLine().trimmed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromLatin1(display));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.remove("WAYLAND_DISPLAY");
    QProcess game;
    QVERIFY2(runGame(game, environment, {}), "the game did not end by itself");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(game.readAllStandardError(),
             "tavik: the display " + display +
                 " (DISPLAY) shows 8-bit colour, too few for the game's pictures: start tavik on a "
                 "display of 24-bit colour\n");
}

void ExitTest::saysWhichFontsAreMissing_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("the system's fonts: nothing") << QStringList{"/usr/share/fonts"} << QByteArray();
    QTest::newRow("DejaVu alone")
        << QStringList{"/usr/share/fonts/truetype/dejavu"}
        << QByteArray("tavik: the Japanese fonts IPAGothic and IPAMincho are missing, so the "
                      "captions may show as boxes: install the Debian packages "
                      "fonts-ipafont-gothic and fonts-ipafont-mincho\n");
    QTest::newRow("DejaVu and the Gothic faces")
        << QStringList{"/usr/share/fonts/truetype/dejavu",
                       "/usr/share/fonts/opentype/ipafont-gothic"}
        << QByteArray("tavik: the Japanese font IPAMincho is missing, so the captions may show as "
                      "boxes: install the Debian package fonts-ipafont-mincho\n");
}

// The game, with only some of the system's fonts for fontconfig to find,
// says once in one line which Japanese fonts are missing and which Debian
// packages bring them, and plays on to its quit.
void ExitTest::saysWhichFontsAreMissing() {
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, said);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile config(runtime.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Text));
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                      "<fontconfig>\n";
    for (const QString& folder : folders)
        text += "<dir>" + folder.toUtf8() + "</dir>\n";
    text += "<cachedir>" + runtime.filePath("cache").toUtf8() + "</cachedir>\n</fontconfig>\n";
    config.write(text);
    config.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, "button");
    environment.insert("FONTCONFIG_FILE", config.fileName());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QVERIFY2(ranToItsEnd(child, QCoreApplication::applicationFilePath(), environment),
             "the program did not end by itself");
    QCOMPARE(child.readAllStandardError(), said);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char** argv) {
    const QByteArray how = qgetenv(childVariable);
    if (!how.isEmpty())
        return runAsProgram(argc, argv, how);
    QApplication app(argc, argv);
    SetUpApplication();
    ExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_exit.moc"
