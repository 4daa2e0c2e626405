// Shots across the goal mouth at keepers of three skills in the running match: the better keeper
// saves more, the faster shot is held less often, and every shot is dealt with in time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tests/game/behaviours/KeeperFixture.h"

namespace {

using engine::Vector3;

class GoalKeeperShotsTest : public KeeperTest {
protected:
    struct Tally {
        int shots = 0;
        int caught = 0;
        int pushed = 0;
        int Saved() const { return caught + pushed; }
    };

    // Shots from the edge of his area at targets spread along his goal line, low and rising; each
    // must be dealt with within 3 s (his touch, or a goal when the ball beats his dive), with his
    // position finite all along.
    Tally ShootAt(float skill, float speed) {
        Tally tally;
        const float fromX[] = {-8.0f, 0.0f, 8.0f};
        const float targetX[] = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f};
        const float rise[] = {0.0f, 3.0f};
        for (const float x0 : fromX) {
            for (const float x1 : targetX) {
                for (const float vy : rise) {
                    const std::string at = "skill " + std::to_string(skill) + ", " + std::to_string(speed) +
                                           " m/s from x " + std::to_string(x0) + " to " + std::to_string(x1) +
                                           ", rising " + std::to_string(vy);
                    OpenPlay();
                    Blue().SetGoalKeeperUnControlBall();
                    Record().m_pPlayerCapacity.GKPushBallProbability = skill;
                    events.clear();
                    const Vector3 from{x0, 0.1f, -36.0f};
                    Vector3 velocity = (Vector3{x1, 0.0f, kGoalLineZ} - from).Flat().Normalized() * speed;
                    velocity.y = vy;
                    Shoot(from, velocity);
                    Tell(MessageType::Msg_HasShoot);
                    bool finite = true;
                    const bool resolved = RunUntil(
                        [&] {
                            const Vector3 p = Keeper().Pos();
                            finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
                            return LastEvent("save") != nullptr || LastEvent("goal") != nullptr;
                        },
                        3.0f);
                    EXPECT_TRUE(finite) << at;
                    EXPECT_TRUE(resolved) << at;
                    ++tally.shots;
                    if (LastEvent("save") == nullptr) continue;
                    const std::string outcome = LastEvent("save")->Text("outcome");
                    tally.caught += outcome == "caught" ? 1 : 0;
                    tally.pushed += outcome == "pushed" ? 1 : 0;
                }
            }
        }
        return tally;
    }
};

TEST_F(GoalKeeperShotsTest, TheSaveRateRisesWithSkillAndTheCatchShareFallsWithSpeed) {
    const float skills[] = {0.1f, 0.5f, 0.9f};
    const float speeds[] = {15.0f, 22.0f, 30.0f};
    std::map<float, Tally> bySkill;
    std::map<float, Tally> bySpeed;
    for (const float skill : skills) {
        for (const float speed : speeds) {
            const Tally t = ShootAt(skill, speed);
            for (Tally* sum : {&bySkill[skill], &bySpeed[speed]}) {
                sum->shots += t.shots;
                sum->caught += t.caught;
                sum->pushed += t.pushed;
            }
        }
    }
    const auto rate = [](const Tally& t) { return static_cast<float>(t.Saved()) / static_cast<float>(t.shots); };
    const auto catchShare = [](const Tally& t) {
        return t.Saved() > 0 ? static_cast<float>(t.caught) / static_cast<float>(t.Saved()) : 0.0f;
    };
    EXPECT_LT(rate(bySkill[0.1f]), rate(bySkill[0.5f]));
    EXPECT_LT(rate(bySkill[0.5f]), rate(bySkill[0.9f]));
    EXPECT_GT(catchShare(bySpeed[15.0f]), catchShare(bySpeed[22.0f]));
    EXPECT_GT(catchShare(bySpeed[22.0f]), catchShare(bySpeed[30.0f]));
    // A dive parries every ball at 30 m/s: some of the fast shots are pushed away.
    EXPECT_GT(bySpeed[30.0f].pushed, 0);
}

}  // namespace
