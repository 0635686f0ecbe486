// Qt's warnings of its registration with the desktop portal are left unsaid
// by their logging category; every other category, and the registration's
// other messages, keep what Qt gives them.

#include "shell/start/portal_notes.h"
#include "support/test_main.h"

#include <QLoggingCategory>
#include <QObject>
#include <QTest>

class PortalNotesTest : public QObject {
    Q_OBJECT

  private slots:
    void servicesWarningsUnsaid();
};

void PortalNotesTest::servicesWarningsUnsaid() {
    LeavePortalNotesUnsaid();
    const QLoggingCategory services("qt.qpa.services");
    const QLoggingCategory theme("qt.qpa.theme");
    const QLoggingCategory services2("qt.qpa.services.more");
    QVERIFY(!services.isWarningEnabled());
    QVERIFY(services.isCriticalEnabled());
    QVERIFY(theme.isWarningEnabled());
    QVERIFY(services2.isWarningEnabled());
}

TAVIK_TEST_MAIN(PortalNotesTest)
#include "test_portal_notes.moc"
