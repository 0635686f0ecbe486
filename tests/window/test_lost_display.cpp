// The watch on a lost display stands in front of the handler of Qt's
// messages that was there before: it passes every message on but Qt's
// informational notes of its Wayland platform, among them the note of the
// stand-in screen that Qt makes as KDE's compositor removes its outputs on
// its way out, just before the connection breaks. And the game's one line
// names the display it lost.

#include "shell/toolkit_hooks/lost_display.h"
#include "support/test_main.h"

#include <QLoggingCategory>
#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

QStringList received;

void record(QtMsgType, const QMessageLogContext& context, const QString& text) {
    received << QString("%1: %2").arg(context.category ? context.category : "none", text);
}

Q_LOGGING_CATEGORY(waylandCategory, "qt.qpa.wayland")
Q_LOGGING_CATEGORY(gameCategory, "tavik.test")

} // namespace

class LostDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void passesOnAllButWaylandNotes();
    void namesTheDisplay_data();
    void namesTheDisplay();
};

void LostDisplayTest::passesOnAllButWaylandNotes() {
    received.clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(record);
    EndAtLostDisplay();
    qCInfo(waylandCategory) << "Creating a fake screen in order for Qt not to crash";
    qCInfo(waylandCategory) << "There are no outputs - creating placeholder screen";
    qCWarning(waylandCategory) << "Wayland does not support QWindow::requestActivate()";
    qCInfo(gameCategory) << "a note of another part";
    qWarning("a warning");
    qInstallMessageHandler(testHandler);
    QCOMPARE(received,
             (QStringList{"qt.qpa.wayland: Wayland does not support QWindow::requestActivate()",
                          "tavik.test: a note of another part", "default: a warning"}));
}

void LostDisplayTest::namesTheDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("named");
    QTest::newRow("X11") << "xcb" << QByteArray(":3") << QByteArray("wayland-1") << ":3 (DISPLAY)";
    QTest::newRow("Wayland") << "wayland" << QByteArray(":3") << QByteArray("wayland-1")
                             << "wayland-1 (WAYLAND_DISPLAY)";
    QTest::newRow("Wayland by EGL") << "wayland-egl" << QByteArray() << QByteArray("tavik-check")
                                    << "tavik-check (WAYLAND_DISPLAY)";
    // Qt's Wayland client takes wayland-0 where WAYLAND_DISPLAY names none.
    QTest::newRow("Wayland, no name")
        << "wayland" << QByteArray() << QByteArray() << "wayland-0 (WAYLAND_DISPLAY)";
    QTest::newRow("Wayland, an empty name")
        << "wayland" << QByteArray() << QByteArray("") << "wayland-0 (WAYLAND_DISPLAY)";
}

void LostDisplayTest::namesTheDisplay() {
    QFETCH(QString, platform);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, named);
    const std::string line =
        lostDisplayLine(platform.toStdString(), x11Display.isNull() ? nullptr : x11Display.data(),
                        waylandDisplay.isNull() ? nullptr : waylandDisplay.data());
    QCOMPARE(QString::fromStdString(line),
             "tavik: the display " + named + " is gone: its server or compositor has ended\n");
}

TAVIK_TEST_MAIN(LostDisplayTest)
#include "test_lost_display.moc"
