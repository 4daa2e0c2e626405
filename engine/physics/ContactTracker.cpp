#include "engine/physics/ContactTracker.h"

namespace engine::physics {

void ContactTracker::Touch(BodyId body, ColliderId collider, const Contact& contact) {
    current_.emplace(Pair{body, collider}, contact);
}

std::vector<ContactEvent> ContactTracker::FinishStep() {
    std::vector<ContactEvent> events;
    auto add = [&events](ContactPhase phase, const Pair& pair, const Contact& contact) {
        events.push_back({phase, pair.first, pair.second, nullptr, nullptr, contact});
    };
    auto now = current_.begin();
    auto before = previous_.begin();
    // Both maps are ordered by pair: walk them side by side.
    while (now != current_.end() || before != previous_.end()) {
        if (before == previous_.end() || (now != current_.end() && now->first < before->first)) {
            add(ContactPhase::Enter, now->first, now->second);
            ++now;
        } else if (now == current_.end() || before->first < now->first) {
            add(ContactPhase::Exit, before->first, before->second);
            ++before;
        } else {
            add(ContactPhase::Stay, now->first, now->second);
            ++now;
            ++before;
        }
    }
    previous_ = std::move(current_);
    current_.clear();
    return events;
}

void ContactTracker::Forget(BodyId body) {
    ForgetPairs([body](const auto& entry) { return entry.first.first == body; });
}

void ContactTracker::Forget(ColliderId collider) {
    ForgetPairs([collider](const auto& entry) { return entry.first.second == collider; });
}

}  // namespace engine::physics
