// The carrier's path search: the grid's cells, the force stamps, the aim, the search itself and how
// the side hands the way to its path follower.
#include "game/team/ForcesFigureAssist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/framework/Goal.h"
#include "game/team/SupportSpotCalculator.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;
using F = ForcesFigureAssist;

// The middle of a cell. Cells are 2.5 wide and the grid starts at x = -35, z = -55, so (22, 14)
// gives x = -35 + 14.5 * 2.5 = 1.25 and z = 1.25. A cell outside the grid fails the calling test.
Vector3 Centre(int row, int col) {
    Vector3 at;
    EXPECT_TRUE(F::GetPositionFromIndex(row, col, at));
    return at;
}

class ForcesFigureAssistTest : public TeamTest {
protected:
    // Everyone off the grid, so that only the footballers placed afterwards stamp it.
    void ClearThePitch() {
        // z = 500 lies far beyond the last row, which ends at 55, so these players leave no force.
        PlaceAll(red, {0.0f, 0.0f, 500.0f});
        PlaceAll(blue, {0.0f, 0.0f, 500.0f});
    }
    static void ExpectNeighbours(const Vector3& a, const Vector3& b) {
        int ra = 0, ca = 0, rb = 0, cb = 0;
        ASSERT_TRUE(F::GetIndexFromPosition(a, ra, ca));
        ASSERT_TRUE(F::GetIndexFromPosition(b, rb, cb));
        EXPECT_LE(std::abs(ra - rb), 1);
        EXPECT_LE(std::abs(ca - cb), 1);
        EXPECT_FALSE(ra == rb && ca == cb);
    }
};

// The search as plainly written: the open and closed lists scanned for membership, the first of the
// smallest F taken, the last open entry moved into the taken one's place. The way it traces back.
std::vector<Vector3> PlainSearch(const std::array<int, F::CellCount>& forces, int startRow, int startCol,
                                 int targetRow, int targetCol) {
    const auto cell = [](int row, int col) { return static_cast<size_t>(row * F::Col + col); };
    // Ten per row and column. A diagonal step costs 14 but can lower this by 20, so the estimate
    // can be too high and the way found need not be the cheapest. The result therefore depends on
    // the order in which cells are taken, and that order has to be matched exactly.
    const auto h = [&](int row, int col) { return 10 * (std::abs(row - targetRow) + std::abs(col - targetCol)); };
    std::vector<int> g(F::CellCount), f(F::CellCount), parent(F::CellCount);
    std::vector<std::pair<int, int>> open{{startRow, startCol}}, closed;
    // The start names itself as parent, which is how the trace back knows where to stop. Row and
    // column share one number: 22 and 14 give 22014, split again by / 1000 and % 1000.
    parent[cell(startRow, startCol)] = startRow * 1000 + startCol;
    f[cell(startRow, startCol)] = h(startRow, startCol);
    const auto in = [](const std::vector<std::pair<int, int>>& list, int row, int col) {
        return std::find(list.begin(), list.end(), std::pair{row, col}) != list.end();
    };
    while (!open.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            if (f[cell(open[i].first, open[i].second)] < f[cell(open[best].first, open[best].second)]) best = i;
        }
        // Copied by value, because the next line overwrites this entry.
        const auto [row, col] = open[best];
        // Moving the last entry into the gap changes the list's order, and so which of two equal f
        // values wins later. Erasing in place could give other ways.
        open[best] = open.back();
        open.pop_back();
        closed.push_back({row, col});
        // The target ends the search when it is taken from the open list, not when it is first
        // seen, so a cheaper parent can still replace its first one.
        if (row == targetRow && col == targetCol) break;
        for (int i = row - 1; i <= row + 1; ++i) {
            for (int j = col - 1; j <= col + 1; ++j) {
                // Border cells are never opened, leaving rows 1 to 42 and columns 1 to 26. The
                // start is put in the list directly and may lie on the border. The cell being
                // expanded is already closed, so it skips itself.
                if (i <= 0 || i >= F::Row - 1 || j <= 0 || j >= F::Col - 1 || in(closed, i, j)) continue;
                // The force of the cell stepped into is added to the step: a diagonal step into a
                // cell with force 40 costs 14 + 40 = 54 on top of g.
                const int cost = (i != row && j != col ? 14 : 10) + g[cell(row, col)] + forces[cell(i, j)];
                const bool opened = in(open, i, j);
                if (opened && cost >= g[cell(i, j)]) continue;
                if (!opened) open.push_back({i, j});
                g[cell(i, j)] = cost;
                parent[cell(i, j)] = row * 1000 + col;
                f[cell(i, j)] = cost + h(i, j);
            }
        }
    }
    std::vector<Vector3> way;
    int row = targetRow, col = targetCol;
    while (parent[cell(row, col)] != row * 1000 + col) {
        way.insert(way.begin(), Centre(row, col));
        const int from = parent[cell(row, col)];
        row = from / 1000;
        col = from % 1000;
    }
    // The first step is dropped too, so the way begins at the second. From (20, 14) to (42, 14)
    // there are 22 steps and 21 points. With the start in the target cell the way is already
    // empty, and there is nothing to erase.
    if (!way.empty()) way.erase(way.begin());
    return way;
}

