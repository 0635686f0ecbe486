// The window and its controls as screen readers see them: the window a
// frame, the panel a panel that holds the controls, and each control named
// with the label the player sees and described with what it does.

#include "game/spoken_messages.h"
#include "shell/widgets/panel_frame.h"
#include "shell/widgets/spin_button.h"
#include "shell/window/desktop_window.h"
#include "shell/window/qt_controls.h"
#include "shell/window/words.h"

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

void describe(QWidget* w, const QString& name, const QString& description) {
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

void describeSpin(SpinButtonWidget* spin, const QString& name, const QString& description,
                  const QString& up, const QString& down) {
    describe(spin, name, description);
    describe(spin->upHalf(), up, description);
    describe(spin->downHalf(), down, description);
}

} // namespace

void DesktopWindow::installAccessibleRoles() {
    QAccessible::installFactory(windowAndPanelAccessible);
}

void DesktopWindow::describeControls() {
    describe(this, Words::title(), QString::fromStdString(WindowSummary()));
    describe(widgetOf<QWidget>(hanoi_.edtNT), Words::timeOfDay(), Words::timeOfDayDescription());
    describe(widgetOf<QWidget>(hanoi_.edtPT), Words::elapsed(), Words::elapsedDescription());
    describe(widgetOf<QWidget>(hanoi_.BBReset), Words::reset(), Words::resetDescription());
    // The label beside the box, which a translation may shorten to fit,
    // reads to screen readers as the box's name.
    widgetOf<QWidget>(hanoi_.lblDan)->setAccessibleName(Words::diskCountName());
    describe(widgetOf<QWidget>(hanoi_.edtTower), Words::diskCountName(),
             Words::diskCountDescription());
    describeSpin(widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDan), Words::diskCountName(),
                 Words::diskSpinDescription(), Words::moreDisks(), Words::fewerDisks());
    describe(widgetOf<QWidget>(hanoi_.edtDelay), Words::delay(), Words::delayDescription());
    describeSpin(widgetOf<SpinButtonWidget>(hanoi_.SpnBtnDelay), Words::delay(),
                 Words::delaySpinDescription(), Words::longerDelay(), Words::shorterDelay());
    describe(widgetOf<QWidget>(hanoi_.btnAuto), Words::solve(), Words::solveDescription());
    describe(widgetOf<QWidget>(hanoi_.btnExit), Words::quit(), Words::quitDescription());
}
