/*
 * Checks the object tree without a main loop: activity through parents, lookups by name, path and
 * component type, and the refusal of impossible settings. The scene is shared by all tests, so the
 * fixture empties it after each one. With no loop running, a test that needs the end of a frame
 * calls Scene::Reclaim itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Special derives from Marker so that the tests can show a lookup for a type also finding the
// types derived from it.
struct Marker : Component {};
struct Special : Marker {};
struct Other : Component {};

class ObjectTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::DestroyAll(); }
};

TEST_F(ObjectTest, ActiveInHierarchyNeedsEveryParentActive) {
    Object* a = Scene::CreateObject("a");
    Object* b = Scene::CreateObject("b", a);
    Object* c = Scene::CreateObject("c", b);
    b->SetActive(false);
    EXPECT_TRUE(a->IsActiveInHierarchy());
    EXPECT_FALSE(c->IsActiveInHierarchy());
    // ActiveSelf reports only the object's own flag, which a parent's change leaves alone.
    EXPECT_TRUE(c->ActiveSelf());
    b->SetActive(true);
    EXPECT_TRUE(c->IsActiveInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(c->IsActiveInHierarchy());
}

TEST_F(ObjectTest, ActivityFollowsMovesUnderInactiveParentsToTheDeepestChild) {
    Object* hidden = Scene::CreateObject("hidden");
    hidden->SetActive(false);
    Object* shown = Scene::CreateObject("shown");
    Object* made = Scene::CreateObject("made", hidden);
    Object* a = Scene::CreateObject("a", shown);
    Object* c = Scene::CreateObject("c", Scene::CreateObject("b", a));
    EXPECT_FALSE(made->IsActiveInHierarchy());
    EXPECT_TRUE(c->IsActiveInHierarchy());

    // Moving a carries b and c along, so activity has to be worked out again for the whole
    // subtree.
    a->SetParent(hidden);
    EXPECT_FALSE(c->IsActiveInHierarchy());
    c->SetActive(false);
    a->SetParent(shown);
    EXPECT_FALSE(c->IsActiveInHierarchy());  // its own flag still holds it back
    c->SetActive(true);
    EXPECT_TRUE(c->IsActiveInHierarchy());
    // c now hangs two levels below hidden, so it follows that object's flag through made.
    c->SetParent(made);
    EXPECT_FALSE(c->IsActiveInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(c->IsActiveInHierarchy());
    Scene::Destroy(made);
    // Destroying made takes its child with it. c can still be read because nothing has been
    // reclaimed yet, and it counts as inactive.
    EXPECT_FALSE(c->IsActiveInHierarchy());
}

TEST_F(ObjectTest, LookupByNamePathAndComponentType) {
    Object* screen = Scene::CreateObject("UI_MainMenu");
    Object* buttons = Scene::CreateObject("Buttons", screen);
    Object* back = Scene::CreateObject("bt_Back", buttons);
    Object* deep = Scene::CreateObject("label", back);
    buttons->SetActive(false);
    Special* special = deep->Add<Special>();
    Marker* marker = screen->Add<Marker>();
    screen->Add<Other>();

    EXPECT_EQ(screen->FindChild("Buttons/bt_Back"), back);
    EXPECT_EQ(screen->FindChild("Buttons/missing"), nullptr);
    // An empty path finds nothing; it does not mean the object itself.
    EXPECT_EQ(screen->FindChild(""), nullptr);
    EXPECT_EQ(screen->FindDescendant("label"), deep);
    EXPECT_EQ(Scene::Find("bt_Back"), back);  // inactive objects are found too
    EXPECT_EQ(Scene::Find("nobody"), nullptr);

    EXPECT_EQ(screen->Get<Marker>(), marker);
    // Asking for the base class returns every component on the object, here the Marker and the
    // Other.
    EXPECT_EQ(screen->GetAll<Component>().size(), 2u);
    EXPECT_EQ(back->GetInChildren<Special>(), special);
    // The search climbs three levels, past the inactive Buttons, to reach the screen.
    EXPECT_EQ(deep->GetInParent<Other>(), screen->Get<Other>());
    EXPECT_EQ(Scene::FindComponent<Special>(), special);
    // The order is that of creation, not of the tree: special was added first, though its object
    // lies deepest.
    EXPECT_EQ(Scene::FindComponents<Marker>(), (std::vector<Marker*>{special, marker}));
}

// A type's lookups keep up with the components added and destroyed after its first one, in
// creation order, across the end of the frame.
TEST_F(ObjectTest, ComponentLookupsByTypeFollowAddsAndDestroys) {
    Object* first = Scene::CreateObject("first");
    Marker* early = first->Add<Marker>();
    EXPECT_EQ(Scene::FindComponents<Marker>(), (std::vector<Marker*>{early}));
    Special* special = Scene::CreateObject("second")->Add<Special>();
    first->Add<Other>();
    Marker* late = first->Add<Marker>();
    // late comes after special even though it shares an object with early, so results are not
    // grouped by object.
    EXPECT_EQ(Scene::FindComponents<Marker>(), (std::vector<Marker*>{early, special, late}));
    Scene::Destroy(early);
    // A destroyed component drops out of lookups at once, before its memory is reclaimed.
    EXPECT_EQ(Scene::FindComponent<Marker>(), special);
    // Ends the life of early, which must not be used after this call.
    Scene::Reclaim();
    EXPECT_EQ(Scene::FindComponents<Marker>(), (std::vector<Marker*>{special, late}));
    // Destroying the object is enough to take its components out of the lookups.
    Scene::Destroy(&special->Owner());
    EXPECT_EQ(Scene::FindComponents<Special>(), std::vector<Special*>{});
    EXPECT_EQ(Scene::FindComponents<Other>().size(), 1u);
}

TEST_F(ObjectTest, ImpossibleParentsAndLayersAreRefused) {
    Object* a = Scene::CreateObject("a");
    Object* b = Scene::CreateObject("b", a);
    LogCapture log;
    // b is a child of a, so this would close a loop in which neither object has a root above it.
    a->SetParent(b);
    a->SetParent(a);
    a->SetLayer(32);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Layer(), 0);
    // One warning for each refused call: two parents and one layer.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    a->SetLayer(8);
    EXPECT_EQ(a->Layer(), 8);
}

}  // namespace
}  // namespace engine
