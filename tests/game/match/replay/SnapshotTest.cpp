#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/presentation/MainCamera.h"
#include "tests/game/match/replay/ReplayFixture.h"

namespace {

using engine::Vector3;

class SnapshotTest : public ReplayTest {
protected:
    // The fingerprint without the recorded lists, which only grow.
    MatchFingerprint WithoutLists() const {
        MatchFingerprint f = Fingerprint();
        f.lengths = {};
        f.readPositions = {};
        return f;
    }
    static engine::Transform& CameraPose() { return MainCamera::GetInstance()->GetTransform(); }
};

// A snapshot is a plain value: restoring it puts the records, the bodies, the ball and the camera
// back as they were when it was taken and leaves it as it was, so that restoring it again, or
// twice in a row, gives the same match; the recorded lists are read on from their lengths then.
TEST_F(SnapshotTest, RestoringASnapshotPutsTheMatchBackAndLeavesTheSnapshotAsItWas) {
    ASSERT_TRUE(RunUntil([] {
        KickedOff();
        return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameMiddleReserve;
    }));
    RunFrames(20);
    const EachFrameData snapshot(*pitch);
    const MatchFingerprint taken = WithoutLists();
    const Vector3 cameraAt = CameraPose().Position();
    const float fieldOfView = MainCamera::GetInstance()->Camera()->FieldOfView();
    EXPECT_GT(snapshot.Bytes(), 10u * 1024u);
    EXPECT_LT(snapshot.Bytes(), 100u * 1024u);

    ASSERT_TRUE(PlayFromTheKickOff());
    ScriptGoal(false);
    ASSERT_TRUE(RunUntil([] { return MatchState::Current().pitch.pitchCurrentState == pitch_state::GameBallKickOut; }));
    CameraPose().SetPosition(cameraAt + Vector3{5.0f, 1.0f, 2.0f});
    MainCamera::GetInstance()->Camera()->SetFieldOfView(fieldOfView + 10.0f);
    ASSERT_FALSE(WithoutLists() == taken);

    for (const int restores : {1, 2}) {
        for (int i = 0; i < restores; ++i) snapshot.ResumeFrameData(*pitch);
        EXPECT_TRUE(WithoutLists() == taken) << restores;
        EXPECT_EQ(CameraPose().Position(), cameraAt);
        EXPECT_EQ(MainCamera::GetInstance()->Camera()->FieldOfView(), fieldOfView);
        const InputAndRandomInfo& lengths = snapshot.m_dInputAndRandomInfo;
        EXPECT_EQ(MatchState::Current().everyFrame.CurrentFrameNumber, lengths.InputCurrentIndex);
        EXPECT_EQ(MatchState::Current().range.randomFloatCurrentIndex, lengths.RandomFloatIndex);
        EXPECT_EQ(MatchState::Current().range.randomIntCurrentIndex, lengths.RandomIntIndex);
        RunFrames(30);
    }
    // The restored restart is taken again.
    EXPECT_TRUE(PlayFromTheKickOff());
}

// A body that was on the pitch when the snapshot was taken is back on it, whatever happened to
// him since (a footballer sent off in a replay that went another way).
TEST_F(SnapshotTest, RestoringPutsBackWhetherEachBodyIsOnThePitch) {
    ASSERT_TRUE(PlayFromTheKickOff());
    Player& footballer = *Red().GetMembers()[4]->Body();
    Player& mainReferee = *Match().m_pMainJuder;
    const EachFrameData snapshot(*pitch);
    footballer.Owner().SetActive(false);
    mainReferee.Owner().SetActive(true);
    snapshot.ResumeFrameData(*pitch);
    EXPECT_TRUE(footballer.Owner().ActiveSelf());
    EXPECT_FALSE(mainReferee.Owner().ActiveSelf());
}

}  // namespace