TEST_F(ForcesFigureAssistTest, PositionsFloorIntoFortyFourRowsOfTwentyEightCellsAndCellsOutsideAreRefused) {
    EXPECT_EQ(F::Row, 44);
    EXPECT_EQ(F::Col, 28);
    struct Case {
        Vector3 at;
        int row, col;
        bool inside;
    };
    // Each index is the floor of the offset from the grid's corner over 2.5: x = -1 gives 34 / 2.5
    // = 13.6, so 13. At x = -35.1 it is -0.04, which floors to -1, where cutting off the fraction
    // would give 0 and let the point in. The far edges 35 and 55 are already outside, and NaN is
    // refused with -1.
    for (const Case c : {Case{{-1.0f, 0, 0}, 22, 13, true}, Case{{1.0f, 0, 0}, 22, 14, true},
                         Case{{0, 0, -0.1f}, 21, 14, true}, Case{{-34.06583f, 0, -52.55745f}, 0, 0, true},
                         Case{{34.06583f, 0, 52.55745f}, 43, 27, true}, Case{{0, 0, 55.0f}, 44, 14, false},
                         Case{{-35.1f, 0, 0}, 22, -1, false}, Case{{35.0f, 0, 0}, 22, 28, false},
                         Case{{std::nanf(""), 0, 0}, 22, -1, false}}) {
        int row = 0, col = 0;
        EXPECT_EQ(F::GetIndexFromPosition(c.at, row, col), c.inside) << c.at.x << " " << c.at.z;
        // The indices are written even when the point is refused, so a caller must go by the
        // return value.
        EXPECT_EQ(row, c.row) << c.at.x << " " << c.at.z;
        EXPECT_EQ(col, c.col) << c.at.x << " " << c.at.z;
    }
    EXPECT_EQ(Centre(0, 0), (Vector3{-33.75f, 0, -53.75f}));
    EXPECT_EQ(Centre(43, 27), (Vector3{33.75f, 0, 53.75f}));
    Vector3 untouched{7, 7, 7};
    for (const auto& [row, col] : {std::pair{44, 0}, std::pair{-1, 0}, std::pair{0, 28}, std::pair{0, -1}}) {
        EXPECT_FALSE(F::GetPositionFromIndex(row, col, untouched));
    }
    EXPECT_EQ(untouched, (Vector3{7, 7, 7}));
}

TEST_F(ForcesFigureAssistTest, OpponentsStampEightyFortyTenFiveOneAndTeamMatesTwentyFiveOne) {
    ClearThePitch();
    F grid;
    Place(Of(red, 3), Centre(10, 10));
    Place(Of(red, 4), Centre(10, 10));  // forces add up
    Place(Of(blue, 3), Centre(30, 20));
    Place(Of(blue, 0), Centre(0, 0));  // a keeper in the corner stamps what lies on the grid
    grid.UpdateForcesFigure(red, blue);
    // Two opponents share the cell, so each value is twice one stamp of 80, 40, 10, 5 and 1.
    const int opponent[] = {160, 80, 20, 10, 2, 0};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(grid.ForceAt(10 + k, 10), opponent[k]) << "ring " << k;
        // A cell k rows and k columns away counts as ring k, so the rings are squares: distance is
        // the larger of the two differences.
        EXPECT_EQ(grid.ForceAt(10 - k, 10 + k), opponent[k]) << "ring " << k;
        EXPECT_EQ(grid.ForceAt(10 + k / 2, 10 - k), opponent[k]) << "ring " << k;
    }
    const int mate[] = {20, 5, 1, 0};
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(grid.ForceAt(30 - k, 20 - k), mate[k]) << "ring " << k;
        EXPECT_EQ(grid.ForceAt(30 + k, 20), mate[k]) << "ring " << k;
    }
    EXPECT_EQ(grid.ForceAt(0, 0), 20);
    EXPECT_EQ(grid.ForceAt(1, 1), 5);
    EXPECT_EQ(grid.ForceAt(0, 2), 1);
    // Rebuilt from nothing each time.
    Place(Of(red, 3), {0, 0, 500});
    Place(Of(red, 4), {0, 0, 500});
    grid.UpdateForcesFigure(red, blue);
    EXPECT_EQ(grid.ForceAt(10, 10), 0);
}

