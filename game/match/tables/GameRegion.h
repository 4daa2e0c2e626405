#pragma once
// The pitch's compiled-in geometry, in metres with the centre spot as origin: x across the pitch, z
// along it from goal to goal, y up. Left and Right name the ends of the pitch (negative and positive
// z; the left end holds the goal of the side whose region is left), Top and Down its sides
// (negative and positive x). A ball spot has y = 0.1, a player's or referee's spot y = 0.

#include <array>
#include <cstddef>

#include "engine/core/Vector3.h"

namespace GameRegionTables {

// The same spots with z negated: the table of the other end.
template <std::size_t N>
constexpr std::array<engine::Vector3, N> MirroredInZ(const std::array<engine::Vector3, N>& spots) {
    std::array<engine::Vector3, N> mirrored{};
    for (std::size_t i = 0; i < N; ++i) mirrored[i] = {spots[i].x, spots[i].y, -spots[i].z};
    return mirrored;
}

// Row-major spots of a grid: entry i has the x of column i % columns and the z of row i / columns.
template <std::size_t Columns, std::size_t Rows>
constexpr std::array<engine::Vector3, Columns * Rows> SupportSpotGrid(const float (&columnX)[Columns],
                                                                      const float (&rowZ)[Rows]) {
    std::array<engine::Vector3, Columns * Rows> spots{};
    for (std::size_t i = 0; i < spots.size(); ++i) spots[i] = {columnX[i % Columns], 0.0f, rowZ[i / Columns]};
    return spots;
}

}  // namespace GameRegionTables

class GameRegion {
public:
    // The playing area: touchlines at x = +-34.06583, goal lines at z = +-52.55745. The ball-in-play test
    // widens it by ballOutXDis across and ballOutZDis along the pitch; a goal box runs goalZposDis
    // behind its goal line.
    static constexpr engine::Vector3 pitchLeftBottom{-34.06583f, 0.0f, -52.55745f};
    static constexpr engine::Vector3 pitchRightTop{34.06583f, 0.0f, 52.55745f};
    static constexpr float ballOutXDis = 0.17f;
    static constexpr float ballOutZDis = 0.11f;
    static constexpr float goalZposDis = 2.75f;

    // Penalty areas (big) and goal areas (small) at both ends.
    static constexpr engine::Vector3 rightBigExclusionAreaLeftBottom{-20.1f, 0.0f, 35.97899f};
    static constexpr engine::Vector3 rightBigExclusionAreaRightTop{20.1f, 0.0f, 52.55745f};
    static constexpr engine::Vector3 rightSmallExclusionAreaLeftBottom{-9.1f, 0.0f, 47.03016f};
    static constexpr engine::Vector3 rightSmallExclusionAreaRightTop{9.1f, 0.0f, 52.55745f};
    static constexpr engine::Vector3 leftBigExclusionAreaLeftBottom{-20.1f, 0.0f, -52.55745f};
    static constexpr engine::Vector3 leftBigExclusionAreaRightTop{20.1f, 0.0f, -35.97899f};
    static constexpr engine::Vector3 leftSmallExclusionAreaLeftBottom{-9.1f, 0.0f, -52.55745f};
    static constexpr engine::Vector3 leftSmallExclusionAreaRightTop{9.1f, 0.0f, -47.03016f};

    // Goal mouths: posts at x = +-goalXEdge, crossbar at goalYEdge; each goal faces into the pitch. The
    // defending reference points lie behind the middle of each goal line.
    static constexpr engine::Vector3 leftGoalKeeperPos{0.0f, 0.0f, -51.7f};
    static constexpr float goalXEdge = 3.68694f;
    static constexpr float goalYEdge = 2.440747f;
    static constexpr engine::Vector3 leftGoalFacing{0.0f, 0.0f, 1.0f};
    static constexpr engine::Vector3 leftGoalDefendRef{0.0f, 0.0f, -53.88928f};
    static constexpr engine::Vector3 rightGoalKeeperPos{2.075139f, 0.0f, 51.7f};
    static constexpr engine::Vector3 rightGoalLeftBottom{-3.68694f, 0.0f, 52.55745f};
    static constexpr engine::Vector3 rightGoalRightTop{3.68694f, 2.440747f, 52.55745f};
    static constexpr engine::Vector3 rightGoalFacing{0.0f, 0.0f, -1.0f};
    static constexpr engine::Vector3 rightGoalDefendRef{0.0f, 0.0f, 53.88928f};

