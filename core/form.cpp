/*
 * Passes window calls on to the peer and handlers to the dispatcher, which runs them one at a
 * time. Create has to come before the first call that reaches the peer, and none may follow
 * Destroy. A close asked for during a handler is only noted, and KeepResponding tells the handler.
 */
#include "form.h"

#include "platform.h"

#include <optional>
#include <utility>

Form::~Form() = default;

void Form::Create(std::unique_ptr<FormPeer> peer) {
    peer_ = std::move(peer);
}

void Form::Destroy() {
    peer_.reset();
}

void Form::SetWindowPos(int left, int top) {
    peer_->SetWindowPos(left, top);
}

void Form::SetClientWidth(int width) {
    peer_->SetClientSize(width, peer_->ClientHeight());
    // The canvas takes the size the peer reports, which need not be the one asked for.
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

Dispatcher::Finish Form::finishFor(std::function<void()> after) {
    return [this, after = std::move(after)](const std::optional<std::string>& rejected) {
        if (rejected)
            peer_->ShowErrorBox(*rejected);
        else if (after)
            after();
    };
}

void Form::Handle(std::function<void()> handler, std::function<void()> after) {
    dispatcher.Deliver(std::move(handler), finishFor(std::move(after)));
}

void Form::HandleRepeat(const void* source, std::function<void()> handler) {
    dispatcher.DeliverTick(source, std::move(handler), finishFor({}));
}

bool Form::MayCloseNow() {
    if (!dispatcher.Handling())
        return true;
    dispatcher.RequestClose();
    return false;
}

bool Form::CloseRequested() const {
    return dispatcher.CloseRequested();
}

bool Form::KeepResponding() {
    const std::uint32_t now = GetTickCount();
    // Unsigned subtraction holds across the wrap at 2^32: from 4294967290 to 5 is 11 ms.
    if (now - lastAnswered_ >= canvas.FrameInterval()) {
        lastAnswered_ = now;
        peer_->AnswerDesktop();
    }
    // Read after AnswerDesktop, so a close it has just taken in stops the handler at once.
    return !CloseRequested();
}
