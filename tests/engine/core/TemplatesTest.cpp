/*
 * Checks that instantiating a template builds the whole object tree first and runs the creation
 * callbacks of its components afterwards. The two components make that order visible by looking up
 * parts, or building further instances, inside OnCreated. Other tests cover paths without a
 * builder, resolvers that serve paths nobody registered, and an instance that destroys itself
 * while being created.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// Looks up, when created, a part of the template that was built after it was added.
class FindsItsParts : public Component {
public:
    Object* hands = nullptr;
    Object* ball = nullptr;

protected:
    void OnCreated() override {
        hands = Owner().FindChild("Body/Hands");
        ball = Scene::Find("TestBall");
    }
};

// Builds further instances when created and uses them at once.
class BuildsTeams : public Component {
public:
    FindsItsParts* firstPlayer = nullptr;

protected:
    void OnCreated() override {
        // Instantiating from inside a creation callback has to finish the inner instance,
        // callbacks included, before it returns: its hands are read right below.
        Object* player = Templates::Instantiate("Test/Player", &Owner());
        firstPlayer = player->Get<FindsItsParts>();
        EXPECT_NE(firstPlayer->hands, nullptr);
    }
};

class TemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        Templates::Register("Test/Player", [](Object& root) {
            // Added before Body, Hands and the ball exist, so a callback run at once would find
            // neither part.
            root.Add<FindsItsParts>();
            Object* body = Scene::CreateObject("Body", &root);
            Scene::CreateObject("Hands", body);
            Scene::CreateObject("TestBall");
        });
        Templates::Register("Test/Pitch", [](Object& root) { root.Add<BuildsTeams>(); });
    }
    void TearDown() override {
        // Registrations outlast the scene and would reach later tests if they stayed.
        Templates::Unregister("Test/Player");
        Templates::Unregister("Test/Pitch");
        EngineTest::TearDown();
    }
};

TEST_F(TemplatesTest, CreatedCallbacksRunWhenTheWholeInstanceIsBuilt) {
    Object* parent = Scene::CreateObject("team");
    parent->GetTransform().SetPosition({5, 0, 0});
    Object* player = Templates::Instantiate("Test/Player", parent);
    ASSERT_NE(player, nullptr);
    // The instance is named after the last part of the path: "Test/Player" gives "Player".
    EXPECT_EQ(player->Name(), "Player");
    EXPECT_EQ(player->Parent(), parent);
    // The root has no offset of its own, so under a parent at (5, 0, 0) it stands at (5, 0, 0).
    EXPECT_EQ(player->GetTransform().Position(), Vector3(5, 0, 0));
    EXPECT_EQ(player->Get<FindsItsParts>()->hands, player->FindChild("Body/Hands"));
    EXPECT_NE(player->Get<FindsItsParts>()->ball, nullptr);

    Object* pitch = Templates::Instantiate("Test/Pitch");
    EXPECT_NE(pitch->Get<BuildsTeams>()->firstPlayer, nullptr);
}

TEST_F(TemplatesTest, AMissingPathGivesNullAndAWarning) {
    LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Prefab/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "template not found: Prefab/Nowhere"));
    EXPECT_FALSE(Templates::Exists("Prefab/Nowhere"));
}

TEST_F(TemplatesTest, ResolversServePathsThatAreNotRegistered) {
    int resolved = 0;
    const int id = Templates::AddResolver([&](std::string_view path) -> TemplateBuilder {
        // An empty builder means that this resolver does not serve the path.
        if (!path.starts_with("UIPrefab/")) return {};
        return [&](Object&) { ++resolved; };
    });
    EXPECT_NE(Templates::Instantiate("UIPrefab/UI_MainMenu"), nullptr);
    EXPECT_NE(Templates::Instantiate("Test/Player"), nullptr);  // registered paths come first
    // The counter rises when a resolved builder runs, so the one UI instance gives 1 and the
    // player adds nothing.
    EXPECT_EQ(resolved, 1);
    Templates::RemoveResolver(id);
    LogCapture log;
    // Serving the path once did not register it: without the resolver it is unknown again.
    EXPECT_EQ(Templates::Instantiate("UIPrefab/UI_MainMenu"), nullptr);
    EXPECT_EQ(resolved, 1);
}

TEST_F(TemplatesTest, AnInstanceDestroyedWhileBeingCreatedIsNotReturned) {
    class DestroysItsObject : public Component {
        void OnCreated() override { Scene::Destroy(&Owner()); }
    };
    Templates::Register("Test/Gone", [](Object& root) { root.Add<DestroysItsObject>(); });
    // The root is destroyed in its own creation callback, so the caller gets null instead of a
    // pointer to an object that is gone.
    EXPECT_EQ(Templates::Instantiate("Test/Gone"), nullptr);
    EXPECT_EQ(Scene::Find("Gone"), nullptr);
    Templates::Unregister("Test/Gone");
}

}  // namespace
}  // namespace engine::testing