TEST_F(ForcesFigureAssistTest, AGoalCentreOnTheLineIsAimedAtTheSecondRowFromTheEnd) {
    struct Case {
        SoccerTeam* side;
        int row;
    };
    // A goal line at z = 52.55745 falls in row 43 and its opposite in row 0. Both are border rows
    // that the search keeps out of, so the aim moves in to rows 42 and 1.
    for (const Case c : {Case{blue, 42}, Case{red, 1}}) {
        const F& grid = c.side->m_dSoccerTeamData.m_pForcesFigureAssistCal;
        EXPECT_EQ(grid.targetPosition, c.side->OpponentsGoal()->Center());
        EXPECT_EQ(grid.targetIndexRow, c.row);
        EXPECT_EQ(grid.targetIndexCol, 14);
        ASSERT_EQ(grid.targetPositionList.size(), 1u);
        EXPECT_EQ(grid.targetPositionList[0], Centre(c.row, 14));
        EXPECT_EQ(grid.HAt(c.row, 14), 0);
        EXPECT_EQ(grid.HAt(0, 0), 10 * (c.row + 14));
    }
    // A target off the grid is held one cell inside its border.
    F grid;
    grid.CalculateH({100.0f, 0.0f, -100.0f});
    EXPECT_EQ(grid.targetIndexRow, 1);
    EXPECT_EQ(grid.targetIndexCol, 26);
}

TEST_F(ForcesFigureAssistTest, OnAnEmptyPitchTheWayRunsStraightUpTheColumnFromTheSecondStep) {
    ClearThePitch();
    MyPlayerBase& carrier = Of(blue, 9);
    Place(carrier, Centre(20, 14));
    F& grid = blue->m_dSoccerTeamData.m_pForcesFigureAssistCal;
    ASSERT_TRUE(grid.FindBestWayToTarget(red, blue, carrier.Pos()));
    ASSERT_EQ(grid.BestWayPosition.size(), 21u);
    for (size_t i = 0; i < grid.BestWayPosition.size(); ++i) {
        EXPECT_EQ(grid.BestWayPosition[i], Centre(22 + static_cast<int>(i), 14)) << i;
    }
}

TEST_F(ForcesFigureAssistTest, ACarrierInOrNextToTheTargetCellGetsAnEmptyWayAndOneOffTheGridNone) {
    ClearThePitch();
    MyPlayerBase& carrier = Of(blue, 9);
    F& grid = blue->m_dSoccerTeamData.m_pForcesFigureAssistCal;
    // The target cell itself, then a neighbour on each side of it. One step away leaves nothing
    // once the first step is dropped, yet the search still returns true, so an empty way is not a
    // failure. Row 43 is a border row, which a start may lie in.
    for (const Vector3& at : {Centre(42, 14), Centre(41, 13), Centre(43, 15)}) {
        Place(carrier, at);
        EXPECT_TRUE(grid.FindBestWayToTarget(red, blue, carrier.Pos())) << at.x << " " << at.z;
        EXPECT_TRUE(grid.BestWayPosition.empty()) << at.x << " " << at.z;
    }
    // Off the grid he heads for the goal he attacks.
    blue->FindBestWayToAttack({0.0f, 0.0f, 60.0f});
    EXPECT_EQ(blue->m_dSoccerTeamData.m_pFigureFindWayPathFollowing.pathList,
              std::vector<Vector3>{Centre(42, 14)});
    red->FindBestWayToAttack({0.0f, 0.0f, 60.0f});
    EXPECT_EQ(red->m_dSoccerTeamData.m_pFigureFindWayPathFollowing.pathList, std::vector<Vector3>{Centre(1, 14)});
}

