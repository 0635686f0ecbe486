// The window's place, size and closing, as the set-up and commands use them.

#include "shell/window.h"

void DesktopWindow::SetWindowPos(int left, int top) {
    move(left, top);
}

void DesktopWindow::SetClientSize(int width, int height) {
    resize(width, height);
}

int DesktopWindow::ClientWidth() const {
    return width();
}

int DesktopWindow::ClientHeight() const {
    return height();
}

void DesktopWindow::Close() {
    close();
}

DesktopWindow& desktopWindowOf(const Thanoi& hanoi) {
    return static_cast<DesktopWindow&>(hanoi.Peer());
}
