// The window's place, size and closing, as the set-up and commands use them.

#include "shell/thanoi.h"

void Thanoi::SetWindowPos(int left, int top) {
    move(left, top);
}

void Thanoi::SetClientWidth(int width) {
    resize(width, height());
    canvas.Resize(this->width(), this->height());
}

void Thanoi::SetClientHeight(int height) {
    resize(width(), height);
    canvas.Resize(this->width(), this->height());
}

int Thanoi::ClientWidth() const {
    return width();
}

int Thanoi::ClientHeight() const {
    return height();
}

void Thanoi::Close() {
    close();
}
