/*
 * Checks how scenes replace one another: a direct load takes the old scene down before the new one
 * is built, objects marked as survivors carry over, and an asynchronous load lets the old scene
 * run on for some frames first. SetUp registers three scenes under names the tests load by; the
 * probes in two of them write their callbacks to the fixture's trace, which the tests compare as a
 * whole. Manager and Loader keep what the tests read in statics, since their objects can be gone
 * by the time it is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine::testing {
namespace {

// A stand-in for a single scene-surviving manager: the first becomes the instance and survives,
// any later one removes itself.
class Manager : public Component {
public:
    static inline Manager* instance = nullptr;

protected:
    void OnCreated() override {
        if (instance) {
            // Returns before the owner is marked, so the object of a duplicate gets no claim to
            // survive the next load.
            Scene::Destroy(this);
            return;
        }
        instance = this;
        SceneManager::MarkSurvivesSceneLoads(&Owner());
    }
    void OnDestroyed() override {
        // A duplicate that removes itself comes through here too; the comparison keeps it from
        // clearing the pointer to the first.
        if (instance == this) instance = nullptr;
    }
};

// Starts the asynchronous load of the menus at its first frame and polls it once per frame
// from a routine, as a loading screen does. What it sees outlives it.
class Loader : public Component {
public:
    static inline std::shared_ptr<const SceneLoad> load;
    static inline std::vector<float> progressSeen;

protected:
    void OnFirstFrame() override {
        load = SceneManager::LoadSceneAsync("TestMenus");
        StartDelayed(0.0f, TimeBase::Real, [this] { Poll(); });
    }

private:
    void Poll() {
        // Each delayed call runs once, so the poll starts the next one itself until the load is
        // done. When the scene switches, the waiting call goes with this component and 1.0 is
        // never noted.
        progressSeen.push_back(load->Progress());
        if (!load->IsDone()) StartDelayed(0.0f, TimeBase::Real, [this] { Poll(); });
    }
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Time::SetFixedStep(100.0f);
        // Statics last from one test to the next, so what an earlier test left is cleared here.
        Loader::load = nullptr;
        Loader::progressSeen.clear();
        SceneManager::Register("TestLaunch", [] { Scene::CreateObject("manager")->Add<Manager>(); });
        SceneManager::Register("TestLoading", [this] {
            Object* o = Scene::CreateObject("loading");
            o->Add<Loader>();
            o->Add<Probe>("loading", trace);
        });
        SceneManager::Register("TestMenus", [this] {
            // The hook is set after Add has returned, so it can only work because the creation
            // callback runs later; were it run inside Add, the flag would stay false.
            Scene::CreateObject("menus")->Add<Probe>("menus", trace)->onCreated = [this](Probe&) {
                loadingGoneWhenMenusCreated = Scene::Find("loading") == nullptr;
            };
        });
    }

    bool loadingGoneWhenMenusCreated = false;
};

TEST_F(SceneManagerTest, ALoadSwitchesScenesAndKeepsTheSurvivors) {
    ASSERT_TRUE(SceneManager::LoadScene("TestLaunch"));
    Object* manager = Scene::Find("manager");
    ASSERT_NE(Manager::instance, nullptr);

    ASSERT_TRUE(SceneManager::LoadScene("TestLoading"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestLoading");
    EXPECT_EQ(Scene::Find("manager"), manager);
    trace.clear();
    ASSERT_TRUE(SceneManager::LoadScene("TestMenus"));
    // The trace was cleared after the loading scene was built and no frame has run since, so it
    // holds the switch alone: old scene destroyed, then new one created.
    EXPECT_EQ(trace, (Trace{"loading.destroyed", "menus.created"}));
    EXPECT_TRUE(loadingGoneWhenMenusCreated);
    EXPECT_EQ(Scene::RootObjects(), (std::vector<Object*>{manager, Scene::Find("menus")}));
}

TEST_F(SceneManagerTest, ALaterDuplicateOfASurvivorRemovesItself) {
    SceneManager::LoadScene("TestLaunch");
    Manager* first = Manager::instance;
    // The survivor is still there when the builder runs again, so the second Manager finds the
    // instance taken.
    SceneManager::LoadScene("TestLaunch");
    EXPECT_EQ(Manager::instance, first);
    EXPECT_EQ(Scene::FindComponents<Manager>(), (std::vector<Manager*>{first}));
    // Survivors outlast scenes but not the loop: its end destroys the first Manager, which clears
    // the pointer.
    loop.reset();
    EXPECT_EQ(Manager::instance, nullptr);
}

TEST_F(SceneManagerTest, AnAsynchronousLoadKeepsTheOldSceneRunningUntilItSwitches) {
    SceneManager::LoadScene("TestLaunch");
    Object* manager = Scene::Find("manager");
    SceneManager::LoadScene("TestLoading");
    trace.clear();
    // One frame more than the load takes: the old scene gets three full frames, and the fourth
    // switches and already runs the first frame of the menus.
    for (int frame = 0; frame <= SceneManager::kAsyncLoadFrames; ++frame) loop->RunFrame();
    EXPECT_EQ(trace, (Trace{"loading.first", "loading.frame", "loading.after", "loading.draw",  //
                            "loading.frame", "loading.after", "loading.draw",                   //
                            "loading.frame", "loading.after", "loading.draw",                   //
                            "loading.destroyed", "menus.created", "menus.first", "menus.frame", "menus.after",
                            "menus.draw"}));
    // The loader's routine saw the progress rise while the old scene ran, and died with it.
    EXPECT_EQ(Loader::progressSeen, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f}));
    EXPECT_TRUE(Loader::load->IsDone());
    EXPECT_EQ(Loader::load->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestMenus");
    EXPECT_EQ(Scene::Find("manager"), manager);
}

TEST_F(SceneManagerTest, UnknownScenesAndDroppedLoadsAreReported) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    const auto dropped = SceneManager::LoadSceneAsync("TestMenus");
    SceneManager::LoadScene("TestLaunch");
    // Long enough for the waiting load to have switched, had the direct load not replaced it.
    loop->Run(SceneManager::kAsyncLoadFrames + 1);
    EXPECT_FALSE(dropped->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestLaunch");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "dropped"));
}

}  // namespace
}  // namespace engine::testing