// Blue attacks +z; a red wall across the middle of its way.
TEST_F(ForcesFigureAssistTest, AWayBendsAroundAWallOfOpponentsAndTheFollowerKeepsItsOwnCopy) {
    ClearThePitch();
    // Eleven reds two apart at z = 20, from x = -10 to 10. That is less than a cell's width, so
    // the wall has no free column.
    for (int i = 0; i < 11; ++i) Place(Of(red, i), {-10.0f + 2.0f * static_cast<float>(i), 0.0f, 20.0f});
    MyPlayerBase& carrier = Of(blue, 9);
    Place(carrier, {1.0f, 0.0f, 0.0f});
    blue->FindBestWayToAttack(carrier.Pos());
    F& grid = blue->m_dSoccerTeamData.m_pForcesFigureAssistCal;
    const std::vector<Vector3>& way = blue->m_dSoccerTeamData.m_pFigureFindWayPathFollowing.pathList;
    ASSERT_FALSE(way.empty());
    EXPECT_EQ(way, grid.BestWayPosition);
    EXPECT_NE(way.data(), grid.BestWayPosition.data());
    EXPECT_EQ(way.back(), Centre(42, 14));
    // The way starts at the second step from the carrier's cell (22, 14).
    int firstRow = 0, firstCol = 0;
    F::GetIndexFromPosition(way.front(), firstRow, firstCol);
    EXPECT_EQ(std::max(std::abs(firstRow - 22), std::abs(firstCol - 14)), 2);
    bool bends = false;
    for (size_t i = 0; i < way.size(); ++i) {
        if (i > 0) ExpectNeighbours(way[i - 1], way[i]);
        int row = 0, col = 0;
        F::GetIndexFromPosition(way[i], row, col);
        EXPECT_TRUE(row > 0 && row < F::Row - 1 && col > 0 && col < F::Col - 1);
        // Takes the points in the rows next to the wall's line, z = 18.75 and 21.25. The flag
        // makes sure that at least one point was checked.
        if (std::fabs(way[i].z - 20.0f) < 2.5f) {
            EXPECT_GT(std::fabs(way[i].x), 10.0f) << "through the wall at " << way[i].x;
            bends = true;
        }
    }
    EXPECT_TRUE(bends);
    // The way itself, as the open list's order and ties give it.
    const std::vector<Vector3> expected{
        {6.25f, 0, 6.25f},   {8.75f, 0, 8.75f},   {11.25f, 0, 8.75f},  {13.75f, 0, 8.75f},  {16.25f, 0, 11.25f},
        {18.75f, 0, 13.75f}, {21.25f, 0, 16.25f}, {21.25f, 0, 18.75f}, {21.25f, 0, 21.25f}, {21.25f, 0, 23.75f},
        {21.25f, 0, 26.25f}, {18.75f, 0, 28.75f}, {16.25f, 0, 31.25f}, {13.75f, 0, 33.75f}, {11.25f, 0, 36.25f},
        {8.75f, 0, 38.75f},  {6.25f, 0, 41.25f},  {3.75f, 0, 43.75f},  {1.25f, 0, 46.25f},  {1.25f, 0, 48.75f},
        {1.25f, 0, 51.25f}};
    EXPECT_EQ(way, expected);
    // Every cell was opened once at most.
    const F::SearchGrids& g = grid.Grids();
    std::set<int> seen;
    // One set takes both lists, so a cell that is in both fails as well as one listed twice. Only
    // the first ClosedSetNumber and OpenedSetNumber entries count.
    for (int i = 0; i < g.ClosedSetNumber; ++i) EXPECT_TRUE(seen.insert(g.ClosedSet[static_cast<size_t>(i)]).second);
    for (int i = 0; i < g.OpenedSetNumber; ++i) EXPECT_TRUE(seen.insert(g.OpenedSet[static_cast<size_t>(i)]).second);

    // A later search leaves the follower's path alone until the side hands it a new one.
    const std::vector<Vector3> followed = way;
    Place(carrier, {-20.0f, 0.0f, -30.0f});
    // The grid is searched directly; FindBestWayToAttack is the call that hands the way to the
    // follower.
    blue->m_dSoccerTeamData.m_pForcesFigureAssistCal.FindBestWayToTarget(red, blue, carrier.Pos());
    EXPECT_EQ(blue->m_dSoccerTeamData.m_pFigureFindWayPathFollowing.pathList, followed);
}

