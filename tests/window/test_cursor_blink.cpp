// The text cursor stops blinking once the player has left the game alone,
// blinks again at the next key or click, and the desktop's setting is given
// back when the game ends.

#include "shell/widgets/cursor_blink.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTest>

class CursorBlinkTest : public QObject {
    Q_OBJECT

  private slots:
    void stopsWhenIdleAndComesBack_data();
    void stopsWhenIdleAndComesBack();
};

void CursorBlinkTest::stopsWhenIdleAndComesBack_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("a key") << true;
    QTest::newRow("a click") << false;
}

void CursorBlinkTest::stopsWhenIdleAndComesBack() {
    QFETCH(bool, byKey);
    QApplication::setCursorFlashTime(1000);
    QLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    {
        CursorBlinkTimeout timeout(5);
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        if (byKey)
            QTest::keyClick(&box, Qt::Key_A);
        else
            QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(QApplication::cursorFlashTime(), 1000);
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
    }
    QCOMPARE(QApplication::cursorFlashTime(), 1000);
}

TAVIK_TEST_MAIN(CursorBlinkTest)
#include "test_cursor_blink.moc"
