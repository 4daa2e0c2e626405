#pragma once
// A side's working values of its attacking lines, a copyable value: the offset of each line from
// the anchor line of the arrangement last worked out (and which arrangement that was, so that no
// line is placed from another arrangement's offsets), the ratio of its last compression, and the
// bands (start z and length) inside which each carrier line kind compresses the lines toward its
// own goal (Back) or toward the opponents' (Front), for a side defending the left or the right
// half. The bands start at the penalty-area fronts and the fifth-line limits of the AI table, a
// whole number of normal line gaps apart.

#include "engine/core/Vector3.h"
#include "game/match/tables/ParamLoader.h"

struct AttackTempParam {
    float AttackLine1AddDistance = 0.0f;
    float AttackLine2AddDistance = 0.0f;
    float AttackLine3AddDistance = 0.0f;
    float AttackLine4AddDistance = 0.0f;
    float AttackLine5AddDistance = 0.0f;
    float CurrentCompressRadio = 0.0f;
    // The arrangement the offsets belong to: its anchor line (0 before any) and the direction of
    // the attack it was worked out for (+1 toward +z, -1 toward -z).
    int OffsetsAnchor = 0;
    float OffsetsSign = 0.0f;

    float LeftRearguardAttackBackStartPos = ParamLoader::AttackRightL1ZLimit;
    float LeftRearguardAttackBackLength = Gap;
    float LeftRearguardAttackFrontStartPos = ParamLoader::AttackRightL5ZLimit - 4.0f * Gap;
    float LeftRearguardAttackFrontLength = 30.0f;
    float RightRearguardAttackBackStartPos = ParamLoader::AttackLeftL1ZLimit;
    float RightRearguardAttackBackLength = Gap;
    float RightRearguardAttackFrontStartPos = ParamLoader::AttackLeftL5ZLimit + 4.0f * Gap;
    float RightRearguardAttackFrontLength = 30.0f;

    float LeftForwardAttackBackStartPos = ParamLoader::AttackRightL1ZLimit + 4.0f * Gap;
    float LeftForwardAttackBackLength = 30.0f;
    float LeftForwardAttackFrontStartPos = ParamLoader::AttackRightL5ZLimit;
    float LeftForwardAttackFrontLength = Gap;
    float RightForwardAttackBackStartPos = ParamLoader::AttackLeftL1ZLimit - 4.0f * Gap;
    float RightForwardAttackBackLength = 30.0f;
    float RightForwardAttackFrontStartPos = ParamLoader::AttackLeftL5ZLimit;
    float RightForwardAttackFrontLength = Gap;

    float LeftHalfbackAttackBackStartPos = ParamLoader::AttackRightL1ZLimit + 2.0f * Gap;
    float LeftHalfbackAttackBackLength = Gap;
    float LeftHalfbackAttackFrontStartPos = ParamLoader::AttackRightL5ZLimit - 2.0f * Gap;
    float LeftHalfbackAttackFrontLength = Gap;
    float RightHalfbackAttackBackStartPos = ParamLoader::AttackLeftL1ZLimit - 2.0f * Gap;
    float RightHalfbackAttackBackLength = Gap;
    float RightHalfbackAttackFrontStartPos = ParamLoader::AttackLeftL5ZLimit + 2.0f * Gap;
    float RightHalfbackAttackFrontLength = Gap;

    // Where the carrier stood when an arrangement was last laid out.
    engine::Vector3 DribblePosition;

private:
    static constexpr float Gap = ParamLoader::AttackNormalDistance;
};
