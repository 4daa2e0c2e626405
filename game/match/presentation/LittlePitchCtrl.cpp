/*
 * Each frame the pitch positions of both teams and the ball are scaled to the small map and
 * written to their markers. The two ratios are computed once on the first frame and must exist
 * before OnMap is used.
 */
#include "game/match/presentation/LittlePitchCtrl.h"

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

void LittlePitchCtrl::OnFirstFrame() {
    xRatio = UIpitchHalfXLength / pitchHalfZLength;
    yRatio = UIpitchHalfYLength / pitchHalfXLength;
}

engine::Vector3 LittlePitchCtrl::OnMap(const engine::Vector3& pitchPosition, float z) const {
    // The map lies turned by a quarter: pitch z runs across it, and pitch +x points down, hence
    // the minus.
    return {pitchPosition.z * xRatio, -pitchPosition.x * yRatio, z};
}

void LittlePitchCtrl::OnFrame() {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr) return;
    PlaceSide(blueTeamUI, pitch->GetBlueTeam()->GetMembers());
    PlaceSide(RedTeamUI, pitch->GetRedTeam()->GetMembers());
    if (BallUI && pitch->Ball()) BallUI->GetTransform().SetLocalPosition(OnMap(pitch->Ball()->GetPosition(), BallMarkerZ));
}

void LittlePitchCtrl::PlaceSide(const std::array<engine::Object*, MarkersPerSide>& markers,
                                const std::vector<MyPlayerBase*>& players) {
    for (size_t i = 0; i < markers.size(); ++i) {
        if (markers[i] == nullptr) continue;
        engine::Transform& marker = markers[i]->GetTransform();
        // Each marker keeps its own depth, so the drawing order set in the scene survives.
        const float ownZ = marker.LocalPosition().z;
        if (i < players.size()) {
            tempPosition = OnMap(players[i]->Pos(), ownZ);
        } else {
            // Markers beyond the number of players are parked out of view.
            tempPosition.x = OutOfViewX;
            tempPosition.z = ownZ;
        }
        marker.SetLocalPosition(tempPosition);
    }
}
