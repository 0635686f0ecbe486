// The clocks on the desktop: both boxes filled by the clock timer's own
// tick, the time of day in each locale's format, and the box that fits it.
// (The elapsed time's counting is a logic test.)

#include "game/state.h"
#include "shell/desktop/time_of_day.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <ctime>

namespace {

QString box(const EditBox& edit) {
    return QString::fromStdString(edit.Text());
}

} // namespace

class ClocksTest : public QObject {
    Q_OBJECT

  private slots:
    void timerFillsTheBoxes();
    void timeOfDay_data();
    void timeOfDay();
    void fitsClockBox_data();
    void fitsClockBox();
    void looksAsShapedText_data();
    void looksAsShapedText();
    void showsSystemTimeOfDay();
};

// Both boxes start empty, and the clock timer's own tick fills them: the
// elapsed time as the game counts it (Clocks.EmptyUntilFirstTick has the
// numbers), the time of day from the desktop.
void ClocksTest::timerFillsTheBoxes() {
    GameFixture f;
    QCOMPARE(box(f->edtPT), QString());
    QCOMPARE(box(f->edtNT), QString());
    QVERIFY(QMetaObject::invokeMethod(f.control<QTimer>("PTimer"), "timeout"));
    QVERIFY(!box(f->edtPT).isEmpty());
    QCOMPARE(box(f->edtPT), QString::fromStdString(game.elapsedText));
    QVERIFY(!box(f->edtNT).isEmpty());
}

void ClocksTest::timeOfDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    const QTime afternoon(14, 5, 9);
    const QTime morning(9, 5, 9);
    QTest::newRow("C") << "C" << afternoon << "14:05:09";
    QTest::newRow("en_US") << "en_US" << afternoon << "2:05:09 PM";
    QTest::newRow("en_GB") << "en_GB" << afternoon << "14:05:09";
    QTest::newRow("ja_JP") << "ja_JP" << afternoon << "14:05:09";
    QTest::newRow("en_US morning") << "en_US" << morning << "9:05:09 AM";
    QTest::newRow("en_US noon") << "en_US" << QTime(12, 0, 0) << "12:00:00 PM";
    QTest::newRow("en_US midnight") << "en_US" << QTime(0, 0, 0) << "12:00:00 AM";
    QTest::newRow("en_GB morning, leading zero") << "en_GB" << morning << "09:05:09";
    QTest::newRow("ja_JP morning, no leading zero") << "ja_JP" << morning << "9:05:09";
    QTest::newRow("fi_FI, its own separator") << "fi_FI" << afternoon << "14.05.09";
    QTest::newRow("ko_KR, marker first") << "ko_KR" << afternoon << "오후 2:05:09";
    QTest::newRow("zh_HK, marker joined on") << "zh_HK" << morning << "上午 9:05:09";
    QTest::newRow("zh_TW, day period") << "zh_TW" << afternoon << "下午 2:05:09";
    QTest::newRow("yo_NG, one-letter minutes") << "yo_NG" << morning << "9:05:09";
}

void ClocksTest::timeOfDay() {
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    QCOMPARE(timeOfDayText(QLocale(locale), time), shown);
}

void ClocksTest::fitsClockBox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("widest time of day") << timeOfDayText(QLocale("C"), QTime(23, 59, 59));
    QTest::newRow("ja_JP time of day") << timeOfDayText(QLocale("ja_JP"), QTime(23, 59, 59));
    QTest::newRow("elapsed 100 hours") << "100:00:00";
}

// A text wider than its box scrolls to its end and loses its first digits,
// so each must fit the box's room in the box's font.
void ClocksTest::fitsClockBox() {
    QFETCH(QString, text);
    GameFixture f(Start::created);
    for (QLineEdit* edit : {f.control<QLineEdit>("edtNT"), f.control<QLineEdit>("edtPT")}) {
        QCOMPARE(QFontInfo(edit->font()).family(), QString("IPAMincho"));
        QCOMPARE(QFontInfo(edit->font()).pixelSize(), 16);
        QCOMPARE(edit->width(), 78);
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        // QLineEdit keeps 2 px on either side of the text inside its frame.
        const int room = edit->width() - 2 * frame - 4;
        const int width = QFontMetrics(edit->font()).horizontalAdvance(text);
        QVERIFY2(width <= room,
                 qPrintable(QString("%1 px wide, %2 px of room").arg(width).arg(room)));
    }
}

void ClocksTest::looksAsShapedText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("elapsed") << "00:00:07";
    QTest::newRow("elapsed 100 hours") << "100:00:00";
    QTest::newRow("ja_JP time of day") << timeOfDayText(QLocale("ja_JP"), QTime(23, 59, 59));
    QTest::newRow("12-hour, marker after") << timeOfDayText(QLocale("C"), QTime(23, 59, 59));
    QTest::newRow("fi_FI separator") << timeOfDayText(QLocale("fi_FI"), QTime(14, 5, 9));
    QTest::newRow("zh_TW day period") << timeOfDayText(QLocale("zh_TW"), QTime(14, 5, 9));
    QTest::newRow("Japanese day period") << QString::fromUtf8("午後 11:59:59");
    QTest::newRow("too wide, shown smaller") << QString::fromUtf8("午後 11:59:59 (JST)");
    QTest::newRow("Arabic day period")
        << timeOfDayText(QLocale("ar_EG"), QTime(14, 5, 9)) + QString::fromUtf8(" مساءً");
    QTest::newRow("combining marks") << QString::fromUtf8("a\u0308 か\u3099 12:00");
}

// The clock boxes draw most texts without the shaper; each text must look
// exactly as it does shaped, in either box.
void ClocksTest::looksAsShapedText() {
    QFETCH(QString, text);
    GameFixture f(Start::created);
    for (QLineEdit* edit : {f.control<QLineEdit>("edtNT"), f.control<QLineEdit>("edtPT")}) {
        edit->setText(text);
        const QImage shown = edit->grab().toImage();
        QFont shaped = edit->font();
        shaped.setStyleStrategy(
            QFont::StyleStrategy(shaped.styleStrategy() & ~QFont::PreferNoShaping));
        edit->setFont(shaped);
        QCOMPARE(edit->grab().toImage(), shown);
    }
}

namespace {

// A second of the system's clock, read by the C library, in the system locale, as the clock box
// shows the time of day.
QString systemTimeOfDay(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return timeOfDayText(QLocale::system(), QTime(local.tm_hour, local.tm_min, local.tm_sec));
}

} // namespace

// The box shows the system's time of day as the tick reads it: one of the
// seconds that the system's clock showed around the tick.
void ClocksTest::showsSystemTimeOfDay() {
    GameFixture f;
    const std::time_t before = std::time(nullptr);
    f->PTimerTimer();
    const std::time_t after = std::time(nullptr);
    const QString shown = box(f->edtNT);
    QStringList seen;
    for (std::time_t second = before; second <= after; ++second)
        seen << systemTimeOfDay(second);
    QVERIFY2(seen.contains(shown), qPrintable(shown + " is not one of " + seen.join(", ")));
}

TAVIK_TEST_MAIN(ClocksTest)
#include "test_clock_look.moc"
