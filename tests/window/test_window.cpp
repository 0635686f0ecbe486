// The main window as the player meets it: place and size, caption, the
// panel and every control where it belongs, fonts, pictures, timers, the
// one-time set-up on activation, and the keyboard and focus rules.

#include "checks/beep_names.h"
#include "core/platform.h"
#include "game/state.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/playfield_view.h"
#include "shell/window/words.h"
#include "support/fixture.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

QString textOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    return {};
}

// Where a control stands and how its text looks.
struct ControlCase {
    const char* name;
    QRect place; // an empty size: a label sized to its text
    const char* text;
    const char* family; // empty: the control draws no text of its own
    int pixelSize;
    QColor textColor; // invalid: the system's colours
};

} // namespace

Q_DECLARE_METATYPE(ControlCase)

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void placeAndSize();
    void controls_data();
    void controls();
    void pictures();
    void windowIcon();
    void setUpOnFirstActivationOnly();
    void focusAndTab();
    void buttonsTakeFocusAndAnswerKeys_data();
    void buttonsTakeFocusAndAnswerKeys();
    void arrowsWalkThePanel();
    void diskCountTakesOneCharacter();
    void delayBoxTakesAtMostItsBound_data();
    void delayBoxTakesAtMostItsBound();
    void errorBoxBlocksTheWindow();
    void longRejectedTextIsCut();
    void screenReaderNames_data();
    void screenReaderNames();
    void windowAndPanelRoles_data();
    void windowAndPanelRoles();
    void clockBoxFitsTheTime_data();
    void clockBoxFitsTheTime();
};

void WindowTest::placeAndSize() {
    GameFixture f;
    DesktopWindow& w = f.desktopWindow();
    QCOMPARE(w.pos(), QPoint(80, 36));
    QCOMPARE(w.size(), QSize(510, 410));
    QCOMPARE(w.minimumSize(), QSize(510, 410));
    QCOMPARE(f->canvas.Width(), 510);
    QCOMPARE(f->canvas.Height(), 410);
    QCOMPARE(f.control<PanelFrame>("pnlMain")->geometry(), QRect(0, 323, 509, 87));
    // Exactly the window's own caption: no application name appended.
    QCOMPARE(w.windowTitle(), QString("ハノイの塔"));
    QCOMPARE(w.windowHandle()->title(), QString("ハノイの塔"));
    QCOMPARE(QApplication::applicationName(), QString("tavik"));
    QVERIFY(f.control<QTimer>("MTimer")->isActive());
    QVERIFY(f.control<QTimer>("PTimer")->isActive());
    QCOMPARE(f.control<QTimer>("MTimer")->interval(), 1000);
    QCOMPARE(f.control<QTimer>("PTimer")->interval(), 1000);

    // A set-up after the player moved and enlarged the window puts it back.
    w.move(300, 200);
    w.resize(700, 500);
    f->FormCreate();
    QCOMPARE(w.pos(), QPoint(80, 36));
    QCOMPARE(w.size(), QSize(510, 410));
    QCOMPARE(f.control<PanelFrame>("pnlMain")->geometry(), QRect(0, 323, 509, 87));
}

