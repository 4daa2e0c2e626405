// Once a footballer's sub machine exists, his role states allocate nothing: telegrams change the
// role state and host the behaviours in the one sub machine, and the stand operations compute in
// place. This binary counts every allocation through its own operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/match/framework/Telegram.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "tests/game/roles/RoleFixture.h"

namespace {

std::atomic<long> allocations{0};

void* Allocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using M = MessageType;

// Telegrams through the role's own entry, each role state's step and the four stand operations,
// in the order a match might send them.
void Play(MyPlayerBase& player) {
    for (const MessageType msg : {M::Msg_Defending, M::Msg_Wait, M::Msg_Attacking, M::Msg_BeControlled,
                                  M::Msg_ReturnCommonState, M::Msg_Wait, M::Msg_GameOver, M::Msg_KickOut,
                                  M::Msg_HasOffside, M::Msg_HasShoot, M::Msg_GameDirectFreeKick,
                                  M::Msg_GoalServeRunToReceiveBall, M::Msg_Defending, M::Msg_Attacking}) {
        player.HandleMessage(Telegram(0.0f, 0, player.ID(), msg));
        player.Update();
    }
    player.SetDefendLeftStandPos();
    player.SetDefendRightStandPos();
    player.SetAttackLeftStandPos();
    player.SetAttackRightStandPos();
    player.ResetXBaseAndZBaseStandPos(false);
}

using RoleAllocationTest = RoleTest;

// The blue 4-3-3's left central midfielder and centre forward, whose bodies move as the match's
// bodies do.
TEST_F(RoleAllocationTest, TelegramsAndStandCallsAllocateNothingOnceTheSubMachineExists) {
    for (const PlayerRole role : {PlayerRole::left_center_midfielder, PlayerRole::center_forward}) {
        MyPlayerBase* player = nullptr;
        for (MyPlayerBase* member : pitch->GetBlueTeam()->GetMembers()) {
            if (member->Role() == role) player = member;
        }
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->m_dMyPlayerBaseData.m_pSubMathchine, nullptr);
        // The first round makes the shared states of the family and of the behaviours.
        Play(*player);
        const long before = allocations.load();
        Play(*player);
        EXPECT_EQ(allocations.load() - before, 0) << "role " << static_cast<int>(role);
    }
}

}  // namespace
