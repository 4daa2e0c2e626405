#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/match/framework/EntityManager.h"
#include "tests/game/match/framework/RecordingEntity.h"

namespace {

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override { registry->ClearAllEntity(); }
    void TearDown() override { registry->ClearAllEntity(); }

    EntityManager* registry = EntityManager::GetInstance();
    std::vector<Delivery> journal;
};

TEST_F(EntityTest, IdsAreConsecutiveAndKeepCountingAfterTheRegistryIsCleared) {
    RecordingEntity a(journal), b(journal);
    EXPECT_EQ(b.ID(), a.ID() + 1);
    EXPECT_EQ(registry->GetAllEntity(), (std::vector<MyBaseGameEntity*>{&a, &b}));

    registry->ClearAllEntity();
    EXPECT_EQ(registry->GetEntityFromID(a.ID()), nullptr);
    RecordingEntity c(journal);
    EXPECT_EQ(c.ID(), b.ID() + 1);
    EXPECT_EQ(registry->GetAllEntity(), (std::vector<MyBaseGameEntity*>{&c}));
}

TEST_F(EntityTest, ADestroyedEntityLeavesTheRegistry) {
    RecordingEntity kept(journal);
    int goneId = -1;
    {
        RecordingEntity gone(journal);
        goneId = gone.ID();
        EXPECT_EQ(registry->GetEntityFromID(goneId), &gone);
    }
    EXPECT_EQ(registry->GetEntityFromID(goneId), nullptr);
    EXPECT_EQ(registry->GetAllEntity(), (std::vector<MyBaseGameEntity*>{&kept}));
}

TEST_F(EntityTest, ExplicitIdsAndDuplicates) {
    // An id at or above the counter is taken, and the counter grows by one only.
    const int next = MyBaseGameEntity::GetNextValidID();
    MyBaseGameEntity ahead(next + 5);
    EXPECT_EQ(ahead.ID(), next + 5);
    EXPECT_EQ(MyBaseGameEntity::GetNextValidID(), next + 1);

    // An id below the counter is refused: both entities keep -1, and the registry keeps the first.
    engine::LogCapture log;
    MyBaseGameEntity first(0), second(0);
    EXPECT_EQ(first.ID(), -1);
    EXPECT_EQ(second.ID(), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "already registered"));
    EXPECT_EQ(registry->GetEntityFromID(-1), &first);

    // Removing the refused duplicate leaves the registered entity alone.
    registry->RemoveEntity(&second);
    registry->RemoveEntity(nullptr);
    EXPECT_EQ(registry->GetEntityFromID(-1), &first);
}

}  // namespace
