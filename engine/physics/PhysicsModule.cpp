/*
 * Ties the scene's members to the solver's world and runs the physics step. Joining copies a
 * member's detached entry into the world, and leaving copies it back, so settings and motion
 * survive both ways. A step places colliders, then bodies, advances the world, writes the bodies
 * back to their objects and reports contacts last. Placing colliders is skipped while change
 * counts show that nothing can have moved them.
 */
#include "engine/physics/PhysicsModule.h"

#include <algorithm>

#include "engine/core/CollisionNotice.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine::physics {

namespace {

// A function-local static, so the slot exists at its first use whatever the order of static
// initialisation.
PhysicsModule*& Running() {
    static PhysicsModule* running = nullptr;
    return running;
}

CollisionKind KindOf(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Enter: return CollisionKind::Enter;
        case ContactPhase::Stay: return CollisionKind::Stay;
        case ContactPhase::Exit: break;
    }
    return CollisionKind::Exit;
}

}  // namespace

PhysicsModule::PhysicsModule(const WorldSettings& settings) : world_(settings) {
    if (Running()) {
        Log::Warning("physics: a physics module already runs; the new one does nothing");
        return;
    }
    Running() = this;
    Register(*this);
}

PhysicsModule::~PhysicsModule() {
    // A refused module never took the slot or registered, so it must not clear them for the one
    // that runs.
    if (Running() != this) return;
    // Copies: leaving changes the lists.
    for (BodyMember* member : std::vector(bodies_)) Leave(*member);
    for (ColliderMember* member : std::vector(colliders_)) Leave(*member);
    Unregister(*this);
    Running() = nullptr;
}

PhysicsModule* PhysicsModule::Active() { return Running(); }

// The member itself is the entry's user data, so that contacts lead back to its object.
void PhysicsModule::Join(BodyMember& member) {
    SphereBody entry = member.detached_;
    // Set before AddBody, because the world stores its own copy of the entry and later changes to
    // this local would not reach it.
    entry.SetUserData(static_cast<Component*>(&member));
    member.id_ = world_.AddBody(entry);
    member.joined_ = world_.FindBody(member.id_);
    member.module_ = this;
    bodies_.push_back(&member);
    ForgetWhereCollidersStand();
}

void PhysicsModule::Join(ColliderMember& member) {
    Collider entry = member.detached_;
    entry.SetUserData(static_cast<Component*>(&member));
    member.id_ = world_.AddCollider(entry);
    member.joined_ = world_.FindCollider(member.id_);
    member.module_ = this;
    colliders_.push_back(&member);
    ForgetWhereCollidersStand();
}

void PhysicsModule::Leave(BodyMember& member) {
    // Copied before RemoveBody, which destroys the world's entry.
    if (const SphereBody* entry = world_.FindBody(member.id_)) member.detached_ = *entry;
    world_.RemoveBody(member.id_);
    member.joined_ = nullptr;
    member.module_ = nullptr;
    std::erase(bodies_, &member);
    ForgetWhereCollidersStand();
}

void PhysicsModule::Leave(ColliderMember& member) {
    if (const Collider* entry = world_.FindCollider(member.id_)) member.detached_ = *entry;
    world_.RemoveCollider(member.id_);
    member.joined_ = nullptr;
    member.module_ = nullptr;
    std::erase(colliders_, &member);
    ForgetWhereCollidersStand();
}

void PhysicsModule::OnPhysicsStep(float step) {
    PlaceColliders();
    for (BodyMember* member : bodies_) member->BeforeStep();
    world_.Step(step);
    // Counted after the world's step and before the write-back, so a difference means that placing
    // the bodies changed a transform.
    const std::uint64_t beforeBodies = Transform::ChangeCount();
    for (BodyMember* member : bodies_) member->AfterStep();
    NoteWhereCollidersStand(Transform::ChangeCount() != beforeBodies);
    DeliverNotices();
}

void PhysicsModule::PlaceColliders() {
    if (collidersStand_ && standingAtChange_ == Transform::ChangeCount() &&
        standingAtActivity_ == Component::ActivityChangeCount())
        return;
    collidersHeld_ = true;
    // BeforeStep stands left of && so that it runs for every collider; the other way round, one
    // refusal would leave the rest unplaced.
    for (ColliderMember* member : colliders_) collidersHeld_ = member->BeforeStep() && collidersHeld_;
}

void PhysicsModule::NoteWhereCollidersStand(bool bodiesMoved) {
    // A collider below a moved body is already out of place, yet the counts stored next include
    // that move and would match. Clearing the flag forces a new placing in the next step.
    collidersStand_ = collidersHeld_ && !(bodiesMoved && CollidersRideOnBodies());
    standingAtChange_ = Transform::ChangeCount();
    standingAtActivity_ = Component::ActivityChangeCount();
}

bool PhysicsModule::CollidersRideOnBodies() {
    // Versions only grow, so their sum changes whenever one does.
    std::uint64_t versions = 0;
    // Different bodies can give equal sums, such as 4 + 7 and 5 + 6, so joining and leaving also
    // clear ridersKnown_.
    for (const BodyMember* body : bodies_) versions += body->Owner().SubtreeVersion();
    if (ridersKnown_ && versions == ridersFoundAtVersions_) return collidersRide_;
    collidersRide_ = std::any_of(bodies_.begin(), bodies_.end(), [](const BodyMember* body) {
        return body->Owner().GetInChildren<ColliderMember>() != nullptr;
    });
    ridersFoundAtVersions_ = versions;
    ridersKnown_ = true;
    return collidersRide_;
}

void PhysicsModule::ForgetWhereCollidersStand() {
    collidersStand_ = false;
    ridersKnown_ = false;
}

void PhysicsModule::DeliverNotices() {
    for (const ContactEvent& event : world_.Events()) {
        // Join stored a Component pointer, and a void pointer has to be cast back to that same
        // type.
        auto* body = static_cast<Component*>(event.bodyUserData);
        auto* collider = static_cast<Component*>(event.colliderUserData);
        const CollisionKind kind = KindOf(event.phase);
        const Contact& c = event.contact;
        // A notice may destroy either side; what is destroyed hears nothing more.
        if (body->IsDestroyed() || collider->IsDestroyed()) continue;
        body->Owner().NotifyCollision({&collider->Owner(), kind, c.point, c.normal, c.relativeVelocity});
        if (body->IsDestroyed() || collider->IsDestroyed()) continue;
        // The same contact seen from the collider's side, hence the reversed normal and relative
        // velocity.
        collider->Owner().NotifyCollision({&body->Owner(), kind, c.point, -c.normal, -c.relativeVelocity});
    }
}

}  // namespace engine::physics
