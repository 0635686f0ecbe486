// The error box on the desktop: a modal window of the main window's own,
// over it, as the program words it; and the keys that close it close it even
// when a click on the blocked main window has taken the keyboard there, and
// then reach nothing else; and one box serves the whole game.

#include "game/state.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Runs action; while it runs, each error box that opens is handed to onBox
// once, which must close it. Returns how many boxes opened (one box shown
// again counts again).
int withEachBox(const std::function<void()>& action,
                const std::function<void(QMessageBox*)>& onBox) {
    int boxes = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++boxes;
        onBox(box);
    });
    poll.start();
    action();
    poll.stop();
    return boxes;
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void windowOfTheMainWindow();
    void keysCloseItFromTheMainWindow_data();
    void keysCloseItFromTheMainWindow();
    void oneBoxForTheGame();
};

// The box's parent is the main window, also for the window system, which
// keeps it over its parent; it blocks the main window and is centred on it.
void ErrorBoxTest::windowOfTheMainWindow() {
    GameFixture f;
    f->edtDelay.SetText("x");
    bool seen = false;
    const int boxes = withEachBox(
        [&] { QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton); },
        [&](QMessageBox* box) {
            seen = box->parentWidget() == &f.desktopWindow() &&
                   box->windowHandle()->transientParent() == f.desktopWindow().windowHandle() &&
                   box->windowModality() == Qt::ApplicationModal &&
                   f.desktopWindow().frameGeometry().contains(box->frameGeometry().center()) &&
                   box->windowTitle() == "tavik" && box->icon() == QMessageBox::Critical &&
                   box->standardButtons() == QMessageBox::Ok;
            box->button(QMessageBox::Ok)->click();
        });
    QCOMPARE(boxes, 1);
    QVERIFY(seen);
}

void ErrorBoxTest::keysCloseItFromTheMainWindow_data() {
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const std::pair<const char*, int> keys[] = {{"Return", Qt::Key_Return},
                                                {"keypad Enter", Qt::Key_Enter},
                                                {"Space", Qt::Key_Space},
                                                {"Escape", Qt::Key_Escape}};
    for (const char* opened : {"auto", "enter"})
        for (const auto& [name, key] : keys)
            QTest::addRow("%s, then %s", opened, name)
                << opened << key << int(key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// The box opened by 自動 (the button keeps the focus) or by Enter in the
// delay box (the box keeps it); then the main window gets the keyboard, as
// a click on it does on some desktops. The key closes the box and does
// nothing else: no second box from a new solve, and a held disk stays held.
void ErrorBoxTest::keysCloseItFromTheMainWindow() {
    QFETCH(QString, opened);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GameFixture f;
    f.startGame("7");
    QTest::mouseClick(&f.desktopWindow(), Qt::LeftButton, {}, QPoint(85, 180));
    QVERIFY(!game.readyToPick);
    f.beeps.kinds.clear();
    f->edtDelay.SetText("x");
    bool closedByKey = false;
    const int boxes = withEachBox(
        [&] {
            if (opened == "auto")
                QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
            else
                QTest::keyClick(f.control<QLineEdit>("edtDelay"), Qt::Key_Return);
        },
        [&](QMessageBox* box) {
            f.desktopWindow().activateWindow();
            if (QTest::qWaitFor([&] {
                    return QGuiApplication::focusWindow() == f.desktopWindow().windowHandle();
                })) {
                QTest::keyClick(f.desktopWindow().windowHandle(), Qt::Key(key),
                                Qt::KeyboardModifiers(modifiers));
                closedByKey = !box->isVisible();
            }
            if (box->isVisible())
                box->button(QMessageBox::Ok)->click();
        });
    QVERIFY(closedByKey);
    QCOMPARE(boxes, 1);
    QVERIFY(!game.readyToPick);
    QVERIFY(f.beeps.kinds.empty());
}

// A second error shows the first box again, with its own text: a screen
// reader asks after a box it has met, and a box made anew for each error
// would leave it asking after the gone ones.
void ErrorBoxTest::oneBoxForTheGame() {
    GameFixture f;
    QList<QPointer<QMessageBox>> shown;
    QStringList texts;
    const auto solve = [&](const char* delay) {
        f->edtDelay.SetText(delay);
        QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    };
    const int boxes = withEachBox(
        [&] {
            solve("x");
            solve("y");
        },
        [&](QMessageBox* box) {
            shown << box;
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
    QCOMPARE(boxes, 2);
    QCOMPARE(texts, QStringList({"'x' は整数ではありません.", "'y' は整数ではありません."}));
    QVERIFY(shown.at(0));
    QCOMPARE(shown.at(1), shown.at(0));
}

TAVIK_TEST_MAIN(ErrorBoxTest)
#include "test_error_box.moc"
