// The templates "Prefab/Player" and "Prefab/referee": their parts, the collider part, the clips
// moving the hands, head and foot to the ball at the moment of contact, the shadow and the dress.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshVisual.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationKindTable.h"
#include "game/player/AnimationName.h"
#include "game/player/AnimationPara.h"
#include "game/player/Player.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerDress.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerTemplates.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::Object;
using engine::Vector3;
using P = AnimationPara;
using T = animation_type;

// Bodies are built straight from their templates, without a match, and are posed by freezing a
// clip or by running a frame of the engine loop. Positions are compared in the body's own frame,
// so where a body stands does not affect the result.
class BodyModelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override { PlayerTemplates::Register(); }

    engine::physics::PhysicsModule physics;

    static Player& Make(const char* path) { return *engine::Templates::Instantiate(path)->Get<Player>(); }
    // InitPlayer takes the controller; before it the body's object holds it.
    static AnimationController& Animation(const Player& body) { return *body.Owner().Get<AnimationController>(); }
    // Poses the body as the kind's clip stands at `clipTime` and lets a frame place the nodes.
    void PoseAt(Player& body, T type, float clipTime) {
        // Freezing sets only the clip time; the nodes take up the pose in the frame that follows,
        // so without RunFrame the points would still be read from the previous pose.
        Animation(body).PlayAnimationWithNameWithStop(type, AnimationKindTable::Of(type).clip, clipTime);
        loop->RunFrame();
    }
    // Where a node is in the body's own frame.
    static Vector3 InBody(const Player& body, const Object* node) {
        // The inverse transform removes the body's place and turn, which makes the result
        // comparable with ball offsets given relative to the body.
        return body.GetTransform().InverseTransformPoint(node->GetTransform().Position());
    }
};

// The parts are compared by identity and not just for presence: looking a part up by its name must
// lead back to the very node the Player field holds.
TEST_F(BodyModelTest, AFootballerHasEveryNamedPartAndACollidingPartThatOnlyTheBallMeets) {
    Player& body = Make(PlayerTemplates::PlayerPath);
    for (const Object* part : {body.bodyBall, body.face, body.hair, body.jacket, body.number, body.shadow,
                               body.headLeftPoint, body.headRightPoint, body.leftHandCenter, body.rightHandCenter,
                               body.rightFootFrontPoint, body.headTransform, body.upBodyTransform}) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(body.Owner().FindDescendant(part->Name()), part);
    }
    // The ball carried on the body starts hidden, and a footballer's flag field stays null, so
    // code shared with referees has to allow for that.
    EXPECT_FALSE(body.bodyBall->ActiveSelf());
    EXPECT_EQ(body.refereeFlag, nullptr);
    EXPECT_EQ(Animation(body).player, &body);

    const Object* part = body.Owner().FindChild(PlayerModel::ColliderPartName);
    ASSERT_NE(part, nullptr);
    const auto* collider = part->Get<engine::physics::PhysicsCollider>();
    ASSERT_NE(collider, nullptr);
    // The filter is one-sided: it accepts the ball's filter and refuses that of other bodies.
    // Myself leads from the collider part back to the Player that was hit.
    EXPECT_TRUE(collider->Filter().Accepts(PlayerCollider::BallFilter));
    EXPECT_FALSE(collider->Filter().Accepts(PlayerCollider::BodyFilter));
    EXPECT_EQ(part->Get<PlayerCollider>()->Myself, &body);
}

// Colliders are searched for in the whole body, so a referee can be touched by neither the ball
// nor a player through any of his parts.
TEST_F(BodyModelTest, ARefereeHasAFlagAndTwoCardsAndNoCollidingPart) {
    Player& referee = Make(PlayerTemplates::RefereePath);
    for (const Object* tool : {referee.refereeFlag, referee.refereeCardYellow, referee.refereeCardRed}) {
        ASSERT_NE(tool, nullptr);
        // Unlike the footballer's bodyBall, the flag and both cards are active straight after
        // instantiation.
        EXPECT_TRUE(tool->ActiveSelf());
    }
    EXPECT_EQ(referee.Owner().GetInChildren<PlayerCollider>(), nullptr);
    EXPECT_EQ(referee.Owner().GetInChildren<engine::physics::PhysicsCollider>(), nullptr);
    EXPECT_TRUE(referee.Owner().Get<engine::animation::AnimationComponent>()->Clips().HasClip("Referee_TakeCard"));
}

