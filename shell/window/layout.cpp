// The main window's construction: its own settings, the control panel and
// its controls at their designed places, the two timers, and the form's
// controls bound to them.

#include "shell/window/desktop_window.h"

#include "core/form_layout.h"
#include "core/platform.h"
#include "shell/desktop/fonts.h"
#include "shell/widgets/frame_cache_style.h"
#include "shell/widgets/panel_frame.h"
#include "shell/widgets/panel_label.h"
#include "shell/widgets/pictures.h"
#include "shell/widgets/qt_color.h"
#include "shell/widgets/spin_button.h"
#include "shell/widgets/text_box.h"
#include "shell/window/length_bound.h"
#include "shell/window/playfield_view.h"
#include "shell/window/qt_controls.h"
#include "shell/window/spoken_notice.h"
#include "shell/window/words.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

QLineEdit* makeEdit(QWidget* panel, const char* text, QRect place, const QFont& font) {
    auto* edit = new TextBox(QString::fromUtf8(text), panel);
    edit->setGeometry(place);
    edit->setFont(font);
    return edit;
}

constexpr int clockPixelSize = 16;

// Whether text looks the same drawn without the shaper: digits,
// punctuation, Latin letters and Japanese characters with no combining marks,
// as in the clocks of most locales. The shaper is a large part of the work of
// showing a new time, and the clocks show one every second.
bool looksAlikeUnshaped(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(), [](uint c) {
        switch (QChar::script(c)) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            return true;
        default:
            return false;
        }
    });
}

QLineEdit* makeClockBox(QWidget* panel, QRect place) {
    QLineEdit* edit = makeEdit(panel, "", place, pixelFont(faceMsMincho, clockPixelSize));
    edit->setReadOnly(true);
    edit->setMaxLength(100);
    edit->setFocusPolicy(Qt::ClickFocus);
    setColors(edit, QPalette::Base, clBlack, QPalette::Text, clSilver);
    // The box owns its style, so the style lasts as long as the box.
    auto* style = new FrameCacheStyle;
    style->setParent(edit);
    edit->setStyle(style);
    // Each new text picks its font: unshaped where that looks the same, and
    // for a time wider than the box (a 12-hour clock with its marker) a
    // smaller size rather than cut off.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int room = edit->width() - 2 * frame - 4;
        QFont font = edit->font();
        const int strategy = font.styleStrategy() & ~QFont::PreferNoShaping;
        font.setStyleStrategy(QFont::StyleStrategy(
            looksAlikeUnshaped(text) ? strategy | QFont::PreferNoShaping : strategy));
        int size = clockPixelSize;
        font.setPixelSize(size);
        while (size > 8 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(--size);
        if (font != edit->font())
            edit->setFont(font);
        edit->setCursorPosition(0);
    });
    return edit;
}

QPushButton* makeButton(QWidget* panel, const QString& text, QRect place) {
    auto* button = new QPushButton(text, panel);
    button->setGeometry(place);
    button->setFont(captionFont(faceJsMincho, 13));
    // A click gives a button the focus, Tab does not; Enter then clicks it.
    button->setFocusPolicy(Qt::ClickFocus);
    button->setAutoDefault(true);
    return button;
}

} // namespace

DesktopWindow::DesktopWindow(Thanoi& hanoi) : QWidget(nullptr), hanoi_(hanoi) {
    installAccessibleRoles();
    setWindowTitle(Words::title());
    setWindowIcon(tavikIcon());
    setFont(pixelFont(faceSystem, 21, QFont::Bold));
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(storedWindow.left, storedWindow.top);
    resize(storedWindow.width, storedWindow.height);
    setMinimumSize(minimumClientWidth, minimumClientHeight);
    hanoi_.canvas.Resize(width(), height());
    hanoi_.canvas.SetListeners(
        [this] {
            if (!damageQueued_) {
                damageQueued_ = true;
                QMetaObject::invokeMethod(this, &DesktopWindow::showDamage, Qt::QueuedConnection);
            }
        },
        [this] { flushDamage(); });

    // The playfield's object for screen readers covers the field above the
    // panel.
    playfield_ = new PlayfieldView(this);
    playfield_->setGeometry(0, 0, playfieldWidth, panelTop);
    notice_ = std::make_unique<SpokenNotice>(this);
    buildPanel();
    for (Timer* timer : {&hanoi_.MTimer, &hanoi_.PTimer}) {
        QTimer* qtimer = bound(*timer, new QTimer(this));
        qtimer->setTimerType(Qt::PreciseTimer);
        qtimer->setInterval(timerInterval);
    }
    nameControls();
    wireEvents();
    bindPlayKeys();
    describeControls();
    hanoi_.Listen([this](const GameReport& what) { hear(what); });
}

