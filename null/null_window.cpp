#include "null/null_window.h"

#include "core/platform.h"

#include <algorithm>

namespace {
// The smallest client area: the panel must always fit below the playfield.
constexpr int minimumWidth = 510;
constexpr int minimumHeight = 410;
} // namespace

void NullTimer::SetInterval(int milliseconds) {
    if (interval == milliseconds)
        return;
    interval = milliseconds;
    if (running)
        ++starts;
}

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
    hanoi.MTimer.Bind(&MTimer);
    hanoi.PTimer.Bind(&PTimer);
    hanoi.Label1.Bind(&control_);
}

std::unique_ptr<FormPeer> NullWindow::Make(Thanoi& hanoi) {
    return std::make_unique<NullWindow>(hanoi);
}

void NullWindow::Created() {
    for (NullTimer* timer : {&MTimer, &PTimer}) {
        timer->running = true;
        ++timer->starts;
    }
    Dispatch([this] { hanoi_.FormCreate(); });
}

void NullWindow::Activate() {
    if (activated)
        return;
    activated = true;
    Dispatch([this] { hanoi_.FormCreate(); });
}

void NullWindow::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ConversionError& error) {
        errorBoxes.push_back(error.text());
    }
    if (closeRequested)
        Close();
}

void NullWindow::SetWindowPos(int x, int y) {
    left = x;
    top = y;
}

void NullWindow::SetClientSize(int w, int h) {
    width = std::max(w, minimumWidth);
    height = std::max(h, minimumHeight);
}

void NullWindow::Resize(int w, int h) {
    SetClientSize(w, h);
    hanoi_.canvas.Resize(width, height);
}

NullWindow& nullWindowOf(const Thanoi& hanoi) {
    return static_cast<NullWindow&>(hanoi.Peer());
}