// Each clip is frozen at its moment of contact and the touching node is measured against the ball
// offset that the timing table gives for it. A change to a clip, a reach time or an offset alone
// breaks the match.
TEST_F(BodyModelTest, AtTheMomentOfContactTheClipsBringHandsHeadAndFootToTheBall) {
    // With `hands` set both hand centres are measured and `point` stays null; otherwise `point`
    // names the one Player node to measure and must not be null.
    struct Contact {
        T type;
        float clipTime;
        Vector3 ball;
        bool hands;
        Object* Player::*point;
    };
    // Reach times are in played seconds, while a pose needs clip time, so they are multiplied by
    // the play speed: a reach of 0.2 s at a speed of 2 would be clip time 0.4. Rows without a
    // factor use the reach time as clip time directly.
    const Contact contacts[] = {
        {T::GK_FacingCatchingBall, P::GK_FacingCatchingBallReachTime * P::GK_FacingCatchingBallSpeed,
         P::GK_FacingCatchingBallOffset, true, nullptr},
        {T::GK_PushLeftDownBall, P::GK_PushLeftDownReachTime * P::GK_PushLeftDownSpeed, P::GK_PushLeftDownBallOffset,
         true, nullptr},
        {T::GK_PushRightUpBall, P::GK_PushRightUpReachTime * P::GK_PushRightUpSpeed, P::GK_PushRightUpBallOffset, true,
         nullptr},
        {T::GK_FacingPickUpLowBall, P::GK_FacingPickUpLowBallReachTime * P::GK_FacingPickUpLowBallSpeed,
         P::GK_FacingPickUpLowBallOffset, true, nullptr},
        {T::GK_FacingPushHighBall, P::GK_FacingPushHighBallReachTime * P::GK_FacingPushHighBallSpeed,
         P::GK_FacingPushHighBallOffset, true, nullptr},
        {T::GK_ThrowBallHigh, P::GK_ThrowBallHighReachTime, P::GK_ThrowBallHighOffset, false, &Player::rightHandCenter},
        {T::HeadKick_touQiuLeft, P::TouQiuLeftReachTime, P::TouQiuLeftBallOffset, false, &Player::headLeftPoint},
        {T::HeadKick_touQiuRight, P::TouQiuRightReachTime, P::TouQiuRightBallOffset, false, &Player::headRightPoint},
        {T::Shoot_Idle, P::IdleShootReachTime * P::IdleShootPlaySpeed, P::IdleShootBallOffset, false,
         &Player::rightFootFrontPoint},
        {T::Serve_cornerBall_R, P::CornerBallRReachTime, P::CornerBallROffset, false, &Player::rightFootFrontPoint},
    };
    Player& keeper = Make(PlayerTemplates::PlayerPath);
    // The odd place and turn are deliberate input: a point left in world coordinates would miss
    // its offset by metres.
    keeper.SetPosition({3.0f, 0.0f, -40.0f});
    keeper.SetRotation(130.0f);
    // This must be read before the first pose, since every later pose moves the head.
    const float restHead = InBody(keeper, keeper.headLeftPoint).y;
    for (const Contact& contact : contacts) {
        PoseAt(keeper, contact.type, contact.clipTime);
        const char* clip = AnimationKindTable::Of(contact.type).clip;
        if (contact.hands) {
            // The hands hold the ball from two sides, so each may be up to 0.1 away from its
            // centre; a single touching point gets only 0.01.
            EXPECT_LT(Vector3::Distance(InBody(keeper, keeper.leftHandCenter), contact.ball), 0.1f) << clip;
            EXPECT_LT(Vector3::Distance(InBody(keeper, keeper.rightHandCenter), contact.ball), 0.1f) << clip;
        } else {
            EXPECT_LT(Vector3::Distance(InBody(keeper, keeper.*contact.point), contact.ball), 0.01f) << clip;
        }
    }
    // The frontal header is checked by height alone: headTransform must stand more than 0.3 above
    // the resting height taken from headLeftPoint.
    PoseAt(keeper, T::HeadKick_touQiuFace, P::TouQiuFaceReachTime);
    EXPECT_GT(InBody(keeper, keeper.headTransform).y, restHead + 0.3f);
}

