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
#include "shell/toolkit_hooks/glib_log.h"
#include "shell/toolkit_hooks/lost_session_bus.h"
#include "shell/window/desktop_window.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <glib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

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

// A process with the game's rules for a lost session bus and a GLib bus
// connection, as the GTK parts of Qt's GNOME theme open it: it says
// "connected", and then, once the connection has closed, watches a signal on
// it, as GTK still does when the bus goes early in the game's start, so that
// GLib complains in its log that it cannot send the watch's match; it adds a
// complaint of its own, and once GLib's main loop has run for a fifth of a
// second more, says "played on". SIGTERM from another process ends it
// meanwhile.
int runWithGlibBus() {
    PlayOnAtLostSessionBus();
    WriteGlibLogByGameRules();
    void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW);
    if (!gio)
        return 4;
    using GetSync = void* (*)(int, void*, void**);
    using IsClosed = int (*)(void*);
    using Heard = void (*)(void*, const char*, const char*, const char*, const char*, void*, void*);
    using Subscribe = unsigned (*)(void*, const char*, const char*, const char*, const char*,
                                   const char*, int, Heard, void*, void*);
    using Iterate = int (*)(void*, int);
    auto getSync = reinterpret_cast<GetSync>(dlsym(gio, "g_bus_get_sync"));
    auto isClosed = reinterpret_cast<IsClosed>(dlsym(gio, "g_dbus_connection_is_closed"));
    auto subscribe = reinterpret_cast<Subscribe>(dlsym(gio, "g_dbus_connection_signal_subscribe"));
    // GLib tells of the close in its main loop, which the toolkit's event
    // loop runs in the game.
    auto iterate = reinterpret_cast<Iterate>(dlsym(gio, "g_main_context_iteration"));
    constexpr int sessionBus = 2; // G_BUS_TYPE_SESSION
    void* connection = getSync && isClosed && subscribe && iterate
                           ? getSync(sessionBus, nullptr, nullptr)
                           : nullptr;
    if (!connection)
        return 5;
    std::puts("connected");
    std::fflush(stdout);
    auto loop = [iterate](int tenths) {
        for (int i = 0; i < tenths; ++i) {
            while (iterate(nullptr, 0)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    };
    for (int i = 0; i < 600 && !isClosed(connection); ++i)
        loop(1);
    subscribe(
        connection, "org.freedesktop.portal.Desktop", "org.freedesktop.portal.Settings",
        "SettingChanged", "/org/freedesktop/portal/desktop", nullptr, 0,
        [](void*, const char*, const char*, const char*, const char*, void*, void*) {}, nullptr,
        nullptr);
    g_log_structured("GLib-GIO", G_LOG_LEVEL_CRITICAL, "MESSAGE", "a complaint of another kind");
    loop(2);
    std::puts("played on");
    return 0;
}

// A process with the game's rules for a lost session bus that makes the
// mistake Qt's D-Bus code makes when the bus closes in mid-call: it waits on
// a pending call that libdbus never made. It says "played on" if libdbus
// lets it.
int runWithLibdbusCheckFailure() {
    PlayOnAtLostSessionBus();
    void* dbus = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (!dbus)
        return 4;
    using Block = void (*)(void*);
    auto block = reinterpret_cast<Block>(dlsym(dbus, "dbus_pending_call_block"));
    if (!block)
        return 5;
    block(nullptr);
    std::puts("played on");
    return 0;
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
    void saysWhichFontsAreMissing_data();
    void saysWhichFontsAreMissing();
    void lostSessionBus_data();
    void lostSessionBus();
    void libdbusCheckFailure_data();
    void libdbusCheckFailure();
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
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("advice");
    const QByteArray x11 = unusedX11Display();
    // The Wayland display is a socket name in a runtime folder of the test's
    // own, where nothing listens.
    const QByteArray wayland = "wayland-none";
    const QByteArray anywhere = "from a desktop session, or under xvfb-run";
    QTest::newRow("neither is set")
        << QByteArray() << QByteArray() << true << QByteArray("neither DISPLAY nor WAYLAND_DISPLAY")
        << anywhere;
    QTest::newRow("an X display where nothing listens")
        << x11 << QByteArray() << true << x11 + " (DISPLAY)" << anywhere;
    QTest::newRow("a Wayland display where nothing listens")
        << QByteArray() << wayland << true << wayland + " (WAYLAND_DISPLAY)" << anywhere;
    QTest::newRow("both, and nothing listens")
        << x11 << wayland << true << wayland + " (WAYLAND_DISPLAY) or " + x11 + " (DISPLAY)"
        << anywhere;
    QTest::newRow("a Wayland display without XDG_RUNTIME_DIR")
        << QByteArray() << wayland << false << wayland + " (WAYLAND_DISPLAY)"
        << QByteArray("XDG_RUNTIME_DIR, the folder of the Wayland display's socket, is not set: "
                      "start tavik from a desktop session, which sets it");
}

void ExitTest::refusesWithoutDisplay() {
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, runtimeFolder);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, advice);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    if (runtimeFolder)
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    else
        environment.remove("XDG_RUNTIME_DIR");
    for (const auto& [variable, value] :
         {std::pair{"DISPLAY", x11}, {"WAYLAND_DISPLAY", wayland}}) {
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

void ExitTest::lostSessionBus_data() {
    QTest::addColumn<bool>("busEnds");
    QTest::newRow("the bus daemon ends: the game plays on") << true;
    QTest::newRow("SIGTERM from another process: the game ends") << false;
}

// With GLib's connection to the session bus open, the bus daemon ends: GLib
// raises SIGTERM in the process, which the game's rule ignores, so it plays
// on; a SIGTERM from another process still ends it.
void ExitTest::lostSessionBus() {
    QFETCH(bool, busEnds);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString socket = runtime.filePath("bus");
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--address=unix:path=" + socket});
    QVERIFY(bus.waitForStarted());
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
        QTest::qSleep(50);
    QVERIFY2(QFile::exists(socket), "the session bus did not start");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, "glib bus");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine(), QByteArray("connected\n"));
    if (busEnds)
        bus.terminate();
    else
        ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    const bool ended = child.waitForFinished(60000);
    bus.terminate();
    bus.waitForFinished();
    QVERIFY2(ended, "the child did not end");
    if (busEnds) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("played on\n"));
        QCOMPARE(child.exitCode(), 0);
        // GLib's complaint of the closed bus is left unsaid; another is not.
        const QByteArray said = child.readAllStandardError();
        QVERIFY2(said.count("CRITICAL") == 1 && said.contains("a complaint of another kind"),
                 said.constData());
    } else {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), SIGTERM);
    }
}

