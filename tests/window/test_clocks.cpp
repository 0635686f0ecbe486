// The two clocks: the elapsed time counted from the tick source since the
// last set-up, and the time of day in the locale's format.

#include "game/state.h"
#include "shell/time_of_day.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cstdint>

namespace {

QString box(const EditBox& edit) {
    return QString::fromStdString(edit.Text());
}

QString elapsed(int seconds) {
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

class ClocksTest : public QObject {
    Q_OBJECT

  private slots:
    void emptyUntilFirstTick();
    void elapsedTime_data();
    void elapsedTime();
    void secondBySecondKeepsExactTime_data();
    void secondBySecondKeepsExactTime();
    void timeOfDay_data();
    void timeOfDay();
    void fitsClockBox_data();
    void fitsClockBox();
    void looksAsShapedText_data();
    void looksAsShapedText();
    void showsSystemTimeOfDay();
};

// Both boxes start empty; the clock timer's own tick fills them.
void ClocksTest::emptyUntilFirstTick() {
    GameFixture f(true, 7000);
    QCOMPARE(box(f->edtPT), QString());
    QCOMPARE(box(f->edtNT), QString());
    setTicks(9500);
    QVERIFY(QMetaObject::invokeMethod(f.ui().PTimer, "timeout"));
    QCOMPARE(box(f->edtPT), QString("00:00:02"));
    QVERIFY(!box(f->edtNT).isEmpty());
}

void ClocksTest::elapsedTime_data() {
    QTest::addColumn<std::uint32_t>("start");
    QTest::addColumn<QList<std::uint32_t>>("after");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first tick at once") << 1000u << QList<std::uint32_t>{0} << "00:00:00";
    QTest::newRow("first tick just short of a second")
        << 1000u << QList<std::uint32_t>{999} << "00:00:00";
    QTest::newRow("first tick a second on") << 1000u << QList<std::uint32_t>{1000} << "00:00:01";
    QTest::newRow("just short of a minute") << 1000u << QList<std::uint32_t>{59999} << "00:00:59";
    QTest::newRow("60 s") << 1000u << QList<std::uint32_t>{60000} << "00:01:00";
    QTest::newRow("just short of 100 hours")
        << 1000u << QList<std::uint32_t>{359999999} << "99:59:59";
    QTest::newRow("100 hours") << 1000u << QList<std::uint32_t>{360000000} << "100:00:00";
    QTest::newRow("start reading 2^31")
        << 0x80000000u << QList<std::uint32_t>{1000, 2000, 3000} << "00:00:03";
    QTest::newRow("start reading near the top")
        << 0xFFFFF000u << QList<std::uint32_t>{1000} << "00:00:01";
    QTest::newRow("counter wraps between set-up and tick")
        << 0xFFFFFED4u << QList<std::uint32_t>{30500} << "00:00:30";
    QTest::newRow("counter wraps between ticks")
        << 0xFFFF0000u << QList<std::uint32_t>{30000, 65535, 65536, 125000} << "00:02:05";
    // Ticks held up, as by a long solve: the clock catches up in full.
    QTest::newRow("5-minute gap") << 1000u << QList<std::uint32_t>{1000, 2000, 302000}
                                  << "00:05:02";
    QTest::newRow("gap across the hour")
        << 1000u << QList<std::uint32_t>{3540000, 7205000} << "02:00:05";
    // The part of a second past a minute's end belongs to the next minute.
    QTest::newRow("fraction past a minute kept")
        << 1000u << QList<std::uint32_t>{60900, 120000} << "00:02:00";
}

// Each row: the set-up reads the tick source at start, then the clock ticks
// at the given milliseconds after it.
void ClocksTest::elapsedTime() {
    QFETCH(std::uint32_t, start);
    QFETCH(QList<std::uint32_t>, after);
    QFETCH(QString, shown);
    GameFixture f(true, start);
    QCOMPARE(game.startTick, start);
    for (std::uint32_t ms : after) {
        setTicks(start + ms);
        f->PTimerTimer();
    }
    QCOMPARE(box(f->edtPT), shown);
    QCOMPARE(QString::fromStdString(game.elapsedText), shown);
}

void ClocksTest::secondBySecondKeepsExactTime_data() {
    QTest::addColumn<std::uint32_t>("interval");
    QTest::newRow("exactly a second") << 1000u;
    QTest::newRow("a timer a hair fast") << 999u;
    QTest::newRow("a timer running late") << 1010u;
}

// A tick about every second for three minutes, the counter wrapping on the
// way: every tick shows exactly the whole seconds since the set-up, however
// the ticks fall against the minute ends.
void ClocksTest::secondBySecondKeepsExactTime() {
    QFETCH(std::uint32_t, interval);
    const std::uint32_t start = 0xFFFE0000u;
    GameFixture f(true, start);
    for (std::uint32_t tick = 1; tick <= 180; ++tick) {
        setTicks(start + tick * interval);
        f->PTimerTimer();
        QCOMPARE(box(f->edtPT), elapsed(static_cast<int>(tick * interval / 1000)));
    }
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
    GameFixture f(false);
    for (QLineEdit* edit : {f.ui().edtNT, f.ui().edtPT}) {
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
    GameFixture f(false);
    for (QLineEdit* edit : {f.ui().edtNT, f.ui().edtPT}) {
        edit->setText(text);
        const QImage shown = edit->grab().toImage();
        QFont shaped = edit->font();
        shaped.setStyleStrategy(
            QFont::StyleStrategy(shaped.styleStrategy() & ~QFont::PreferNoShaping));
        edit->setFont(shaped);
        QCOMPARE(edit->grab().toImage(), shown);
    }
}

// The box shows the system locale's time of day as the tick reads it.
void ClocksTest::showsSystemTimeOfDay() {
    GameFixture f;
    const QString before = timeOfDayText(QLocale::system(), QTime::currentTime());
    f->PTimerTimer();
    const QString after = timeOfDayText(QLocale::system(), QTime::currentTime());
    const QString shown = box(f->edtNT);
    QVERIFY2(shown == before || shown == after, qPrintable(shown));
}

TAVIK_TEST_MAIN(ClocksTest)
#include "test_clocks.moc"
