/*
 * Message handlers are kept per component in the order they were added, and Deliver runs the ones
 * whose method name matches.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

bool Component::ReceivesCallbacks() const { return !destroyed_ && enabled_ && owner_->IsActiveInHierarchy(); }

void Component::AddMessageHandler(std::string method, MessageHandler handler) {
    // Calling an empty std::function throws, so none may get into the list that Deliver runs.
    if (!handler) {
        Log::Warning("empty message handler for " + method + " ignored");
        return;
    }
    handlers_.emplace_back(std::move(method), std::move(handler));
}

RoutineHandle Component::StartDelayed(float seconds, TimeBase base, std::function<void()> step) {
    if (destroyed_) return {};
    return Routines::Start(*this, seconds, base, std::move(step));
}

bool Component::Deliver(std::string_view method, const MessageArg& arg) {
    bool handled = false;
    // By index: a handler may register further handlers.
    for (size_t i = 0; i < handlers_.size() && !destroyed_; ++i) {
        if (handlers_[i].first != method) continue;
        handled = true;
        // Called from a copy, because a handler that registers another can make handlers_
        // reallocate and destroy the function while it runs.
        MessageHandler handler = handlers_[i].second;
        handler(arg);
    }
    return handled;
}

}  // namespace engine