void WindowTest::controls_data() {
    QTest::addColumn<ControlCase>("control");
    const QColor aqua(0, 255, 255), silver(192, 192, 192), white(255, 255, 255), red(255, 0, 0);
    const ControlCase controls[] = {
        {"lblGenzai", {24, 8, 0, 0}, "現在時間", "IPAMincho", 13, aqua},
        {"edtNT", {12, 24, 78, 20}, "", "IPAMincho", 16, silver},
        {"lblKeika", {24, 44, 0, 0}, "経過時間", "IPAMincho", 13, aqua},
        {"edtPT", {12, 60, 78, 20}, "", "IPAMincho", 16, silver},
        {"BBReset", {104, 20, 68, 20}, "リセット", "IPAMincho", 13, aqua},
        {"LblReset", {120, 48, 0, 0}, "初期化", "IPAGothic", 11, aqua},
        {"Label1", {192, 14, 0, 0}, "左・・・選択　右・・・置く", "IPAPGothic", 13, white},
        {"edtTower", {220, 60, 22, 18}, "7", "IPAGothic", 11, {}},
        {"lblDan", {248, 60, 0, 0}, "段", "IPAMincho", 16, red},
        {"SpnBtnDan", {272, 56, 20, 24}, "", "", 0, {}},
        {"LblSpeed", {336, 24, 0, 0}, "delay", "IPAGothic", 12, aqua},
        {"edtDelay", {332, 48, 32, 19}, "800", "IPAGothic", 11, {}},
        {"SpnBtnDelay", {368, 44, 20, 29}, "", "", 0, {}},
        {"btnAuto", {420, 12, 69, 20}, "自動", "IPAMincho", 13, {}},
        {"btnExit", {420, 36, 69, 45}, "終了", "IPAMincho", 13, {}},
    };
    for (const ControlCase& c : controls)
        QTest::newRow(c.name) << c;
}

namespace {

// What a screen reader reads of a control: the text of a box, the name of
// anything else.
QString readAloud(QWidget* w) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
    if (QAccessibleTextInterface* text = read->textInterface())
        return text->text(0, text->characterCount());
    return read->text(QAccessible::Name);
}

// The colour that covers most of a picture.
QColor mostOf(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                  })->first);
}

// Whether the window's picture shows the control's own picture at its every
// opaque pixel.
bool showsAt(const QImage& window, const QImage& own) {
    if (window.size() != own.size())
        return false;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            if (own.pixelColor(x, y).alpha() == 255 && window.pixel(x, y) != own.pixel(x, y))
                return false;
    return true;
}

// The control's picture with the colour of a palette role set to colour.
QImage pictureIn(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
    return w->grab().toImage();
}

} // namespace

// Each control as the player finds it: the window's picture at the
// control's place is the control's own, uncovered; a screen reader reads its
// text; its text is drawn in its face, size and colour.
void WindowTest::controls() {
    QFETCH(ControlCase, control);
    GameFixture f;
    QWidget* w = f.desktopWindow().findChild<QWidget*>(control.name);
    QVERIFY(w);
    auto* label = qobject_cast<QLabel*>(w);
    if (control.place.isEmpty()) {
        // Labels fit their text, on the panel's teal.
        QVERIFY(label);
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(mostOf(label->grab().toImage()), QColor(0, 128, 128));
    }
    const QSize size = control.place.isEmpty() ? w->size() : control.place.size();
    const QPoint onPanel = control.place.topLeft();
    const QRect place(f.control<PanelFrame>("pnlMain")->mapTo(&f.desktopWindow(), onPanel), size);
    QVERIFY(showsAt(f.desktopWindow().grab().toImage().copy(place), w->grab().toImage()));
    if (!*control.family)
        return;
    QCOMPARE(readAloud(w), QString(control.text));
    QCOMPARE(QFontInfo(w->font()).family(), QString(control.family));
    QCOMPARE(w->font().pixelSize(), control.pixelSize);
    if (control.textColor.isValid()) {
        // The text looks as it does drawn in its colour; an empty clock box
        // shows its colour on a time.
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit && edit->text().isEmpty())
            edit->setText("00:00:00");
        const QPalette::ColorRole role = edit                            ? QPalette::Text
                                         : qobject_cast<QPushButton*>(w) ? QPalette::ButtonText
                                                                         : QPalette::WindowText;
        const QImage shown = w->grab().toImage();
        QCOMPARE(shown, pictureIn(w, role, control.textColor));
    }
}

