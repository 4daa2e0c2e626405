#include "game/team/ForcesFigureAssist.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"

namespace {

// The cost of a step to a side neighbour and to a corner neighbour.
constexpr int kStraightStep = 10;
constexpr int kDiagonalStep = 14;

// The row (column) of a z (x). A coordinate far off the pitch counts as a grid's length off it on
// its side; one that is not a number gives -1.
// An open entry's order key: its F above its place in the list, so that keys order the entries as
// the search takes them, by F and then by place. Every F fits above the place: along any way each
// cell is entered once, and each step costs at most a corner step and the stamps of both sides'
// eleven footballers on one cell.
constexpr int kPlaceBits = 11;
static_assert(ForcesFigureAssist::CellCount <= (1 << kPlaceBits));
constexpr std::uint64_t kLargestF =
    static_cast<std::uint64_t>(ForcesFigureAssist::CellCount) *
        (kDiagonalStep + 11 * (ParamLoader::oppsAddForce[0] + ParamLoader::myselfAddForce[0])) +
    ParamLoader::EdgeSideWeight * (ForcesFigureAssist::Row + ForcesFigureAssist::Col);
static_assert(kLargestF < (std::uint64_t{1} << (32 - kPlaceBits)));

std::uint32_t OrderKey(int f, int place) {
    return (static_cast<std::uint32_t>(f) << kPlaceBits) | static_cast<std::uint32_t>(place);
}

int CellIndexOf(float coordinate, int cells) {
    const float steps = std::floor(coordinate / ForcesFigureAssist::ForceFigureSideLength);
    if (std::isnan(steps)) return -1;
    const float reach = static_cast<float>(cells);
    return static_cast<int>(std::clamp(steps, -reach, reach)) + cells / 2;
}

}  // namespace

ForcesFigureAssist::ForcesFigureAssist(const ForcesFigureAssist& copy)
    : targetPosition(copy.targetPosition),
      targetIndexRow(copy.targetIndexRow),
      targetIndexCol(copy.targetIndexCol),
      oppsAddForce(copy.oppsAddForce),
      myselfAddForce(copy.myselfAddForce),
      targetPositionList(copy.targetPositionList),
      BestWayPosition(copy.BestWayPosition) {}

ForcesFigureAssist& ForcesFigureAssist::operator=(const ForcesFigureAssist& copy) {
    if (this == &copy) return *this;
    targetPosition = copy.targetPosition;
    targetIndexRow = copy.targetIndexRow;
    targetIndexCol = copy.targetIndexCol;
    oppsAddForce = copy.oppsAddForce;
    myselfAddForce = copy.myselfAddForce;
    targetPositionList = copy.targetPositionList;
    BestWayPosition = copy.BestWayPosition;
    return *this;
}

ForcesFigureAssist::~ForcesFigureAssist() = default;

ForcesFigureAssist::SearchGrids& ForcesFigureAssist::Grids() {
    if (grids_ == nullptr) grids_ = std::make_unique<SearchGrids>();
    return *grids_;
}

bool ForcesFigureAssist::GetIndexFromPosition(const engine::Vector3& position, int& row, int& col) {
    row = CellIndexOf(position.z, Row);
    col = CellIndexOf(position.x, Col);
    return OnGrid(row, col);
}

bool ForcesFigureAssist::GetPositionFromIndex(int row, int col, engine::Vector3& position) {
    if (!OnGrid(row, col)) return false;
    position = {(static_cast<float>(col - Col / 2) + 0.5f) * ForceFigureSideLength, 0.0f,
                (static_cast<float>(row - Row / 2) + 0.5f) * ForceFigureSideLength};
    return true;
}

void ForcesFigureAssist::CalculateH(const engine::Vector3& target) {
    targetPosition = target;
    int row = 0;
    int col = 0;
    GetIndexFromPosition(target, row, col);
    targetIndexRow = std::clamp(row, 1, Row - 2);
    targetIndexCol = std::clamp(col, 1, Col - 2);
    engine::Vector3 centre;
    GetPositionFromIndex(targetIndexRow, targetIndexCol, centre);
    targetPositionList.clear();
    targetPositionList.push_back(centre);
}

