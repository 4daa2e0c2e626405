/*
 * Callers pick an arrow with SetCurrentState and write the angle; OnAfterFrame then turns the
 * active arrow and moves it round the controlled player. Show keeps currentArrowTrans on the
 * visible arrow, and currentRunState decides whether the frame work runs at all.
 */
#include "game/match/presentation/ArrowControl.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/Player.h"

void ArrowControl::OnFirstFrame() {
    // Only x and z are computed later, so both arrows use the first one's height.
    if (objectArrow1) currentArrowPos.y = objectArrow1->GetTransform().Position().y;
    if (SoccerPitch* pitch = SoccerPitch::GetInstance()) controlPlayer = pitch->m_dSoccerPitchData.m_pControlledPlayer;
}

void ArrowControl::SetCurrentState(ArrowShowState state) {
    if (state == arrowShowState) return;
    switch (state) {
        case ArrowShowState::ShowQuick:
            Show(objectArrow2, objectArrow1);
            break;
        case ArrowShowState::ShowSlow:
            Show(objectArrow1, objectArrow2);
            break;
        case ArrowShowState::ShowNull:
            for (engine::Object* arrow : {objectArrow1, objectArrow2})
                if (arrow) arrow->SetActive(false);
            currentRunState = CurrentRunState::ShowNull;
            break;
    }
    arrowShowState = state;
}

void ArrowControl::Show(engine::Object* shown, engine::Object* hidden) {
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
    // A missing arrow leaves null here, which makes OnAfterFrame do nothing.
    currentArrowTrans = shown ? &shown->GetTransform() : nullptr;
    currentRunState = CurrentRunState::ShowArrow;
}

void ArrowControl::OnAfterFrame() {
    if (currentRunState != CurrentRunState::ShowArrow || currentArrowTrans == nullptr) return;
    currentArrowTrans->SetEulerAngles({0.0f, angle, 180.0f});
    const Player* player = controlPlayer ? controlPlayer->ControlledPlayer() : nullptr;
    if (player) {
        // Angle 0 puts the arrow at +z; 90 degrees with a distance of 2 gives x + 2 and z
        // unchanged. Without a player the last position stays.
        const float radians = angle * engine::Mathf::Deg2Rad;
        const engine::Vector3 at = player->Pos();
        currentArrowPos.x = at.x + distance * std::sin(radians);
        currentArrowPos.z = at.z + distance * std::cos(radians);
    }
    currentArrowTrans->SetPosition(currentArrowPos);
}