namespace {

// Where picture shows in shown, every one of its opaque pixels there: its
// top-left corner, or none. Its left columns may be cut off by the edge, as
// a picture and caption centred together on a button narrower than both are.
std::optional<QPoint> placeOf(const QImage& picture, const QImage& shown) {
    for (int top = 0; top + picture.height() <= shown.height(); ++top) {
        for (int left = -picture.width() / 4; left + picture.width() <= shown.width(); ++left) {
            bool all = true;
            for (int y = 0; all && y < picture.height(); ++y)
                for (int x = std::max(0, -left); all && x < picture.width(); ++x)
                    all = picture.pixelColor(x, y).alpha() == 0 ||
                          picture.pixel(x, y) == shown.pixel(left + x, top + y);
            if (all)
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

// A pixel of aqua text drawn smooth on a grey face: aqua's hue.
bool aquaInk(const QColor& c) {
    return c.red() < 200 && c.green() > 200 && c.blue() > 200;
}

// The colours of a picture's opaque pixels.
std::set<QRgb> opaqueColours(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).alpha() != 0)
                colours.insert(picture.pixel(x, y) | 0xFF000000u);
    return colours;
}

// The widths of a picture's black pixels, row by row from the top, each row
// of them one run; empty when a row's black pixels are not centred on the
// same column as the others'.
QList<int> blackRows(const QImage& picture) {
    QList<int> widths;
    int centre = -1;
    for (int y = 0; y < picture.height(); ++y) {
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != QColor(0, 0, 0))
                continue;
            if (first < 0)
                first = x;
            last = x;
            ++count;
        }
        if (count == 0)
            continue;
        if (count != last - first + 1 || (centre >= 0 && first + last != centre))
            return {};
        centre = first + last;
        widths << count;
    }
    return widths;
}

} // namespace

// The pictures as the player sees them: the Reset button shows its normal
// picture in black, blue and red left of its aqua caption, and disabled, the
// other one in grey and white; the spin buttons' halves show black triangles,
// 7 wide at their base, pointing up above and down below.
void WindowTest::pictures() {
    GameFixture f;
    auto* reset = f.control<QPushButton>("BBReset");
    const QImage normal = reset->icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = reset->icon().pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(16, 16));
    QCOMPARE(opaqueColours(normal), (std::set<QRgb>{0xFF000000, 0xFF0000FF, 0xFFFF0000}));
    QCOMPARE(opaqueColours(disabled), (std::set<QRgb>{0xFF7F7F7F, 0xFFFFFFFF}));

    const QImage shown = reset->grab().toImage();
    const std::optional<QPoint> picture = placeOf(normal, shown);
    QVERIFY2(picture, "the button does not show its picture");
    QVERIFY(!placeOf(disabled, shown));
    int caption = shown.width();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (aquaInk(shown.pixelColor(x, y)))
                caption = std::min(caption, x);
    QVERIFY2(caption < shown.width(), "the caption is not aqua");
    QVERIFY2(caption >= picture->x() + 16,
             qPrintable(QString("caption at %1, picture at %2").arg(caption).arg(picture->x())));
    reset->setEnabled(false);
    const QImage grey = reset->grab().toImage();
    QVERIFY2(placeOf(disabled, grey), "the disabled button does not show the other picture");
    QVERIFY(!placeOf(normal, grey));

    for (const char* name : {"SpnBtnDan", "SpnBtnDelay"}) {
        auto* spin = f.control<SpinButtonWidget>(name);
        QCOMPARE(blackRows(spin->upHalf()->grab().toImage()), (QList<int>{1, 3, 5, 7}));
        QCOMPARE(blackRows(spin->downHalf()->grab().toImage()), (QList<int>{7, 5, 3, 1}));
    }
}

void WindowTest::windowIcon() {
    GameFixture f;
    const QImage icon = f.desktopWindow().windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    std::set<QRgb> colours;
    int grey = 0, opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = icon.pixelColor(x, y);
            colours.insert(c.rgba());
            if (c.alpha() == 0)
                continue;
            ++opaque;
            if (c.red() == c.green() && c.green() == c.blue())
                ++grey;
        }
    }
    QVERIFY(colours.size() <= 16);
    // Round: the corners are clear, the middle is not.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(31, 31).alpha(), 0);
    QVERIFY(icon.pixelColor(16, 16).alpha() != 0);
    QVERIFY(grey * 10 >= opaque * 9);
}

