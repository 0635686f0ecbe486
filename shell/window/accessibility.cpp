// The window and its controls as screen readers see them: the window a
// frame, the panel a panel that holds the controls, and each control named
// with the label the player sees and described with what it does.

#include "core/form_layout.h"
#include "game/spoken_messages.h"
#include "shell/widgets/panel_frame.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/desktop_window.h"
#include "shell/window/qt_controls.h"

#include <QAccessibleWidget>

namespace {

// A screen reader announces a program's window by its frame; a plain widget
// would be a filler, and a frame widget (the panel) a window of its own.
QAccessibleInterface* windowAndPanelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("DesktopWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("PanelFrame"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

void describe(QWidget* w, const char* name, const char* description) {
    w->setAccessibleName(QString::fromUtf8(name));
    w->setAccessibleDescription(QString::fromUtf8(description));
}

void describeSpin(SpinButtonWidget* spin, const char* name, const char* description, const char* up,
                  const char* down) {
    describe(spin, name, description);
    describe(spin->upHalf(), up, description);
    describe(spin->downHalf(), down, description);
}

} // namespace

void DesktopWindow::installAccessibleRoles() {
    QAccessible::installFactory(windowAndPanelAccessible);
}

void DesktopWindow::describeControls() {
    describe(this, windowCaption, windowDescription);
    describe(widgetOf<QWidget>(hanoi_.edtNT), "現在時間", "現在の時刻");
    describe(widgetOf<QWidget>(hanoi_.edtPT), "経過時間", "最後のリセットからの経過時間");
    describe(widgetOf<QWidget>(hanoi_.BBReset), "リセット", "段の数でゲームを最初からやり直します");
    describe(widgetOf<QWidget>(hanoi_.edtTower), "段",
             "円盤の数、1から13まで。リセットで反映されます");
    describeSpin(widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDan), "段",
                 "円盤の数を変えて、ゲームを最初からやり直します", "段を増やす", "段を減らす");
    describe(widgetOf<QWidget>(hanoi_.edtDelay), "delay",
             "自動で解くときの一手ごとの待ち時間。Enter で自動解法を始めます");
    describeSpin(widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDelay), "delay",
                 "待ち時間を100ずつ変えます", "delay を増やす", "delay を減らす");
    describe(widgetOf<QWidget>(hanoi_.btnAuto), "自動", "パズルを最初の配置から自動で解きます");
    describe(widgetOf<QWidget>(hanoi_.btnExit), "終了", "ゲームを終了します");
}
