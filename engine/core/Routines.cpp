/*
 * Holds the waiting steps in one shared list, which handles search by id. Running or cancelling a
 * step just marks its entry finished, and RunDue removes marked entries after its loop, so indexes
 * stay good while steps run.
 */
#include "engine/core/Routines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Routine {
    uint64_t id;
    const Component* owner;
    TimeBase base;
    double dueAt;
    std::function<void()> step;
    bool finished = false;
};

struct RoutineState {
    std::vector<Routine> routines;
    // Starts at 1 because 0 marks an empty handle. Ids are not reused, so a stale handle finds
    // nothing.
    uint64_t nextId = 1;
};

RoutineState& State() {
    static RoutineState state;
    return state;
}

// The pointer is good until the list grows or is pruned.
Routine* FindPending(uint64_t id) {
    for (Routine& r : State().routines)
        if (r.id == id && !r.finished) return &r;
    return nullptr;
}

}  // namespace

bool RoutineHandle::IsPending() const { return id_ != 0 && FindPending(id_) != nullptr; }

void RoutineHandle::Cancel() const {
    if (Routine* r = id_ != 0 ? FindPending(id_) : nullptr) r->finished = true;
}

RoutineHandle Routines::Start(Component& owner, float seconds, TimeBase base, std::function<void()> step) {
    if (!std::isfinite(seconds)) {
        Log::Warning("delayed routine with a wait of " + std::to_string(seconds) + " runs at once");
        seconds = 0.0f;
    }
    RoutineState& s = State();
    const uint64_t id = s.nextId++;
    s.routines.push_back({id, &owner, base, Time::Elapsed(base) + std::max(0.0f, seconds), std::move(step)});
    return RoutineHandle(id);
}

void Routines::CancelAllOf(const Component& owner) {
    for (Routine& r : State().routines)
        if (r.owner == &owner) r.finished = true;
}

void Routines::RunDue() {
    RoutineState& s = State();
    // Counted up front: entries added by steps in this pass wait for the next one.
    const size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = s.routines[i];
        if (r.finished || Time::Elapsed(r.base) + Time::kRoundingTolerance < r.dueAt) continue;
        // Marked before the step runs, so its own handle is no longer pending inside it. After the
        // call r may dangle.
        r.finished = true;
        // The step may start routines, which may move the list: take it out first.
        std::function<void()> step = std::move(r.step);
        if (step) step();
    }
    std::erase_if(s.routines, [](const Routine& r) { return r.finished; });
}

}  // namespace engine
