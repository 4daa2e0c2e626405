#pragma once
// What a component hears about a contact of its object's body. The physics module fills it.

#include "engine/core/Vector3.h"

namespace engine {

class Object;

enum class CollisionKind {
    Enter,  // the first step of a contact
    Stay,   // every later step while the two keep touching
    Exit,   // the first step after they parted
};

struct CollisionNotice {
    Object* other = nullptr;
    CollisionKind kind = CollisionKind::Enter;
    Vector3 point;             // contact point in world space
    Vector3 normal;            // contact normal in world space, pointing away from the other body
    Vector3 relativeVelocity;  // velocity of this body relative to the other, in m/s
};

}  // namespace engine