// The set-up runs at the first activation; later activations (switching
// back to the game, closing an error box) must not restart the game.
void WindowTest::setUpOnFirstActivationOnly() {
    GameFixture f;
    QCOMPARE(game.moonX, 10);
    game.moonX = 99;
    game.readyToPick = false;
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&f.desktopWindow(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f.desktopWindow(), &activate);
    QCOMPARE(game.moonX, 99);
    QVERIFY(!game.readyToPick);
}

void WindowTest::focusAndTab() {
    GameFixture f;
    QWidget* delay = f.control<QLineEdit>("edtDelay");
    QWidget* tower = f.control<QLineEdit>("edtTower");
    QCOMPARE(QApplication::focusWidget(), delay);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tower);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), delay);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), tower);
    // The clock boxes are read-only and no tab stops.
    for (QLineEdit* box : {f.control<QLineEdit>("edtNT"), f.control<QLineEdit>("edtPT")}) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->maxLength(), 100);
        QVERIFY(!(box->focusPolicy() & Qt::TabFocus));
    }
}

void WindowTest::buttonsTakeFocusAndAnswerKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("自動, Enter") << "btnAuto" << int(Qt::Key_Return);
    QTest::newRow("自動, Space") << "btnAuto" << int(Qt::Key_Space);
    QTest::newRow("リセット, Enter") << "BBReset" << int(Qt::Key_Return);
    QTest::newRow("終了, keypad Enter") << "btnExit" << int(Qt::Key_Enter);
}

// A clicked button takes the focus although it is no tab stop, and Enter or
// Space clicks it again.
void WindowTest::buttonsTakeFocusAndAnswerKeys() {
    QFETCH(QString, name);
    QFETCH(int, key);
    GameFixture f;
    f->edtDelay.SetText("0");
    f->edtTower.SetText("1");
    auto* button = qobject_cast<QPushButton*>(f.desktopWindow().findChild<QWidget*>(name));
    QVERIFY(!(button->focusPolicy() & Qt::TabFocus));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    if (name == "btnExit") {
        // The click closed the window; bring it back to try the key.
        f.desktopWindow().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.desktopWindow()));
        button->setFocus();
    }
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicks.count(), 2);
}

// From a focused button the arrow keys walk the panel's controls in tab
// order, tab stops or not, round at the ends; a spin button reached so
// answers up and down with its own clicks.
void WindowTest::arrowsWalkThePanel() {
    GameFixture f;
    QTest::mouseClick(f.control<QPushButton>("BBReset"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.control<QPushButton>("BBReset"));
    QTest::keyClick(f.control<QPushButton>("BBReset"), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), f.control<QPushButton>("btnExit"));
    QTest::keyClick(f.control<QPushButton>("btnExit"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), f.control<QPushButton>("btnAuto"));
    QTest::keyClick(f.control<QPushButton>("btnAuto"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), f.control<QLineEdit>("edtNT"));

    QTest::mouseClick(f.control<QPushButton>("BBReset"), Qt::LeftButton);
    QTest::keyClick(f.control<QPushButton>("BBReset"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.control<SpinButtonWidget>("SpnBtnDelay"));
    QSignalSpy ups(f.control<SpinButtonWidget>("SpnBtnDelay"), &SpinButtonWidget::upClick);
    QSignalSpy downs(f.control<SpinButtonWidget>("SpnBtnDelay"), &SpinButtonWidget::downClick);
    QTest::keyClick(f.control<SpinButtonWidget>("SpnBtnDelay"), Qt::Key_Up);
    QTest::keyClick(f.control<SpinButtonWidget>("SpnBtnDelay"), Qt::Key_Down);
    QTest::keyClick(f.control<SpinButtonWidget>("SpnBtnDelay"), Qt::Key_Down);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(downs.count(), 2);
    QCOMPARE(f->edtDelay.Text(), std::string("700"));
    QTest::keyClick(f.control<SpinButtonWidget>("SpnBtnDelay"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), f.control<QLineEdit>("edtDelay"));
}

// The disk-count box takes one typed or pasted character, while the program
// may still write "13" there.
void WindowTest::diskCountTakesOneCharacter() {
    GameFixture f;
    QLineEdit* tower = f.control<QLineEdit>("edtTower");
    tower->setFocus();
    tower->selectAll();
    QTest::keyClicks(tower, "12");
    QCOMPARE(tower->text(), QString("1"));
    QTest::keyClick(tower, Qt::Key_Backspace);
    QCOMPARE(tower->text(), QString(""));
    QApplication::clipboard()->setText("45");
    tower->paste();
    QCOMPARE(tower->text(), QString("4"));

    f->edtTower.SetText("20");
    f->FormCreate();
    QCOMPARE(tower->text(), QString("13"));
    QTest::keyClick(tower, Qt::Key_End);
    QTest::keyClick(tower, Qt::Key_5);
    QCOMPARE(tower->text(), QString("13"));
    QTest::keyClick(tower, Qt::Key_Backspace);
    QCOMPARE(tower->text(), QString("1"));
}

void WindowTest::delayBoxTakesAtMostItsBound_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("refused"); // the text the error box names; empty: no box
    QTest::addColumn<int>("beeps");       // warning sounds of a full box
    const QString full(32767, QChar('7'));
    const QString megabyte(1 << 20, QChar('9'));
    QTest::newRow("a paste that fills it") << "" << full << false << "" << full << "" << 0;
    QTest::newRow("a paste one character past it") << "0" << full << false << ""
                                                   << "0"
                                                   << "0" + full << 0;
    QTest::newRow("a pasted megabyte") << "800" << megabyte << false << ""
                                       << "800"
                                       << "800" + megabyte << 0;
    QTest::newRow("keys typed into the full box")
        << "" << full << false << "123" << full << "" << 3;
    QTest::newRow("a paste into the full box") << full << "1" << false << "" << full << "" << 1;
    QTest::newRow("the full box selected and typed over") << "" << full << true << "1"
                                                          << "1"
                                                          << "" << 0;
}

