#pragma once
// A local clock for tests that stands still but for one tick a call, so that its readings still
// rise; the test sets and moves it.

#include <cstdint>

#include "engine/core/Clock.h"

namespace menutest {

class SetClock : public engine::TickSource {
public:
    int64_t Now() override { return ++ticks; }
    int64_t ticks = 0;
};

}  // namespace menutest