TEST_F(ForcesFigureAssistTest, ASearchAfterAnotherAndOneOfACopyFindWhatAFreshGridFinds) {
    ClearThePitch();
    for (int i = 0; i < 11; ++i) Place(Of(red, i), {-10.0f + 2.0f * static_cast<float>(i), 0.0f, 20.0f});
    MyPlayerBase& carrier = Of(blue, 9);
    F used = blue->m_dSoccerTeamData.m_pForcesFigureAssistCal;
    Place(carrier, {1.0f, 0.0f, 0.0f});
    // This first search leaves its lists and costs behind, which the second must not pick up.
    ASSERT_TRUE(used.FindBestWayToTarget(red, blue, carrier.Pos()));
    // Another scene: the wall moves and the carrier starts elsewhere.
    for (int i = 0; i < 11; ++i) Place(Of(red, i), {-5.0f + 2.0f * static_cast<float>(i), 0.0f, 30.0f});
    Place(carrier, {-12.0f, 0.0f, 5.0f});
    F fresh;
    // A grid made from nothing has no aim yet, so it must get one before it searches.
    fresh.CalculateH(blue->OpponentsGoal()->Center());
    // A copy keeps the aim and the last way but not the working grids: it makes its own.
    F copied = used;
    EXPECT_EQ(copied.BestWayPosition, used.BestWayPosition);
    EXPECT_EQ(copied.targetPositionList, used.targetPositionList);
    ASSERT_TRUE(used.FindBestWayToTarget(red, blue, carrier.Pos()));
    ASSERT_TRUE(fresh.FindBestWayToTarget(red, blue, carrier.Pos()));
    ASSERT_TRUE(copied.FindBestWayToTarget(red, blue, carrier.Pos()));
    EXPECT_EQ(used.BestWayPosition, fresh.BestWayPosition);
    EXPECT_EQ(copied.BestWayPosition, fresh.BestWayPosition);
    EXPECT_NE(&copied.Grids(), &used.Grids());
}

TEST_F(ForcesFigureAssistTest, EveryScatteredSceneGivesTheWayOfThePlainlyWrittenSearch) {
    // The fixed seed gives the same thirty scenes on each run, so a failing scene number can be
    // repeated.
    engine::Random random(7);
    F& grid = red->m_dSoccerTeamData.m_pForcesFigureAssistCal;
    for (int scene = 0; scene < 30; ++scene) {
        for (SoccerTeam* side : {red, blue}) {
            for (MyPlayerBase* member : side->GetMembers()) {
                Place(*member, {random.Range(-30.0f, 30.0f), 0.0f, random.Range(-50.0f, 50.0f)});
            }
        }
        MyPlayerBase& carrier = Of(red, 9);
        grid.FindBestWayToTarget(blue, red, carrier.Pos());
        int row = 0, col = 0;
        ASSERT_TRUE(F::GetIndexFromPosition(carrier.Pos(), row, col));
        // The plain search reads the forces this grid has just stamped, so a difference comes from
        // the search and not from the stamps.
        EXPECT_EQ(grid.BestWayPosition,
                  PlainSearch(grid.Grids().forcesFigure, row, col, grid.targetIndexRow, grid.targetIndexCol))
            << "scene " << scene;
    }
}

TEST_F(ForcesFigureAssistTest, AWayBackThatNeverReachesTheStartIsRefusedWithAnErrorLine) {
    F grid;
    grid.CalculateH({0.0f, 0.0f, 52.55745f});
    // The target cell (42, 14) and its neighbour name each other.
    grid.Grids().parent[42 * F::Col + 14] = 41 * F::NodeRowFactor + 14;
    grid.Grids().parent[41 * F::Col + 14] = 42 * F::NodeRowFactor + 14;
    engine::LogCapture log;
    EXPECT_FALSE(grid.SaveCurrentBestWay());
    EXPECT_TRUE(grid.BestWayPosition.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not reach the start"));
}

TEST_F(ForcesFigureAssistTest, AfterEachChangeOfEndsEachGridAimsAtTheGoalItsSideAttacksWithOnePoint) {
    for (int change = 1; change <= 2; ++change) {
        pitch->ChangeTeamRegion();
        for (SoccerTeam* side : {red, blue}) {
            const F& grid = side->m_dSoccerTeamData.m_pForcesFigureAssistCal;
            EXPECT_EQ(grid.targetPosition, side->OpponentsGoal()->Center()) << change;
            // The new point replaces the old one; adding to the list would make two.
            ASSERT_EQ(grid.targetPositionList.size(), 1u) << change;
            int row = 0, col = 0;
            F::GetIndexFromPosition(grid.targetPositionList[0], row, col);
            EXPECT_EQ(row, side->OpponentsGoal()->Center().z > 0.0f ? 42 : 1) << change;
            // The support spots follow the half too.
            const auto& spots = side->m_dSoccerTeamData.m_pSupportSpotCalc->Spots();
            // A positive product means the first spot and the goal attacked have the same sign of
            // z, so the spot is in the attacking half.
            EXPECT_EQ(spots.front().m_vPos.z * side->OpponentsGoal()->Center().z > 0.0f, true) << change;
        }
    }
}

}  // namespace
