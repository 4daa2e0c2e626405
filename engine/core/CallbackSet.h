#pragma once
// Which of the engine's callbacks a component type overrides. Worked out once per type when a
// component is added (ComponentCallbacks::OverriddenBy), so that the frame's passes and the
// collision notices visit only the components that have something to do in them.

#include <cstddef>
#include <cstdint>

namespace engine {

// The callbacks the main loop calls in passes over the components, in the order of a frame, and
// the collision notice.
enum class Callback : std::uint8_t { FirstFrame, PhysicsStep, Frame, AfterFrame, DrawImmediate, Collision };

// The passes are the callbacks before Collision.
inline constexpr std::size_t kFramePassCount = static_cast<std::size_t>(Callback::Collision);

class CallbackSet {
public:
    constexpr CallbackSet() = default;

    constexpr bool Has(Callback callback) const { return (bits_ & Bit(callback)) != 0; }
    constexpr CallbackSet With(Callback callback, bool present = true) const {
        return CallbackSet(present ? bits_ | Bit(callback) : bits_);
    }

private:
    constexpr explicit CallbackSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t Bit(Callback callback) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(callback));
    }

    std::uint8_t bits_ = 0;
};

}  // namespace engine
