#include "form.h"

#include "platform.h"

Form::~Form() = default;

void Form::Create(std::unique_ptr<FormPeer> peer) {
    peer_ = std::move(peer);
    peer_->Created();
}

void Form::Destroy() {
    peer_.reset();
}

void Form::SetWindowPos(int left, int top) {
    peer_->SetWindowPos(left, top);
}

void Form::SetClientWidth(int width) {
    peer_->SetClientSize(width, peer_->ClientHeight());
    canvas.Resize(peer_->ClientWidth(), peer_->ClientHeight());
}

void Form::SetClientHeight(int height) {
    peer_->SetClientSize(peer_->ClientWidth(), height);
    canvas.Resize(peer_->ClientWidth(), peer_->ClientHeight());
}

int Form::ClientWidth() const {
    return peer_->ClientWidth();
}

int Form::ClientHeight() const {
    return peer_->ClientHeight();
}

void Form::Close() {
    peer_->Close();
}

void Form::Say(const std::string& words) {
    peer_->Say(words);
}

bool Form::CloseRequested() const {
    return dispatcher.CloseRequested();
}

bool Form::KeepResponding() {
    const std::uint32_t now = GetTickCount();
    if (now - lastAnswered_ >= canvas.FrameInterval()) {
        lastAnswered_ = now;
        peer_->AnswerDesktop();
    }
    return !CloseRequested();
}