// In every frame that anybody looks at the shadow keeps under the upper body as a clip sways it;
// in a run that nobody looks at it is left where it hangs.
TEST_F(BodyModelTest, TheShadowStaysOnTheGroundUnderTheUpperBodyInTheFramesThatAreSeen) {
    Player& body = Make(PlayerTemplates::PlayerPath);
    body.SetPosition({4.0f, 0.0f, -7.0f});
    // The clip is played on the clip player directly because only the sideways sway is needed, not
    // a kind recorded by the controller.
    body.Owner().Get<engine::animation::AnimationComponent>()->Clips().Play(AnimationName::Run_Idle_MoveLeftAndRight);
    // The unseen frame comes first, so the shadow must stay put while the body already sways, and
    // then catch up in a single seen frame.
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        backend->SetFramesSeen(seen);
        const Vector3 before = body.shadow->GetTransform().Position();
        loop->RunFrame();
        const Vector3 shadow = body.shadow->GetTransform().Position();
        // NodePosition gives the swayed position even in the unseen frame, where the shadow itself
        // was not moved.
        const Vector3 upBody = body.NodePosition(*body.upBodyTransform);
        // The body stands at x = 4, so this proves that the sway is large enough to tell a
        // following shadow from one fixed under the body's origin.
        ASSERT_GT(std::fabs(upBody.x - 4.0f), 0.05f);
        if (seen) {
            EXPECT_FLOAT_EQ(shadow.x, upBody.x);
            EXPECT_FLOAT_EQ(shadow.z, upBody.z);
            EXPECT_FLOAT_EQ(shadow.y, 0.008f);
        } else {
            EXPECT_EQ(shadow, before);
        }
    }
}

// Slot 0 wears the goalkeeper's jacket of its side, and other slots the team's. The slot also
// picks face and hair, so slot 3 gets face3 and hair3.
TEST_F(BodyModelTest, TheDressFollowsTheSideAndSlotAndTheBackNumberPicksItsAtlasCell) {
    Player& keeper = Make(PlayerTemplates::PlayerPath);
    Player& winger = Make(PlayerTemplates::PlayerPath);
    PlayerDress::Dress(keeper, team_color::blue, 0, "");
    PlayerDress::Dress(winger, team_color::red, 3, "");
    // The lambda returns the material by value, so a result is a snapshot: it has to be called
    // again after each change to the number.
    const auto material = [](const Object* part) { return part->Get<engine::MeshVisual>()->GetMaterial(); };
    EXPECT_EQ(material(keeper.jacket).path, "Materials/CloseBlueTeamGK");
    EXPECT_NE(material(keeper.jacket).mainTexture, nullptr);
    EXPECT_EQ(material(winger.jacket).path, "Materials/CloseRedTeam");
    EXPECT_EQ(material(winger.face).path, "Materials/FaceRedTeam/face3");
    EXPECT_EQ(material(winger.hair).path, "Materials/hair/hair3");

    struct Cell {
        int number;
        float x;
        float y;
    };
    // The atlas has 5 columns and 6 rows, counted from the top left, while the offset's y grows
    // upwards. Number 29 is column 4 of row 5, giving 0.8 and 0; number 30 wraps round to column 0
    // of row 0, giving 0 and 5/6.
    for (const Cell& cell : {Cell{1, 0.2f, 5.0f / 6.0f}, Cell{29, 0.8f, 0.0f}, Cell{30, 0.0f, 5.0f / 6.0f}}) {
        PlayerDress::ShowBackNumber(winger, team_color::red, cell.number);
        const engine::Material& number = material(winger.number);
        EXPECT_NEAR(number.textureOffset.x, cell.x, 1e-6f) << cell.number;
        EXPECT_NEAR(number.textureOffset.y, cell.y, 1e-6f) << cell.number;
        EXPECT_EQ(number.textureScale, (engine::Vector2{0.2f, 0.17f}));
        EXPECT_NE(number.mainTexture, nullptr);
    }
    EXPECT_TRUE(winger.number->ActiveSelf());

    engine::LogCapture log;
    // A side has slots 0 to 10, so 11 is the first without a look; it is answered with a warning,
    // not a failure.
    PlayerDress::Dress(winger, team_color::red, 11, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no look for slot 11"));
}

}  // namespace
