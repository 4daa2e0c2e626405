/*
 * Collects the touches of a step in one list and compares it with the list of the step before to
 * produce the events. Touch fills the current list; FinishStep sorts it, merges the two and makes
 * it the previous one, so it must run once after the touches of each step.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine::physics {

void ContactTracker::Touch(BodyId body, ColliderId collider, const Contact& contact) {
    const Pair pair{body, collider};
    // A step has a few touches: a look through them is cheaper than any index.
    const bool touchedBefore = std::any_of(current_.begin(), current_.end(),
                                           [&pair](const Touching& touching) { return touching.pair == pair; });
    if (!touchedBefore) current_.push_back({pair, contact});
}

void ContactTracker::FinishStep(std::vector<ContactEvent>& events) {
    // The merge below needs this order; the previous list has it from its own step.
    std::sort(current_.begin(), current_.end(), [](const Touching& a, const Touching& b) { return a.pair < b.pair; });

    events.clear();
    auto add = [&events](ContactPhase phase, const Touching& touching) {
        events.push_back({phase, touching.pair.first, touching.pair.second, nullptr, nullptr, touching.contact});
    };
    auto now = current_.begin();
    auto before = previous_.begin();
    // Both lists are ordered by pair: walk them side by side.
    while (now != current_.end() || before != previous_.end()) {
        // With A and B touching before and B and C now, the walk gives Exit A, Stay B, Enter C.
        if (before == previous_.end() || (now != current_.end() && now->pair < before->pair)) {
            add(ContactPhase::Enter, *now);
            ++now;
        } else if (now == current_.end() || before->pair < now->pair) {
            add(ContactPhase::Exit, *before);
            ++before;
        } else {
            add(ContactPhase::Stay, *now);
            ++now;
            ++before;
        }
    }
    // The swap hands the old list's storage to the next step, and clearing keeps its capacity.
    std::swap(previous_, current_);
    current_.clear();
}

// Erasing from both lists keeps a later step from reporting an Exit for the pair, and leaves the
// previous list in order.
void ContactTracker::Forget(BodyId body) {
    ForgetPairs([body](const Touching& touching) { return touching.pair.first == body; });
}

void ContactTracker::Forget(ColliderId collider) {
    ForgetPairs([collider](const Touching& touching) { return touching.pair.second == collider; });
}

}  // namespace engine::physics
