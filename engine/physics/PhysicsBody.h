#pragma once
// A dynamic sphere body on an object (the ball). It follows its object both ways: moving the
// object moves the body there at once before the next physics step (a teleport), and after each
// step the object is put where the body went. The sphere is the body's own collision shape, so
// its object carries no collider. Destroying the component takes the body out of the world.
//
// Until the component is created in a running physics module (or after that module is gone)
// the settings and motion are kept on the component, and the body stands still.

#include "engine/physics/WorldMember.h"

namespace engine::physics {

class PhysicsBody : public BodyMember {
public:
    PhysicsBody(float mass, float radius);

    float Mass() const { return State().Mass(); }
    void SetMass(float mass) { State().SetMass(mass); }
    float Radius() const { return State().Radius(); }
    void SetRadius(float radius) { State().SetRadius(radius); }
    bool UsesGravity() const { return State().UsesGravity(); }
    void SetUseGravity(bool on) { State().SetUseGravity(on); }
    const Vector3& Velocity() const { return State().Velocity(); }
    void SetVelocity(const Vector3& velocity) { State().SetVelocity(velocity); }
    // Radians per second.
    const Vector3& AngularVelocity() const { return State().AngularVelocity(); }
    void SetAngularVelocity(const Vector3& angularVelocity) { State().SetAngularVelocity(angularVelocity); }
    // A force that acts through the coming physics step only (add it in each step's callback to
    // keep it acting).
    void AddForce(const Vector3& force) { State().AddForce(force); }
    bool RotationFrozen() const { return State().RotationFrozen(); }
    void FreezeRotation(bool frozen) { State().FreezeRotation(frozen); }
    const Material& GetMaterial() const { return State().GetMaterial(); }
    void SetMaterial(const Material& material) { State().SetMaterial(material); }
    const CollisionFilter& Filter() const { return State().Filter(); }
    void SetFilter(const CollisionFilter& filter) { State().SetFilter(filter); }

protected:
    bool PlaceEntry(SphereBody& body) override;
    void PlaceObject(const SphereBody& body) override;

private:
    // Where the module last read or put the object, to tell when the game has moved it.
    Vector3 placedPosition_;
    Quaternion placedRotation_;
};

}  // namespace engine::physics
