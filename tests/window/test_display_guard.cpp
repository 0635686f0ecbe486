// While the application connects to its display, the game holds Qt's
// messages back, so that a failed start says one line only; once it has
// connected, every held message reaches the handler that was there before,
// in order and with its category, and later messages go straight to it.

#include "shell/start/display_guard.h"
#include "support/test_main.h"

#include <QLoggingCategory>
#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

QStringList received;

void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    received << QString("%1 %2: %3")
                    .arg(type == QtWarningMsg ? "warning" : "other")
                    .arg(context.category ? context.category : "none")
                    .arg(text);
}

Q_LOGGING_CATEGORY(platformCategory, "tavik.test.platform")

} // namespace

class DisplayGuardTest : public QObject {
    Q_OBJECT

  private slots:
    void handsOnHeldMessages();
};

void DisplayGuardTest::handsOnHeldMessages() {
    received.clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(record);
    {
        DisplayGuard guard;
        qWarning("first");
        qCWarning(platformCategory, "second");
        const QStringList whileHeld = received;
        guard.connected();
        const QStringList afterConnecting = received;
        qWarning("third");
        qInstallMessageHandler(testHandler);
        QCOMPARE(whileHeld, QStringList());
        QCOMPARE(afterConnecting,
                 (QStringList{"warning default: first", "warning tavik.test.platform: second"}));
    }
    QCOMPARE(received, (QStringList{"warning default: first", "warning tavik.test.platform: second",
                                    "warning default: third"}));
}

TAVIK_TEST_MAIN(DisplayGuardTest)
#include "test_display_guard.moc"
