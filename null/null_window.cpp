#include "null/null_window.h"

#include <algorithm>
#include <optional>

NullWindow::NullWindow(Thanoi& hanoi) : hanoi_(hanoi) {
    hanoi.canvas.Resize(width, height);
    hanoi.edtPT.Bind(&edtPT);
    hanoi.edtNT.Bind(&edtNT);
    hanoi.lblKeika.Bind(&control_);
    hanoi.lblGenzai.Bind(&control_);
    hanoi.btnAuto.Bind(&control_);
    hanoi.btnExit.Bind(&control_);
    hanoi.BBReset.Bind(&control_);
    hanoi.pnlMain.Bind(&pnlMain);
    hanoi.LblSpeed.Bind(&control_);
    hanoi.LblReset.Bind(&control_);
    hanoi.edtDelay.Bind(&edtDelay);
    hanoi.edtTower.Bind(&edtTower);
    hanoi.lblDan.Bind(&control_);
    hanoi.SpnBtnDan.Bind(&control_);
    hanoi.SpnBtnDelay.Bind(&control_);
    hanoi.MTimer.Bind(&timer_);
    hanoi.PTimer.Bind(&timer_);
    hanoi.Label1.Bind(&control_);
}

std::unique_ptr<FormPeer> NullWindow::Make(Thanoi& hanoi) {
    return std::make_unique<NullWindow>(hanoi);
}

void NullWindow::Created() {
    Dispatch([this] { hanoi_.FormCreate(); });
}

void NullWindow::Activate() {
    if (activated)
        return;
    activated = true;
    Dispatch([this] { hanoi_.FormCreate(); });
}

void NullWindow::Dispatch(const std::function<void()>& handler) {
    hanoi_.dispatcher.Deliver(handler, [this](const std::optional<std::string>& rejected) {
        if (rejected)
            errorBoxes.push_back(*rejected);
    });
}

void NullWindow::Tick(const Timer& timer) {
    Thanoi& form = hanoi_;
    if (&timer == &form.MTimer)
        form.dispatcher.DeliverTick(&timer, [&form] { form.MTimerTimer(); });
    else
        form.dispatcher.DeliverTick(&timer, [&form] { form.PTimerTimer(); });
}

void NullWindow::AskToClose() {
    if (hanoi_.dispatcher.Handling())
        hanoi_.dispatcher.RequestClose();
    else
        Close();
}

void NullWindow::AnswerDesktop() {
    if (desktopAsks)
        desktopAsks();
}

void NullWindow::SetWindowPos(int x, int y) {
    left = x;
    top = y;
}

void NullWindow::SetClientSize(int w, int h) {
    width = std::max(w, minimumClientWidth);
    height = std::max(h, minimumClientHeight);
}

void NullWindow::Resize(int w, int h) {
    SetClientSize(w, h);
    hanoi_.canvas.Resize(width, height);
}

NullWindow& nullWindowOf(const Thanoi& hanoi) {
    return static_cast<NullWindow&>(hanoi.Peer());
}