int ForcesFigureAssist::HAt(int row, int col) const {
    return ParamLoader::EdgeSideWeight * (std::abs(row - targetIndexRow) + std::abs(col - targetIndexCol));
}

void ForcesFigureAssist::ClearForcesFigure() { Grids().forcesFigure.fill(0); }

template <std::size_t Rings>
void ForcesFigureAssist::Stamp(SearchGrids& g, const engine::Vector3& position, const std::array<int, Rings>& table) {
    int row = 0;
    int col = 0;
    if (!GetIndexFromPosition(position, row, col)) return;
    auto& forces = g.forcesFigure;
    forces[static_cast<std::size_t>(Cell(row, col))] += table[0];
    for (int k = 1; k < static_cast<int>(Rings); ++k) {
        const int force = table[static_cast<std::size_t>(k)];
        for (int c = col - k; c <= col + k; ++c) {
            if (OnGrid(row - k, c)) forces[static_cast<std::size_t>(Cell(row - k, c))] += force;
            if (OnGrid(row + k, c)) forces[static_cast<std::size_t>(Cell(row + k, c))] += force;
        }
        for (int r = row - k + 1; r <= row + k - 1; ++r) {
            if (OnGrid(r, col - k)) forces[static_cast<std::size_t>(Cell(r, col - k))] += force;
            if (OnGrid(r, col + k)) forces[static_cast<std::size_t>(Cell(r, col + k))] += force;
        }
    }
}

void ForcesFigureAssist::OppsTeamAddForcesFigure(const engine::Vector3& position) {
    Stamp(Grids(), position, oppsAddForce);
}

void ForcesFigureAssist::MyselfTeamAddForcesFigure(const engine::Vector3& position) {
    Stamp(Grids(), position, myselfAddForce);
}

void ForcesFigureAssist::UpdateForcesFigure(const SoccerTeam* OpposTeam, const SoccerTeam* MyTeam) {
    ClearForcesFigure();
    if (OpposTeam != nullptr) {
        for (const MyPlayerBase* opponent : OpposTeam->GetMembers()) OppsTeamAddForcesFigure(opponent->Pos());
    }
    if (MyTeam != nullptr) {
        for (const MyPlayerBase* mate : MyTeam->GetMembers()) MyselfTeamAddForcesFigure(mate->Pos());
    }
}

void ForcesFigureAssist::Open(SearchGrids& g, int cell) {
    const auto at = static_cast<std::size_t>(g.OpenedSetNumber);
    g.openedMark[static_cast<std::size_t>(cell)] = g.searchNumber;
    g.openedPlace[static_cast<std::size_t>(cell)] = g.OpenedSetNumber;
    g.OpenedSet[at] = NodeId(cell / Col, cell % Col);
    g.openedCell[at] = cell;
    ++g.OpenedSetNumber;
}

void ForcesFigureAssist::Relax(SearchGrids& g, int row, int col, int currentCell, int currentId, int stepCost) const {
    const auto cell = static_cast<std::size_t>(Cell(row, col));
    const int cost = stepCost + g.G[static_cast<std::size_t>(currentCell)] + g.forcesFigure[cell];
    if (g.openedMark[cell] != g.searchNumber) {
        Open(g, static_cast<int>(cell));
    } else if (cost >= g.G[cell]) {
        return;
    }
    g.G[cell] = cost;
    g.parent[cell] = currentId;
    g.F[cell] = cost + HAt(row, col);
    const int place = g.openedPlace[cell];
    g.openedKey[static_cast<std::size_t>(place)] = OrderKey(g.F[cell], place);
}