// The delay box takes at most 32,767 characters from the player: an edit
// that would make it longer is refused whole with the error box, which names
// the text that the edit would have made, and the box keeps its text; no
// undo brings the refused text back. The full box refuses each further
// character with the warning sound alone, as a full edit control does, so
// that a key held there brings no row of error boxes.
void WindowTest::delayBoxTakesAtMostItsBound() {
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, refused);
    QFETCH(int, beeps);
    GameFixture f;
    auto* delay = f.control<QLineEdit>("edtDelay");
    delay->setFocus();
    f->edtDelay.SetText(before.toStdString());
    delay->end(false);
    QApplication::clipboard()->setText(pasted);
    f.beeps.kinds.clear();
    const ErrorBox box = catchErrorBox([&] {
        QTest::keyClick(delay, Qt::Key_V, Qt::ControlModifier);
        if (selectAll)
            QTest::keyClick(delay, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(delay, typed);
        QCoreApplication::sendPostedEvents();
    });
    QCOMPARE(delay->text(), after);
    QCOMPARE(box.shown, !refused.isEmpty());
    if (box.shown)
        QCOMPARE(box.text, QString("'%1…' は整数ではありません.").arg(refused.left(100)));
    QCOMPARE(beepNames(f.beeps.kinds), beepNames(std::vector<unsigned>(beeps, MB_ICONEXCLAMATION)));
    delay->undo();
    QVERIFY(delay->text().size() <= 32767);
}

