/*
 * Checks the placement of objects in a tree: conversion between local and world, reparenting,
 * turns, facing a target, and the count of changes. The fixture's parent is moved, turned and
 * unevenly scaled and its child is turned as well, so a wrong order of steps shows in the numbers.
 * Several tests read values, make one change from a table and read again, which catches results
 * kept from before the change. Most comparisons allow a small tolerance; those through SameBits
 * allow none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SameBits.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The tolerance is absolute and holds for each coordinate by itself, which suits the small
// coordinates used here.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = Scene::CreateObject("parent");
        child = Scene::CreateObject("child", parent);
        Transform& p = parent->GetTransform();
        p.SetPosition({10, 0, -5});
        p.SetRotation(Quaternion::Euler(0, 90, 0));
        p.SetLocalScale({2, 3, 0.5f});
        child->GetTransform().SetLocalPosition({1, 2, 3});
        child->GetTransform().SetLocalRotation(Quaternion::Euler(30, 0, 10));
    }
    // The scene owns the objects; the fixture's pointers are dead after this.
    void TearDown() override { Scene::DestroyAll(); }

    Object* parent = nullptr;
    Object* child = nullptr;
};

TEST_F(TransformTest, PointsRoundTripThroughAScaledTurnedParent) {
    const Transform& c = child->GetTransform();
    // Scale, then turn (+z toward +x), then move: (1, 2, 3) * (2, 3, 0.5) = (2, 6, 1.5) -> (1.5, 6, -2).
    ExpectNear(c.Position(), {11.5f, 6, -7});
    const Vector3 points[] = {{0, 0, 0}, {1, -2, 5}, {-7, 0.25f, 3}};
    for (const Vector3& p : points) {
        ExpectNear(c.InverseTransformPoint(c.TransformPoint(p)), p);
        ExpectNear(c.TransformDirection(c.InverseTransformDirection(p)), p);
    }
    // Setting a world position lands exactly there.
    child->GetTransform().SetPosition({3, 4, 5});
    ExpectNear(c.Position(), {3, 4, 5});
    // The parent is turned by 90 degrees, so the child's local turn has to become -45 for its
    // world rotation to read 45.
    child->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    // Compared by the angle between them, since a quaternion and its negative stand for the same
    // turn.
    EXPECT_LT(Quaternion::Angle(c.Rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    // Kept as a value, so it still holds the old placement after the move to another parent.
    const Transform::Placement before = child->GetTransform().WorldPlacement();
    Object* other = Scene::CreateObject("other");
    other->GetTransform().SetPosition({-4, 1, 2});
    other->GetTransform().SetRotation(Quaternion::Euler(0, -30, 0));

    // By default the world placement is kept, so the local values have to be worked out anew
    // against the other parent.
    child->SetParent(other);
    EXPECT_EQ(child->Parent(), other);
    EXPECT_EQ(parent->ChildCount(), 0u);
    ExpectNear(child->GetTransform().Position(), before.position);
    EXPECT_LT(Quaternion::Angle(child->GetTransform().Rotation(), before.rotation), 0.01f);

    const Vector3 local = child->GetTransform().LocalPosition();
    // With false the local values are kept instead. Without a parent local and world are the same,
    // so the object jumps to what was its local position.
    child->SetParent(nullptr, false);
    ExpectNear(child->GetTransform().Position(), local);
}

TEST_F(TransformTest, WorldValuesReadBeforeAParentChangesFollowTheChange) {
    Object* grandchild = Scene::CreateObject("grandchild", child);
    grandchild->GetTransform().SetLocalPosition({0, 0, 1});
    const Transform& g = grandchild->GetTransform();
    // The cases build on one another, since nothing is put back between them: the child has no
    // parent when the last one starts. Keep their order in mind when adding one.
    const struct {
        const char* change;
        void (*apply)(Object& parent, Object& child);
    } changes[] = {
        {"parent moved", [](Object& p, Object&) { p.GetTransform().SetLocalPosition({-3, 1, 4}); }},
        {"parent turned", [](Object& p, Object&) { p.GetTransform().SetLocalEulerAngles({0, -60, 0}); }},
        {"parent scaled", [](Object& p, Object&) { p.GetTransform().SetLocalScale({1, 1, 4}); }},
        {"parent moved again after it and the child alone were read",
         [](Object& p, Object& c) {
             // The first move puts all three out of date, and the reads then refresh only the
             // parent and the child. The second move must still reach the grandchild, which nobody
             // has read in between.
             p.GetTransform().SetLocalPosition({2, -1, 6});
             (void)p.GetTransform().Position();
             (void)c.GetTransform().Position();
             p.GetTransform().SetLocalPosition({-5, 3, 1});
         }},
        {"child given no parent", [](Object&, Object& c) { c.SetParent(nullptr, false); }},
        {"new parent moved after the grandchild was read under it",
         [](Object&, Object& c) {
             // Child(0) is the grandchild. Reading it under the new parent gives it fresh values,
             // which the move of that parent must make stale again.
             Object* other = Scene::CreateObject("other");
             c.SetParent(other, false);
             (void)c.Child(0)->GetTransform().Position();
             other->GetTransform().SetLocalPosition({5, -2, 0});
         }},
    };
    // The grandchild is read before each change so that it has values to go stale; a first read
    // after the change would prove nothing.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        (void)g.Position();
        (void)g.Rotation();
        (void)g.Yaw();
        c.apply(*parent, *child);
        const Transform& middle = child->GetTransform();
        // The expected place comes from one level up: the grandchild sits at (0, 0, 1) in the
        // child's space.
        ExpectNear(g.Position(), middle.TransformPoint({0, 0, 1}));
        EXPECT_LT(Quaternion::Angle(g.Rotation(), middle.Rotation() * g.LocalRotation()), 0.01f);
        const Vector3 forward = g.Forward();
        // Exact on purpose: the yaw has to be this very expression of the forward direction,
        // giving 0 toward +z and 90 toward +x.
        EXPECT_EQ(g.Yaw(), std::atan2(forward.x, forward.z) * Mathf::Rad2Deg);
    }
}

// Roots that only group objects are passed over, and what a child reads under them is bit for bit
// what the whole chain gives; once a root places something it counts again.
TEST_F(TransformTest, GroupingRootsAtTheOriginGiveTheWholeChainsValuesBitForBit) {
    // The chain from the top is top, group, parent, child, grandchild. Only the first two are
    // roots that may be passed over, as the fixture's parent places its children.
    Object* top = Scene::CreateObject("top");
    Object* group = Scene::CreateObject("group", top);
    parent->SetParent(group, false);
    Object* grandchild = Scene::CreateObject("grandchild", child);
    grandchild->GetTransform().SetLocalPosition({0.3f, -0.0f, 1.7f});
    // Straight below the roots, with zeros of minus sign that the chain makes plus.
    Object* direct = Scene::CreateObject("direct", group);
    // In float arithmetic -0 + 0 is +0, so a root at the origin changes the bits of such a
    // coordinate though not its value. Passing the root over must have the same effect.
    direct->GetTransform().SetLocalPosition({-0.0f, 1, -0.0f});
    // One level of the chain: scale, then turn, then move.
    const auto op = [](const Transform& t, const Vector3& p) {
        return t.LocalPosition() + t.LocalRotation() * Vector3::Scale(t.LocalScale(), p);
    };
    // The point through every level from `from` up.
    const auto wholeChain = [&](const Object* from, const Vector3& p) {
        Vector3 point = p;
        // From the inside out: the result at each level is a point in the space of the level
        // above, until no parent is left.
        for (const Object* o = from; o != nullptr; o = o->Parent()) point = op(o->GetTransform(), point);
        return point;
    };
    // Each case changes at most one root. A position of -0 compares equal to the origin but has
    // other bits, so it gets a case of its own.
    const struct {
        const char* roots;
        void (*apply)(Object& top, Object& group);
    } cases[] = {
        {"both at the origin", [](Object&, Object&) {}},
        {"top moved", [](Object& t, Object&) { t.GetTransform().SetLocalPosition({0.1f, 0, -2}); }},
        {"group turned", [](Object&, Object& g) { g.GetTransform().SetLocalEulerAngles({0, 33, 0}); }},
        {"group at minus zero", [](Object&, Object& g) { g.GetTransform().SetLocalPosition({-0.0f, 0, 0}); }},
        {"group scaled", [](Object&, Object& g) { g.GetTransform().SetLocalScale({1, 2, 1}); }},
    };
    const Vector3 points[] = {{0, 0, 0}, {-0.0f, 1e-3f, -0.0f}, {1, -2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roots);
        // Puts back everything a case may have changed; for the top that is its position alone.
        top->GetTransform().SetLocalPosition({});
        group->GetTransform().SetLocalPosition({});
        group->GetTransform().SetLocalRotation(Quaternion::identity());
        group->GetTransform().SetLocalScale(Vector3::one());
        (void)grandchild->GetTransform().Position();
        // The grandchild was just read while both roots placed nothing, so a root that now counts
        // has to find its way into values already worked out.
        c.apply(*top, *group);
        const Transform& g = grandchild->GetTransform();
        // A local position is already given in the parent's space, so the chain starts at the
        // child; points in the grandchild's own space start at the grandchild.
        EXPECT_TRUE(SameBits(g.Position(), wholeChain(child, g.LocalPosition())));
        const Transform& d = direct->GetTransform();
        EXPECT_TRUE(SameBits(d.Position(), wholeChain(group, d.LocalPosition())));
        for (const Vector3& p : points) EXPECT_TRUE(SameBits(g.TransformPoint(p), wholeChain(grandchild, p)));
        // The way back goes through other arithmetic, so it is only held to the tolerance.
        ExpectNear(g.InverseTransformPoint(wholeChain(grandchild, {1, -2, 5})), {1, -2, 5});
        // A root passed over for the objects below it must still convert points when asked itself.
        const Transform& roots = group->GetTransform();
        ExpectNear(roots.InverseTransformPoint(roots.TransformPoint({1, -2, 5})), {1, -2, 5});
    }
}

TEST_F(TransformTest, RotateInWorldOrLocalAxes) {
    Transform& t = Scene::CreateObject("t")->GetTransform();
    t.SetRotation(Quaternion::Euler(0, 0, 90));  // own right points up
    // The turn about z leaves forward at +z, and 90 degrees about the world's y takes +z to +x.
    t.Rotate({0, 90, 0}, Space::World);
    ExpectNear(t.Forward(), Vector3::right());
    t.SetRotation(Quaternion::Euler(0, 0, 90));
    // A turn of 90 about +x would take +z to -y; about -x, where its own up points, it takes +z to
    // +y.
    t.Rotate({0, 90, 0}, Space::Local);  // about its own up, which points left in the world
    ExpectNear(t.Forward(), Vector3::up());
    t.SetRotation(Quaternion::identity());
    t.Rotate(Vector3::up(), -90, Space::World);
    EXPECT_NEAR(t.Yaw(), -90.0f, 1e-3f);
}

TEST_F(TransformTest, RotateAroundAPointMovesAndTurns) {
    Transform& t = Scene::CreateObject("t")->GetTransform();
    t.SetPosition({5, 1, 0});
    // The offset from the point is (2, 1, 0). Turned by 90 about y it becomes (0, 1, -2), and
    // added to (3, 0, 0) that gives (3, 1, -2).
    t.RotateAround({3, 0, 0}, Vector3::up(), 90);
    ExpectNear(t.Position(), {3, 1, -2});
    ExpectNear(t.Forward(), Vector3::right());
}

TEST_F(TransformTest, LookAtFacesTheTargetKeepingUpright) {
    Transform& t = Scene::CreateObject("t")->GetTransform();
    t.SetPosition({1, 2, 3});
    // The target is (3, 0, 4) away, a distance of 5, so in the object's own space it lies at (0,
    // 0, 5).
    t.LookAt({4, 2, 7});
    ExpectNear(t.Forward(), Vector3(3, 0, 4).Normalized());
    ExpectNear(t.Up(), Vector3::up());
    ExpectNear(t.InverseTransformPoint({4, 2, 7}), {0, 0, 5});
    t.LookAt({1, 2, 3});  // its own position: no change
    ExpectNear(t.Forward(), Vector3(3, 0, 4).Normalized());
    // The target is straight above, along the usual up direction, which then cannot settle the
    // roll; another one is passed for that.
    t.LookAt({1, 12, 3}, Vector3::forward());
    ExpectNear(t.Forward(), Vector3::up());
}

TEST_F(TransformTest, TheChangeCountMovesWithEveryChangeOfPlacementOrParentAndWithNoReadOrTurnInPlace) {
    Transform& t = child->GetTransform();
    // The last case keeps the world placement while the parent goes, and the count has to move all
    // the same.
    const struct {
        const char* change;
        void (*make)(Object& parent, Object& child);
    } changes[] = {
        {"position", [](Object&, Object& c) { c.GetTransform().SetPosition({4, 5, 6}); }},
        {"local position", [](Object&, Object& c) { c.GetTransform().SetLocalPosition({0, 1, 0}); }},
        {"rotation", [](Object&, Object& c) { c.GetTransform().SetYaw(45); }},
        {"scale", [](Object&, Object& c) { c.GetTransform().SetLocalScale({2, 2, 2}); }},
        {"the parent's position", [](Object& p, Object&) { p.GetTransform().SetPosition({0, 0, 1}); }},
        {"another parent", [](Object&, Object& c) { c.SetParent(nullptr); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        (void)t.Position();
        // There is one count for all transforms. It is taken after a read, so that any catching up
        // left from the case before is over by then.
        const std::uint64_t before = Transform::ChangeCount();
        (void)t.Position();
        (void)t.Rotation();
        (void)t.Yaw();
        (void)t.InverseTransformPoint({1, 1, 1});
        EXPECT_EQ(Transform::ChangeCount(), before);
        change.make(*parent, *child);
        // Only a rise is asked for, as one change may move the count by more than one.
        EXPECT_GT(Transform::ChangeCount(), before);
    }
    // Turned to the rotation it has: nothing changes.
    Transform& root = Scene::CreateObject("root")->GetTransform();
    root.SetYaw(30);
    const std::uint64_t turned = Transform::ChangeCount();
    root.SetYaw(30);
    EXPECT_EQ(Transform::ChangeCount(), turned);
}

// A yaw set again after the parent turned, the object was turned some other way or it was given
// another parent gives bit for bit the rotation a first turn to that yaw gives.
TEST_F(TransformTest, AYawSetAgainGivesTheRotationOfAFirstTurnToIt) {
    Transform& t = child->GetTransform();
    Object* other = Scene::CreateObject("other");
    const struct {
        const char* between;
        void (*apply)(Object& parent, Object& child, Object& other);
    } cases[] = {
        {"nothing", [](Object&, Object&, Object&) {}},
        {"the parent turned", [](Object& p, Object&, Object&) { p.GetTransform().SetYaw(17); }},
        {"the object turned", [](Object&, Object& c, Object&) { c.GetTransform().SetLocalEulerAngles({5, 0, 0}); }},
        {"no parent", [](Object&, Object& c, Object&) { c.SetParent(nullptr, false); }},
        {"a turned parent", [](Object&, Object& c, Object& o) { c.SetParent(&o, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        // Puts back what earlier cases changed. The child's own rotation needs no reset, because
        // the SetYaw below replaces it.
        child->SetParent(parent, false);
        parent->GetTransform().SetYaw(40);
        other->GetTransform().SetYaw(-75);
        // With the parent at 40, a world yaw of 30 needs a local turn of -10. Once the parent is
        // at 17 it needs 13, and under the other parent at -75 it needs 105, so a local rotation
        // remembered from this call would be wrong.
        t.SetYaw(30);
        c.apply(*parent, *child, *other);
        t.SetYaw(30);
        // An object that never had its yaw set can carry nothing over. It has the child's current
        // parent, so local and world rotation must both match.
        Object* fresh = Scene::CreateObject("fresh", child->Parent());
        fresh->GetTransform().SetRotation(Quaternion::AngleAxis(30, Vector3::up()));
        EXPECT_TRUE(SameBits(t.LocalRotation(), fresh->GetTransform().LocalRotation()));
        EXPECT_TRUE(SameBits(t.Rotation(), fresh->GetTransform().Rotation()));
    }
}

}  // namespace
}  // namespace engine