void ExitTest::libdbusCheckFailure_data() {
    QTest::addColumn<QByteArray>("fatalWarnings");
    QTest::addColumn<bool>("playsOn");
    QTest::newRow("the game's default: a warning") << QByteArray() << true;
    QTest::newRow("fatal, as the player's environment asks") << QByteArray("1") << false;
}

// Qt's D-Bus code, meeting a session bus that closed in mid-call, waits on a
// call that libdbus never made, which libdbus takes for a programming error:
// by the game's rule a warning, after which the game plays on, unless the
// player's environment asks libdbus to end the process there.
void ExitTest::libdbusCheckFailure() {
    QFETCH(QByteArray, fatalWarnings);
    QFETCH(bool, playsOn);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, "libdbus check failure");
    environment.remove("DBUS_FATAL_WARNINGS");
    if (!fatalWarnings.isNull())
        environment.insert("DBUS_FATAL_WARNINGS", QString::fromLatin1(fatalWarnings));
    QVERIFY(ranToItsEnd(child, QCoreApplication::applicationFilePath(), environment));
    const QByteArray said = child.readAllStandardError();
    QVERIFY2(said.contains("dbus_pending_call_block"), said.constData());
    if (playsOn) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("played on\n"));
    } else {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), SIGABRT);
    }
}

int main(int argc, char** argv) {
    const QByteArray how = qgetenv(childVariable);
    if (how == "glib bus")
        return runWithGlibBus();
    if (how == "libdbus check failure")
        return runWithLibdbusCheckFailure();
    if (!how.isEmpty())
        return runAsProgram(argc, argv, how);
    QApplication app(argc, argv);
    SetUpApplication();
    ExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_exit.moc"
