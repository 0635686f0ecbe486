// The window's place, size and closing, as the set-up and commands use them.

#include "shell/window.h"

void Window::SetWindowPos(int left, int top) {
    move(left, top);
}

void Window::SetClientSize(int width, int height) {
    resize(width, height);
}

int Window::ClientWidth() const {
    return width();
}

int Window::ClientHeight() const {
    return height();
}

void Window::Close() {
    close();
}

Window& windowOf(const Thanoi& hanoi) {
    return static_cast<Window&>(hanoi.Peer());
}
