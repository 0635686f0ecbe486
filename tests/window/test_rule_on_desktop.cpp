// The rule of play's table (checks/play_rule_cases.h) on the desktop: each
// row played by a real press of the mouse on the window and by a real
// stroke of each key that stands for the press must reach the row's
// outcome, as on the null front end.

#include "checks/play_rule_cases.h"
#include "game/state.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTest>

#include <vector>

namespace {

QString described(const PressOutcome& o) {
    return QString("kind %1, disk %2, from %3, to %4, blocker %5, reason %6")
        .arg(int(o.kind))
        .arg(o.disk)
        .arg(o.from)
        .arg(o.to)
        .arg(o.blocker)
        .arg(int(o.reason));
}

// The outcomes of the presses that the game reports while it lives.
QString reached(const std::vector<GameReport>& reports) {
    QString s;
    for (const GameReport& r : reports)
        s += (s.isEmpty() ? "" : "; ") +
             (r.kind == GameReport::Kind::press ? described(r.press) : QString("no press"));
    return s;
}

} // namespace

class RuleOnDesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPressReachesTheRow_data();
    void everyPressReachesTheRow();
};

void RuleOnDesktopTest::everyPressReachesTheRow_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < playRuleCases.size(); ++i)
        QTest::newRow(playRuleCases[i].name) << int(i);
}

// A fresh game at the row's towers for each press; the game's reports are
// heard in the test's place of the window's.
void RuleOnDesktopTest::everyPressReachesTheRow() {
    QFETCH(int, row);
    const PlayRuleCase& c = playRuleCases[row];
    const QString want = described(c.outcome);
    std::vector<int> keys;
    {
        std::vector<GameReport> reports;
        GameFixture f;
        f.startGame(c.count);
        arrangeCase(f.thanoi(), c);
        f->Listen([&reports](const GameReport& r) { reports.push_back(r); });
        keys = keysFor(c.press);
        const FieldPress p = mousePressFor(c.press);
        QTest::mouseClick(&f.desktopWindow(),
                          p.button == mbRight ? Qt::RightButton : Qt::LeftButton, {},
                          QPoint(p.x, p.y));
        QCOMPARE(reached(reports), want);
    }
    QCOMPARE(!keys.empty(), c.key);
    for (int key : keys) {
        std::vector<GameReport> reports;
        GameFixture f;
        f.startGame(c.count);
        arrangeCase(f.thanoi(), c);
        f->Listen([&reports](const GameReport& r) { reports.push_back(r); });
        if (key == 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + key),
                            Qt::ControlModifier);
        QVERIFY2(reached(reports) == want,
                 qPrintable(QString("key %1: %2, not %3").arg(key).arg(reached(reports), want)));
    }
}

TAVIK_TEST_MAIN(RuleOnDesktopTest)
#include "test_rule_on_desktop.moc"