bool ForcesFigureAssist::FindBestWayToTarget(const SoccerTeam* OpposTeam, const SoccerTeam* MyTeam,
                                             const engine::Vector3& position) {
    UpdateForcesFigure(OpposTeam, MyTeam);
    SearchGrids& g = Grids();
    g.OpenedSetNumber = 0;
    g.ClosedSetNumber = 0;
    if (++g.searchNumber == 0) {
        // The numbers went round: forget every mark so that no old one matches.
        g.openedMark.fill(0);
        g.closedMark.fill(0);
        g.searchNumber = 1;
    }
    int startRow = 0;
    int startCol = 0;
    if (!GetIndexFromPosition(position, startRow, startCol)) return false;
    const auto start = static_cast<std::size_t>(Cell(startRow, startCol));
    Open(g, static_cast<int>(start));
    g.parent[start] = NodeId(startRow, startCol);
    g.G[start] = 0;
    g.F[start] = HAt(startRow, startCol);
    g.openedKey[0] = OrderKey(g.F[start], 0);

    while (g.OpenedSetNumber > 0) {
        // The first entry of the smallest F, in the list's order: the smallest key (a pass the
        // compiler runs several entries at a time).
        const std::uint32_t* const keys = g.openedKey.data();
        std::uint32_t smallest = keys[0];
        for (int i = 1; i < g.OpenedSetNumber; ++i) smallest = std::min(smallest, keys[i]);
        const int best = static_cast<int>(smallest & ((1u << kPlaceBits) - 1));
        const auto chosen = static_cast<std::size_t>(best);
        const int currentId = g.OpenedSet[chosen];
        const int current = g.openedCell[chosen];
        // The last entry takes its place.
        const auto last = static_cast<std::size_t>(--g.OpenedSetNumber);
        g.OpenedSet[chosen] = g.OpenedSet[last];
        g.openedCell[chosen] = g.openedCell[last];
        const int moved = g.openedCell[chosen];
        g.openedPlace[static_cast<std::size_t>(moved)] = best;
        g.openedKey[chosen] = OrderKey(g.F[static_cast<std::size_t>(moved)], best);
        g.ClosedSet[static_cast<std::size_t>(g.ClosedSetNumber++)] = currentId;
        g.closedMark[static_cast<std::size_t>(current)] = g.searchNumber;
        if (current == Cell(targetIndexRow, targetIndexCol)) return SaveCurrentBestWay();

        const int row = current / Col;
        const int col = current % Col;
        for (int i = row - 1; i <= row + 1; ++i) {
            for (int j = col - 1; j <= col + 1; ++j) {
                if (i <= 0 || i >= Row - 1 || j <= 0 || j >= Col - 1) continue;
                if (g.closedMark[static_cast<std::size_t>(Cell(i, j))] == g.searchNumber) continue;
                Relax(g, i, j, current, currentId, i != row && j != col ? kDiagonalStep : kStraightStep);
            }
        }
    }
    return false;
}

bool ForcesFigureAssist::SaveCurrentBestWay() {
    const SearchGrids& g = Grids();
    BestWayPosition.clear();
    int row = targetIndexRow;
    int col = targetIndexCol;
    // The way is gathered from the target back, then turned round; a search reaches each cell once,
    // so a longer trace (or one off the grid) means the grids were not left by a search.
    for (;;) {
        const int from = g.parent[static_cast<std::size_t>(Cell(row, col))];
        if (from == NodeId(row, col)) break;
        engine::Vector3 centre;
        GetPositionFromIndex(row, col, centre);
        BestWayPosition.push_back(centre);
        row = from / NodeRowFactor;
        col = from % NodeRowFactor;
        if (static_cast<int>(BestWayPosition.size()) >= CellCount || !OnGrid(row, col)) {
            engine::Log::Error("ForcesFigureAssist: the way back from the target cell does not reach the start; "
                               "the carrier heads for the target instead");
            BestWayPosition.clear();
            return false;
        }
    }
    // The first step after the start cell is dropped.
    if (!BestWayPosition.empty()) BestWayPosition.pop_back();
    std::reverse(BestWayPosition.begin(), BestWayPosition.end());
    return true;
}