// While the error box is open the game window takes no input, and its
// timers tick on.
void WindowTest::errorBoxBlocksTheWindow() {
    GameFixture f;
    f->MTimerTimer();
    f->edtDelay.SetText("x");
    f.control<QTimer>("MTimer")->setInterval(1);
    bool pressedDuringBox = false;
    int moonStepsDuringBox = 0;
    QTimer press;
    press.setSingleShot(true);
    press.setInterval(0);
    QObject::connect(&press, &QTimer::timeout, [&] {
        QVERIFY(QApplication::activeModalWidget());
        // Through the window system, as a real press would come.
        QTest::mousePress(f.desktopWindow().windowHandle(), Qt::LeftButton, {}, QPoint(85, 180));
        QTest::mouseRelease(f.desktopWindow().windowHandle(), Qt::LeftButton, {}, QPoint(85, 180));
        pressedDuringBox = true;
        const int step = game.moonStep;
        QTest::qWait(20);
        moonStepsDuringBox = game.moonStep - step;
    });
    const ErrorBox box = catchErrorBox([&] {
        press.start();
        QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    });
    QVERIFY(box.shown);
    QCOMPARE(box.text, QString("'x' は整数ではありません."));
    QVERIFY(pressedDuringBox);
    QVERIFY(moonStepsDuringBox > 0);
    QVERIFY(game.readyToPick);
    QVERIFY(f.beeps.kinds.empty());
}

namespace {

// A control that a player acts on, and the widget whose caption names it on
// screen: its label, or the button itself.
struct Named {
    const char* control;
    const char* shownBy;
};

const Named namedControls[] = {
    {"edtNT", "lblGenzai"},      {"edtPT", "lblKeika"},   {"BBReset", "BBReset"},
    {"edtTower", "lblDan"},      {"SpnBtnDan", "lblDan"}, {"edtDelay", "LblSpeed"},
    {"SpnBtnDelay", "LblSpeed"}, {"btnAuto", "btnAuto"},  {"btnExit", "btnExit"},
};

// The accessible object of a widget as a screen reader reaches it: walking
// the tree down from the window. Null when it is not in the tree.
QAccessibleInterface* reachedInTree(QAccessibleInterface* from, QObject* widget) {
    if (from->object() == widget)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = reachedInTree(from->child(i), widget))
            return found;
    return nullptr;
}

} // namespace

void WindowTest::screenReaderNames_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(namedControls)); ++i)
        QTest::newRow(namedControls[i].control) << i;
}

// What a screen reader reads of each control, through the accessibility
// interface from the window down: the control is there, named as the player
// sees it named, with a description that says more; a spin button holds two
// buttons to press, each named for its way, its name led by the spin
// button's, and described as the spin button is.
void WindowTest::screenReaderNames() {
    QFETCH(int, row);
    const Named& want = namedControls[row];
    GameFixture f;
    QWidget* widget = f.control(want.control);
    const QString shown = textOf(f.control(want.shownBy));
    QVERIFY(!shown.isEmpty());
    QAccessibleInterface* read =
        reachedInTree(QAccessible::queryAccessibleInterface(&f.desktopWindow()), widget);
    QVERIFY(read);
    const QString name = read->text(QAccessible::Name);
    const QString description = read->text(QAccessible::Description);
    QCOMPARE(name, shown);
    QVERIFY2(!description.isEmpty() && description != name, qPrintable(description));
    auto* spin = qobject_cast<SpinButtonWidget*>(widget);
    if (!spin) {
        QCOMPARE(read->childCount(), 0);
        return;
    }
    QCOMPARE(read->childCount(), 2);
    QStringList halves;
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* half = read->child(i);
        QCOMPARE(half->role(), QAccessible::Button);
        QVERIFY(half->actionInterface());
        QVERIFY(half->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        const QString halfName = half->text(QAccessible::Name);
        QVERIFY2(halfName.startsWith(name) && halfName != name, qPrintable(halfName));
        QCOMPARE(half->text(QAccessible::Description), description);
        halves << halfName;
    }
    QCOMPARE_NE(halves[0], halves[1]);
}

namespace {

// The panel's controls by their field names.
const char* const panelControls[] = {
    "edtPT",    "edtNT",   "lblKeika", "lblGenzai", "btnAuto",
    "btnExit",  "BBReset", "LblSpeed", "LblReset",  "edtDelay",
    "edtTower", "lblDan",  "Label1",   "SpnBtnDan", "SpnBtnDelay",
};

// What an accessible object is in the window: "window", "盤面" for the
// playfield, or a field name.
QString partName(DesktopWindow& w, QObject* object) {
    if (object == &w)
        return "window";
    if (object == w.findChild<PlayfieldView*>())
        return "盤面";
    if (object == controlOf<PanelFrame>(w, "pnlMain"))
        return "pnlMain";
    for (const char* field : panelControls)
        if (object == w.findChild<QWidget*>(field))
            return field;
    return QString("(%1)").arg(object ? object->metaObject()->className() : "none");
}

} // namespace

