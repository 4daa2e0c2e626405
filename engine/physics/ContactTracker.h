#pragma once
// Remembers which body-collider pairs touch from one step to the next and turns that into enter,
// stay and exit events, ordered by body id and then collider id. Its lists keep their room from
// step to step, so that a step does not allocate.

#include <utility>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine::physics {

class ContactTracker {
public:
    // The pair touches in the current step; the first contact of the step is the one reported.
    void Touch(BodyId body, ColliderId collider, const Contact& contact);
    // Ends the step: `events` becomes the events of the pairs that touched in it or in the step before.
    void FinishStep(std::vector<ContactEvent>& events);
    // Drops the pairs of a removed body or collider without events.
    void Forget(BodyId body);
    void Forget(ColliderId collider);

private:
    using Pair = std::pair<BodyId, ColliderId>;
    struct Touching {
        Pair pair;
        Contact contact;
    };

    template <typename Matches>
    void ForgetPairs(Matches matches) {
        std::erase_if(previous_, matches);
        std::erase_if(current_, matches);
    }

    std::vector<Touching> previous_;  // ordered by pair, one contact each
    std::vector<Touching> current_;   // one contact each, in the order touched until the step finishes
};

}  // namespace engine::physics