    // Kick-off: the taker 0.2 m beyond the ball on +x, the team-mate who receives, the ball.
    static constexpr engine::Vector3 kickOffPos{1.894426f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kickOffReceivePos{-1.454343f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kickOffBallPos{1.694426f, 0.0f, 0.0f};

    // Goal kicks by end (Left, Right) and side (Top: -x, Down: +x): the ball spot and the keeper's
    // start spot behind it.
    static constexpr engine::Vector3 goalServeBallPosLeftTop{-8.133717f, 0.1f, -47.38398f};
    static constexpr engine::Vector3 goalServePlayerLeftTop_StartPos{-8.133717f, 0.0f, -50.79773f};
    static constexpr engine::Vector3 goalServeBallPosLeftDown{8.133717f, 0.1f, -47.38398f};
    static constexpr engine::Vector3 goalServePlayerLeftDown_StartPos{8.133717f, 0.0f, -50.79773f};
    static constexpr engine::Vector3 goalServeBallPosRightTop{-8.133717f, 0.1f, 47.38398f};
    static constexpr engine::Vector3 goalServePlayerRightTop_StartPos{-8.133717f, 0.0f, 50.79773f};
    static constexpr engine::Vector3 goalServeBallPosRightDown{8.133717f, 0.1f, 47.38398f};
    static constexpr engine::Vector3 goalServePlayerRightDown_StartPos{8.133717f, 0.0f, 50.79773f};
    static constexpr engine::Vector3 goalkeeperServeLeftTopPos{-9.755237f, 0.0f, -51.0f};
    static constexpr engine::Vector3 goalkeeperServeLeftDownPos{6.47f, 0.0f, -51.0f};
    static constexpr engine::Vector3 goalkeeperServeRightTopPos{-6.47f, 0.0f, 51.0f};
    static constexpr engine::Vector3 goalkeeperServeRightDownPos{9.755237f, 0.0f, 51.0f};

    // Corners: the ball spot in each corner and the taker's start spot for a left-footed (LPlayer) and a
    // right-footed (RPlayer) corner. The start spots are not mirror images of each other.
    static constexpr engine::Vector3 cornerServeBallPosLeftTop{-33.65798f, 0.1f, -51.88988f};
    static constexpr engine::Vector3 cornerServeLPlayerLeftTop_StartPos{-35.67019f, 0.0f, -52.04313f};
    static constexpr engine::Vector3 cornerServeRPlayerLeftTop_StartPos{-35.11165f, 0.0f, -52.18811f};
    static constexpr engine::Vector3 cornerServeBallPosLeftDown{33.65798f, 0.1f, -51.88988f};
    static constexpr engine::Vector3 cornerServeLPlayerLeftDown_StartPos{35.67019f, 0.0f, -52.04313f};
    static constexpr engine::Vector3 cornerServeRPlayerLeftDown_StartPos{35.11165f, 0.0f, -52.23593f};
    static constexpr engine::Vector3 cornerServeBallPosRightTop{-33.65798f, 0.1f, 51.88988f};
    static constexpr engine::Vector3 cornerServeLPlayerRightTop_StartPos{-35.51007f, 0.0f, 52.70814f};
    static constexpr engine::Vector3 cornerServeRPlayerRightTop_StartPos{-35.08198f, 0.0f, 52.27247f};
    static constexpr engine::Vector3 cornerServeBallPosRightDown{33.65798f, 0.1f, 51.88988f};
    static constexpr engine::Vector3 cornerServeLPlayerRightDown_StartPos{35.67469f, 0.0f, 52.11006f};
    static constexpr engine::Vector3 cornerServeRPlayerRightDown_StartPos{35.08198f, 0.0f, 52.27247f};

    // Penalties: the spot 11.05745 m from the goal line and the taker's start 1.5 m behind it.
    static constexpr engine::Vector3 penaltiesBallLeftPitchPostion{0.0f, 0.1f, -41.5f};
    static constexpr engine::Vector3 penaltiesPlayerLeftPitchPostion{0.0f, 0.0f, -40.0f};
    static constexpr engine::Vector3 penaltiesBallRightPitchPostion{0.0f, 0.1f, 41.5f};
    static constexpr engine::Vector3 penaltiesPlayerRightPitchPostion{0.0f, 0.0f, 40.0f};

    // Referees' start spots and rotations (Euler angles in degrees; only the heading y is used).
    static constexpr engine::Vector3 LeftTopRefereeStartPos{-35.0f, 0.0f, -31.0f};
    static constexpr engine::Vector3 LeftTopRefereeStartRot{0.0f, 90.0f, 0.0f};
    static constexpr engine::Vector3 RightDownRefereeStartPos{35.0f, 0.0f, 30.0f};
    static constexpr engine::Vector3 RightDownRefereeStartRot{0.0f, 270.0f, 0.0f};
    static constexpr engine::Vector3 MainRefereeStartPos{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 MainRefereeStartRot{0.0f, 0.0f, 0.0f};

    // |z| boundaries of the five ball zones seen from one side.
    static constexpr float WeRestrictedAndBackcourtEdge = 36.25999f;
    static constexpr float MidfielderAndBackcourtEdge = 12.2f;

    // Distance from the halfway line at which each source z line stands for a kick-off (0 keeper,
    // 1 back line, 2 defensive midfield and wing-backs, 3 midfield, 4 attacking midfield and
    // wingers, 5 forwards), on the side's own half.
    static constexpr std::array<float, 6> MiddleServeStandLinePosition{51.9f, 27.0f, 20.0f, 12.0f, 6.0f, 3.0f};

    // Lateral base positions: the |x| at which a playing position stands, and the shift applied when a
    // role resets its base position for attack or defence.
    static constexpr float centerBackStandEdge = 23.98562f;
    static constexpr float centerBackStandEdgeMiddle = 10.0f;
    static constexpr float midfielderStandEdge = 20.24376f;
    static constexpr float midfielderStandEdgeMiddle = 12.56948f;
    static constexpr float wingerStandEdge = 23.0f;
    static constexpr float wingerStandEdgeMiddle = 10.5f;
    static constexpr float standMiddle = 0.0f;
    static constexpr float XBaseBias = 1.5f;

    // Stand-area edges of the outfield roles.
    static constexpr float wingerEdgeExclusionAreaX = 15.5f;
    static constexpr float wingerEdgeXLength = 7.5f;
    static constexpr float wingerEdgeZMinPos = 20.63167f;
    static constexpr float wingerEdgeZMaxPos = 40.16099f;
    static constexpr float wingerEdgeZLengh = 19.52932f;
    static constexpr float defendClosedDis = 10.0f;
    static constexpr float defendFarDis = 15.0f;
    static constexpr float middleClosedDis = 15.0f;
    static constexpr float middleFarDis = 20.0f;
    static constexpr float attackClosedDis = 15.0f;
    static constexpr float attackFarDis = 20.0f;
    static constexpr float xMidfielderLeftEdge = -12.0f;
    static constexpr float xMidfielderRightEdge = 12.0f;
    static constexpr float CenterBackEdgeExclusionAreaX = 14.81101f;
    static constexpr float CenterBackEdgeXLength = centerBackStandEdge - CenterBackEdgeExclusionAreaX;
    static constexpr float CenterBackMiddleEdgeExclusionAreaX = 7.0f;
    static constexpr float CenterBackMiddleEdgeXLength = centerBackStandEdgeMiddle - CenterBackMiddleEdgeExclusionAreaX;
    static constexpr float CenterBackEdgeZMinPos = 15.0f;
    static constexpr float CenterBackEdgeZMaxPos = 35.0f;

    static constexpr float CenterbackEdgeZLengh = CenterBackEdgeZMaxPos - CenterBackEdgeZMinPos;

    // z boundaries of the thirds of the pitch (the ball's third is 1, 2 or 3).
    static constexpr float region1Left = -52.5f;
    static constexpr float region2Left = -16.5f;
    static constexpr float region3Left = 16.5f;
    static constexpr float region3Right = 52.5f;

    // Walk-on, by line-up slot (slot 0 the keeper): start spots outside the touchline, the first spot
    // the players walk to and the line-up spot where they stop. The two line-up tables are not exact
    // mirrors.
    static constexpr std::array<engine::Vector3, 11> leftPitchGameStartPos{{
        {38.05925f, 0.0f, -1.854522f},
        {37.13059f, 0.0f, -2.177232f},
        {36.13373f, 0.0f, -1.883448f},
        {35.10605f, 0.0f, -1.472829f},
        {34.13695f, 0.0f, -1.972077f},
        {33.08044f, 0.0f, -1.414978f},
        {32.04762f, 0.0f, -1.767024f},
        {30.87692f, 0.0f, -1.679014f},
        {29.31571f, 0.0f, -1.355994f},
        {28.00418f, 0.0f, -1.235804f},
        {26.71824f, 0.0f, -1.030546f},
    }};
    static constexpr std::array<engine::Vector3, 11> rightPitchGameStartPos{{
        {38.11257f, 0.0f, 3.179706f},
        {37.07352f, 0.0f, 2.674619f},
        {36.15149f, 0.0f, 3.179706f},
        {35.18406f, 0.0f, 3.352351f},
        {34.09527f, 0.0f, 2.900298f},
        {33.08193f, 0.0f, 2.20347f},
        {32.12704f, 0.0f, 2.647539f},
        {30.96225f, 0.0f, 1.903261f},
        {29.36982f, 0.0f, 2.60032f},
        {28.05061f, 0.0f, 2.459001f},
        {26.54845f, 0.0f, 2.740623f},
    }};
    static constexpr std::array<engine::Vector3, 11> leftPitchWalkToPos1{{
        {22.47283f, 0.0f, -1.426205f},
        {22.67283f, 0.0f, -2.448936f},
        {22.27283f, 0.0f, -2.754671f},
        {22.47283f, 0.0f, -2.554671f},
        {22.57283f, 0.0f, -2.254671f},
        {22.77283f, 0.0f, -2.854671f},
        {22.67283f, 0.0f, -2.454671f},
        {22.37283f, 0.0f, -2.254671f},
        {22.17283f, 0.0f, -2.354671f},
        {22.67283f, 0.0f, -2.754671f},
        {22.27283f, 0.0f, -2.454671f},
    }};

    static constexpr std::array<engine::Vector3, 11> rightPitchWalkToPos1 =
        GameRegionTables::MirroredInZ(leftPitchWalkToPos1);

    static constexpr std::array<engine::Vector3, 11> leftPitchWalkToPos2{{
        {22.47283f, 0.0f, -1.426205f},
        {22.67283f, 0.0f, -2.448936f},
        {22.27283f, 0.0f, -3.752797f},
        {22.47283f, 0.0f, -4.956385f},
        {22.57283f, 0.0f, -6.162244f},
        {22.67283f, 0.0f, -7.179942f},
        {22.67283f, 0.0f, -8.419021f},
        {22.57283f, 0.0f, -9.753065f},
        {22.47283f, 0.0f, -11.34161f},
        {22.67283f, 0.0f, -12.82027f},
        {22.57283f, 0.0f, -14.42371f},
    }};
    static constexpr std::array<engine::Vector3, 11> rightPitchWalkToPos2{{
        {22.47283f, 0.0f, 1.426205f},
        {22.67283f, 0.0f, 2.448936f},
        {22.57283f, 0.0f, 3.752797f},
        {22.47283f, 0.0f, 4.956385f},
        {22.57283f, 0.0f, 6.162244f},
        {22.77283f, 0.0f, 7.179942f},
        {22.67283f, 0.0f, 8.419021f},
        {22.57283f, 0.0f, 9.753065f},
        {22.67283f, 0.0f, 11.34161f},
        {22.57283f, 0.0f, 12.82027f},
        {22.47283f, 0.0f, 14.42371f},
    }};

    // A side's shape when its keeper is about to release the ball, by line-up slot.
    static constexpr std::array<engine::Vector3, 11> GoalServeLeftRegionAttackPosition{{
        {0.0f, 0.0f, -51.9f},
        {-23.3f, 0.0f, -6.305685f},
        {-7.2f, 0.0f, -11.575f},
        {7.1f, 0.0f, -11.72283f},
        {22.65366f, 0.0f, -6.305685f},
        {-14.61555f, 0.0f, 9.428988f},
        {-0.9746842f, 0.0f, 11.01331f},
        {15.30046f, 0.0f, 10.62771f},
        {-21.05509f, 0.0f, 16.89482f},
        {-2.227441f, 0.0f, 20.40071f},
        {17.03077f, 0.0f, 17.34486f},
    }};
    static constexpr std::array<engine::Vector3, 11> GoalServeRightRegionAttackPosition{{
        {0.0f, 0.0f, 51.9f},
        {23.05814f, 0.0f, 3.685427f},
        {10.53771f, 0.0f, 8.679966f},
        {-7.2f, 0.0f, 8.781694f},
        {-23.3f, 0.0f, 3.738344f},
        {19.90488f, 0.0f, -10.16742f},
        {-1.568198f, 0.0f, -9.171333f},
        {-15.48932f, 0.0f, -10.1074f},
        {17.2472f, 0.0f, -15.91847f},
        {0.4695492f, 0.0f, -19.22881f},
        {-19.12281f, 0.0f, -15.48569f},
    }};

    // Corners, by corner stand index: the taking side (10 spots, keeper first, taker left out) uses the
    // attack tables of its region, the other side (11 spots) the defend tables. Players start on the
    // _1_start spots and run to the _1_end spots. The right-region tables mirror the left in z.
    static constexpr std::array<engine::Vector3, 10> CornerServeLeftRegionAttackPosition_1_start{{
        {0.0f, 0.0f, -51.9f},
        {-9.088463f, 0.0f, 3.670151f},
        {7.975101f, 0.0f, 3.719242f},
        {-0.4538939f, 0.0f, 34.19293f},
        {-6.816199f, 0.0f, 36.28708f},
        {6.259981f, 0.0f, 36.0877f},
        {-13.91615f, 0.0f, 39.12275f},
        {4.058398f, 0.0f, 38.58311f},
        {-5.334719f, 0.0f, 45.3853f},
        {5.317224f, 0.0f, 43.34702f},
    }};
    static constexpr std::array<engine::Vector3, 10> CornerServeLeftRegionAttackPosition_1_end{{
        {0.0f, 0.0f, -51.9f},
        {-9.088463f, 0.0f, 3.670151f},
        {7.975101f, 0.0f, 3.719242f},
        {-0.4538939f, 0.0f, 34.19293f},
        {-5.410631f, 0.0f, 38.60561f},
        {2.273833f, 0.0f, 38.23587f},
        {-6.839798f, 0.0f, 42.16838f},
        {0.109355f, 0.0f, 42.32695f},
        {-4.343999f, 0.0f, 46.91796f},
        {3.043326f, 0.0f, 47.09077f},
    }};
    static constexpr std::array<engine::Vector3, 11> CornerServeLeftRegionDefendPosition_1_start{{
        {0.0f, 0.0f, -51.9f},
        {-3.40473f, 0.0f, -51.61338f},
        {3.687233f, 0.0f, -51.54431f},
        {-6.022709f, 0.0f, -47.08234f},
        {1.18506f, 0.0f, -50.02866f},
        {-16.39261f, 0.0f, -43.25535f},
        {9.201466f, 0.0f, -44.65746f},
        {-6.471832f, 0.0f, -38.90952f},
        {9.129381f, 0.0f, -26.79712f},
        {-2.63158f, 0.0f, -26.30643f},
        {-1.157709f, 0.0f, -8.911963f},
    }};
    static constexpr std::array<engine::Vector3, 11> CornerServeLeftRegionDefendPosition_1_end{{
        {0.0f, 0.0f, -51.9f},
        {-3.40473f, 0.0f, -51.61338f},
        {3.687233f, 0.0f, -51.54431f},
        {-2.391666f, 0.0f, -48.52624f},
        {2.049507f, 0.0f, -48.74844f},
        {-6.250038f, 0.0f, -44.27585f},
        {0.9276676f, 0.0f, -44.57615f},
        {-6.271476f, 0.0f, -40.08507f},
        {1.349082f, 0.0f, -40.06023f},
        {-0.2167377f, 0.0f, -37.31935f},
        {-1.157709f, 0.0f, -8.911963f},
    }};

    static constexpr std::array<engine::Vector3, 10> CornerServeRightRegionAttackPosition_1_start =
        GameRegionTables::MirroredInZ(CornerServeLeftRegionAttackPosition_1_start);
    static constexpr std::array<engine::Vector3, 10> CornerServeRightRegionAttackPosition_1_end =
        GameRegionTables::MirroredInZ(CornerServeLeftRegionAttackPosition_1_end);
    static constexpr std::array<engine::Vector3, 11> CornerServeRightRegionDefendPosition_1_start =
        GameRegionTables::MirroredInZ(CornerServeLeftRegionDefendPosition_1_start);
    static constexpr std::array<engine::Vector3, 11> CornerServeRightRegionDefendPosition_1_end =
        GameRegionTables::MirroredInZ(CornerServeLeftRegionDefendPosition_1_end);

    // Support spots per end: a grid of 11 rows of 8; entry i lies in row i / 8 and column i % 8. The
    // left-end grid is the right-end grid mirrored in z.
    static constexpr int SupportSpotEverySideNumber = 88;
    static constexpr std::array<engine::Vector3, SupportSpotEverySideNumber> rightSideSupportSpot =
        GameRegionTables::SupportSpotGrid({-26.6f, -18.6f, -11.2f, -3.8f, 26.6f, 18.6f, 11.2f, 3.8f},
                                          {45.6f, 38.4f, 34.8f, 31.2f, 27.5f, 23.8f, 20.4f, 16.6f, 9.5f, 2.8f, -1.0f});
    static constexpr std::array<engine::Vector3, SupportSpotEverySideNumber> leftSideSupportSpot =
        GameRegionTables::MirroredInZ(rightSideSupportSpot);
};