void WindowTest::windowAndPanelRoles_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("children");
    QStringList controls;
    for (const char* field : panelControls)
        controls << field;
    // Qt 6.4 only: before Qt 6.8, two hidden notification objects carry the
    // game's messages to screen readers.
    QStringList windowParts{"盤面", "pnlMain"};
    if (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))
        windowParts << "(NoticeObject)"
                    << "(NoticeObject)";
    QTest::newRow("the window: a frame") << "window" << int(QAccessible::Window) << "ハノイの塔"
                                         << "application" << windowParts;
    QTest::newRow("the panel: a panel of the controls") << "pnlMain" << int(QAccessible::Pane) << ""
                                                        << "window" << controls;
}

// A screen reader announces the game by its window's frame, and finds the
// controls in a panel inside it, not in a second, nameless window; the
// window's description is one sentence that names the key that lists the
// keys, and that list names every key.
void WindowTest::windowAndPanelRoles() {
    QFETCH(QString, part);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QStringList, children);
    GameFixture f;
    DesktopWindow& w = f.desktopWindow();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
        part == "window" ? static_cast<QWidget*>(&w) : controlOf<PanelFrame>(w, "pnlMain"));
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleInterface* up = iface->parent();
    QVERIFY(up);
    QCOMPARE(up->role() == QAccessible::Application ? QString("application")
                                                    : partName(w, up->object()),
             parent);
    QStringList found;
    for (int i = 0; i < iface->childCount(); ++i)
        found << partName(w, iface->child(i)->object());
    found.sort();
    children.sort();
    QCOMPARE(found, children);
    if (part == "window") {
        const QString description = iface->text(QAccessible::Description);
        QVERIFY(description.contains("F1"));
        QCOMPARE(description.count(QString("。")), 1);
        const QString keys = Words::spokenKeys();
        for (const char* key : {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Esc: ", "Ctrl+N: ", "Ctrl+Q: ",
                                "F2: ", "上矢印", "下矢印", "Enter: ", "Tab: "})
            QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
    }
}

// A pasted megabyte that is not an integer is reported at once, its first
// hundred characters shown.
void WindowTest::longRejectedTextIsCut() {
    GameFixture f;
    const QString pasted = QString(1 << 20, QChar('7')) + "x";
    f->edtDelay.SetText(pasted.toStdString());
    const ErrorBox box = catchErrorBox(
        [&] { QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton); });
    QVERIFY(box.shown);
    QCOMPARE(box.text, QString("'%1…' は整数ではありません.").arg(QString(100, QChar('7'))));
    QCOMPARE(game.delayCount, 800);
}

void WindowTest::clockBoxFitsTheTime_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fullSize");
    QTest::newRow("24-hour") << "14:05:09" << true;
    QTest::newRow("100 hours elapsed") << "100:00:00" << true;
    QTest::newRow("12-hour, afternoon") << "12:05:09 PM" << false;
    QTest::newRow("12-hour, marker first") << "下午 12:05:09" << false;
}

// A time of day that would not fit the box in its full size is shown
// smaller, whole, from its first character.
void WindowTest::clockBoxFitsTheTime() {
    QFETCH(QString, text);
    QFETCH(bool, fullSize);
    GameFixture f;
    QLineEdit* box = f.control<QLineEdit>("edtNT");
    f->edtNT.SetText(text.toStdString());
    QCOMPARE(box->font().pixelSize() == 16, fullSize);
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(text) <= box->width() - 6);
    QCOMPARE(box->cursorPosition(), 0);
    f->edtNT.SetText("09:00:00");
    QCOMPARE(box->font().pixelSize(), 16);
}

TAVIK_TEST_MAIN(WindowTest)
#include "test_window.moc"