DesktopWindow::~DesktopWindow() {
    hanoi_.canvas.SetListeners({}, {});
}

std::unique_ptr<FormPeer> DesktopWindow::Make(Thanoi& hanoi) {
    return std::make_unique<DesktopWindow>(hanoi);
}

void DesktopWindow::nameControls() {
    // Each widget takes its control's name, by which it can be found.
    hanoi_.EachControl([](const auto& control, const char* name) {
        widgetOf(control)->setObjectName(QLatin1String(name));
    });
}

void DesktopWindow::buildPanel() {
    auto* panel = bound(hanoi_.pnlMain, new PanelFrame(Words::title(), this));
    panel->setGeometry(storedPanel.left, storedPanel.top, storedPanel.width, storedPanel.height);
    panel->setAutoFillBackground(true);
    setColors(panel, QPalette::Window, clTeal, QPalette::WindowText, clLime);
    // Presses on the panel and its controls stay there; they never reach the
    // playfield's handler.
    panel->setAttribute(Qt::WA_NoMousePropagation);

    // Made in tab order, which is also the order of the focus chain.
    QLineEdit* delay = bound(hanoi_.edtDelay, makeEdit(panel, storedDelayText, {332, 48, 32, 19},
                                                       pixelFont(faceMsGothic, 11)));
    // A longer text than the bound is refused as a text that is no integer
    // is refused, with the error box; a key more into the full box with the
    // warning sound of a refused move.
    new LengthBound(
        delay,
        [this](const QString& refused) {
            hanoi_.Handle([text = refused.toStdString()] { throw ConversionError(text); });
        },
        [] { MessageBeep(MB_ICONEXCLAMATION); });
    QLineEdit* elapsed = bound(hanoi_.edtPT, makeClockBox(panel, {12, 60, 78, 20}));
    QLineEdit* tower = bound(hanoi_.edtTower, makeEdit(panel, storedTowerText, {220, 60, 22, 18},
                                                       pixelFont(faceMsGothic, 11)));
    // The player types or pastes at most one character; a longer count that
    // the program writes there ("13") stays until the player shortens it.
    tower->setMaxLength(1);
    connect(tower, &QLineEdit::textChanged, tower, [tower](const QString& text) {
        tower->setMaxLength(std::max(1, static_cast<int>(text.size())));
    });
    auto* countSpin = bound(hanoi_.SpnBtnDan, new SpinButtonWidget(panel));
    countSpin->setGeometry(272, 56, 20, 24);
    QLineEdit* timeOfDay = bound(hanoi_.edtNT, makeClockBox(panel, {12, 24, 78, 20}));
    QPushButton* solve =
        bound(hanoi_.btnAuto, makeButton(panel, Words::solve(), {420, 12, 69, 20}));
    QPushButton* quit = bound(hanoi_.btnExit, makeButton(panel, Words::quit(), {420, 36, 69, 45}));
    QPushButton* reset =
        bound(hanoi_.BBReset, makeButton(panel, Words::reset(), {104, 20, 68, 20}));
    reset->setIcon(resetPicture());
    reset->setIconSize({16, 16});
    QPalette resetPalette = reset->palette();
    resetPalette.setColor(QPalette::ButtonText, toQColor(clAqua));
    reset->setPalette(resetPalette);
    auto* delaySpin = bound(hanoi_.SpnBtnDelay, new SpinButtonWidget(panel));
    delaySpin->setGeometry(368, 44, 20, 29);
    QWidget::setTabOrder(delay, tower);

    panelOrder_ = {delay, elapsed, tower, countSpin, timeOfDay, solve, quit, reset, delaySpin};

    const QFont mincho13 = captionFont(faceJsMincho, 13);
    bound(hanoi_.lblGenzai, makePanelLabel(panel, Words::timeOfDay(), {24, 8}, mincho13, clAqua));
    bound(hanoi_.lblKeika, makePanelLabel(panel, Words::elapsed(), {24, 44}, mincho13, clAqua));
    bound(hanoi_.LblReset, makePanelLabel(panel, Words::resetNote(), {120, 48},
                                          captionFont(faceJsGothic, 11), clAqua));
    bound(hanoi_.Label1, makePanelLabel(panel, Words::mouseKeys(), {192, 14},
                                        captionFont(faceMsPGothic, 13), clWhite));
    bound(hanoi_.lblDan, makePanelLabel(panel, Words::diskCount(), {248, 60},
                                        captionFont(faceJsMincho, 16), clRed));
    bound(hanoi_.LblSpeed,
          makePanelLabel(panel, Words::delay(), {336, 24}, captionFont(faceJsGothic, 12), clAqua));
}
