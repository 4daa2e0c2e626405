#pragma once
// The mini-map (radar) of the HUD: one marker per footballer of each side and one for the ball,
// placed each rendered frame in the mini-map's own units, the pitch's long axis along the map's
// x and its x axis, reversed, along the map's y, so that the near touchline is at the bottom.
// The sides' lists are read through the teams every frame: a replay puts back other records of
// the sides and a send-off shortens a list, and the map follows both. A side's markers beyond its
// list wait out of view.
//
// It is the root of the screen template "UIPrefab/LittlePitchRadax" (PresentationScene), which the
// HUD creator makes, shows and hides with the HUD by the radar setting. Made once the match is
// built, it places its markers after the footballers' frame callbacks have read where they stand.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class MyPlayerBase;
class SoccerBall;

namespace engine {
class Object;
}

class LittlePitchCtrl : public engine::Component {
public:
    static constexpr int MarkersPerSide = 11;
    // Where a marker without a footballer waits, in map units.
    static constexpr float OutOfViewX = -1000.0f;
    static constexpr float BallMarkerZ = 6.0f;

    float pitchHalfZLength = 52.55745f;
    float pitchHalfXLength = 34.06583f;
    float UIpitchHalfXLength = 2.5f;
    float UIpitchHalfYLength = 1.48f;
    float xRatio = 0.0f;
    float yRatio = 0.0f;
    // Set in the template.
    std::array<engine::Object*, MarkersPerSide> blueTeamUI{};
    std::array<engine::Object*, MarkersPerSide> RedTeamUI{};
    engine::Object* BallUI = nullptr;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlaceSide(const std::array<engine::Object*, MarkersPerSide>& markers, const std::vector<MyPlayerBase*>& players);
    // The map point of a pitch position, at the map depth z.
    engine::Vector3 OnMap(const engine::Vector3& pitchPosition, float z) const;

    engine::Vector3 tempPosition;
};
