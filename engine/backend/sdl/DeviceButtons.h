#pragma once
// The buttons of one device (keys, mouse buttons, a game pad's buttons) as its events report
// them. A frame sees a button held when it is down, or when it went down since the frame before
// even if it is already up again, so a tap shorter than a frame is never lost.

#include <bitset>
#include <cstddef>

namespace engine {

template <std::size_t N>
class DeviceButtons {
public:
    void Down(std::size_t i) {
        if (i >= N) return;
        held_.set(i);
        wentDown_.set(i);
    }
    void Up(std::size_t i) {
        if (i < N) held_.reset(i);
    }
    void ReleaseAll() { held_.reset(); }

    // What the frame about to begin sees.
    std::bitset<N> NextFrame() {
        const std::bitset<N> seen = held_ | wentDown_;
        wentDown_.reset();
        return seen;
    }

private:
    std::bitset<N> held_;
    std::bitset<N> wentDown_;
};

}  // namespace engine
