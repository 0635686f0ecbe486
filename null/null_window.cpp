/*
 * A front end without a screen: plain members take the place of window and controls, and the
 * game's reports are collected in a list. Construction binds the controls before it fills the edit
 * boxes.
 */
#include "null/null_window.h"

#include "core/form_layout.h"

#include <algorithm>

NullWindow::NullWindow(Thanoi& hanoi) : hanoi_(hanoi) {
    hanoi.canvas.Resize(width, height);
    hanoi.EachControl([this](auto& control, const char* name) { bind(control, name); });
    // Comes after the binding, since editBox throws for an unknown name, and before the set-up,
    // which converts both texts to integers.
    editBox("edtDelay").text = storedDelayText;
    editBox("edtTower").text = storedTowerText;
    hanoi.Listen([this](const GameReport& what) { reports.push_back(what); });
}

void NullWindow::bind(EditBox& box, const char* name) {
    box.Bind(&editBoxes_[name]);
}

void NullWindow::bind(Panel& panel, const char*) {
    panel.Bind(&pnlMain);
}

void NullWindow::bind(Timer& timer, const char*) {
    // MTimer and PTimer get the same peer, so an interval set on either reaches one object.
    timer.Bind(&timer_);
}

void NullWindow::bind(ControlHandle<ControlPeer>& control, const char*) {
    control.Bind(&control_);
}

NullEditBox& NullWindow::editBox(std::string_view name) {
    return editBoxes_.at(std::string(name));
}

std::unique_ptr<FormPeer> NullWindow::Make(Thanoi& hanoi) {
    return std::make_unique<NullWindow>(hanoi);
}

void NullWindow::AskToClose() {
    if (hanoi_.MayCloseNow())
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
    // Takes the size after the minimum is applied, not w and h.
    hanoi_.canvas.Resize(width, height);
}

NullWindow& nullWindowOf(const Thanoi& hanoi) {
    // The cast is unchecked: the peer must be a NullWindow.
    return static_cast<NullWindow&>(hanoi.Peer());
}
