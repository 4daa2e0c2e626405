#pragma once
// Remembers which body-collider pairs touch from one step to the next and turns that into enter,
// stay and exit events, ordered by body id and then collider id.

#include <map>
#include <utility>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine::physics {

class ContactTracker {
public:
    // The pair touches in the current step; the first contact of the step is the one reported.
    void Touch(BodyId body, ColliderId collider, const Contact& contact);
    // Ends the step: the events of the pairs that touched in it or in the step before.
    std::vector<ContactEvent> FinishStep();
    // Drops the pairs of a removed body or collider without events.
    void Forget(BodyId body);
    void Forget(ColliderId collider);

private:
    using Pair = std::pair<BodyId, ColliderId>;

    template <typename Matches>
    void ForgetPairs(Matches matches) {
        std::erase_if(previous_, matches);
        std::erase_if(current_, matches);
    }

    std::map<Pair, Contact> previous_;
    std::map<Pair, Contact> current_;
};

}  // namespace engine::physics
