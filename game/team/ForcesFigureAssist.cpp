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
int CellIndexOf(float coordinate, int cells) {
    const float steps = std::floor(coordinate / ForcesFigureAssist::ForceFigureSideLength);
    if (std::isnan(steps)) return -1;
    const float reach = static_cast<float>(cells);
    return static_cast<int>(std::clamp(steps, -reach, reach)) + cells / 2;
}

}  // namespace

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
    for (int r = 0; r < Row; ++r) {
        for (int c = 0; c < Col; ++c) {
            H[Cell(r, c)] = ParamLoader::EdgeSideWeight * (std::abs(r - targetIndexRow) + std::abs(c - targetIndexCol));
        }
    }
    engine::Vector3 centre;
    GetPositionFromIndex(targetIndexRow, targetIndexCol, centre);
    targetPositionList.clear();
    targetPositionList.push_back(centre);
}

void ForcesFigureAssist::ClearForcesFigure() { forcesFigure.fill(0); }

template <std::size_t Rings>
void ForcesFigureAssist::Stamp(const engine::Vector3& position, const std::array<int, Rings>& table) {
    int row = 0;
    int col = 0;
    if (!GetIndexFromPosition(position, row, col)) return;
    forcesFigure[Cell(row, col)] += table[0];
    for (int k = 1; k < static_cast<int>(Rings); ++k) {
        const int force = table[static_cast<std::size_t>(k)];
        for (int c = col - k; c <= col + k; ++c) {
            if (OnGrid(row - k, c)) forcesFigure[Cell(row - k, c)] += force;
            if (OnGrid(row + k, c)) forcesFigure[Cell(row + k, c)] += force;
        }
        for (int r = row - k + 1; r <= row + k - 1; ++r) {
            if (OnGrid(r, col - k)) forcesFigure[Cell(r, col - k)] += force;
            if (OnGrid(r, col + k)) forcesFigure[Cell(r, col + k)] += force;
        }
    }
}

void ForcesFigureAssist::OppsTeamAddForcesFigure(const engine::Vector3& position) { Stamp(position, oppsAddForce); }

void ForcesFigureAssist::MyselfTeamAddForcesFigure(const engine::Vector3& position) { Stamp(position, myselfAddForce); }

void ForcesFigureAssist::UpdateForcesFigure(const SoccerTeam* OpposTeam, const SoccerTeam* MyTeam) {
    ClearForcesFigure();
    if (OpposTeam != nullptr) {
        for (const MyPlayerBase* opponent : OpposTeam->GetMembers()) OppsTeamAddForcesFigure(opponent->Pos());
    }
    if (MyTeam != nullptr) {
        for (const MyPlayerBase* mate : MyTeam->GetMembers()) MyselfTeamAddForcesFigure(mate->Pos());
    }
}

void ForcesFigureAssist::Open(int cell) {
    openedMark_[cell] = searchNumber_;
    openedPlace_[cell] = OpenedSetNumber;
    OpenedSet[static_cast<std::size_t>(OpenedSetNumber)] = NodeId(cell / Col, cell % Col);
    openedCell_[static_cast<std::size_t>(OpenedSetNumber)] = cell;
    ++OpenedSetNumber;
}

void ForcesFigureAssist::Relax(int cell, int currentCell, int currentId, int stepCost) {
    const int cost = stepCost + G[static_cast<std::size_t>(currentCell)] + forcesFigure[cell];
    if (openedMark_[cell] != searchNumber_) {
        Open(cell);
    } else if (cost >= G[cell]) {
        return;
    }
    G[cell] = cost;
    parent[cell] = currentId;
    F[cell] = cost + H[cell];
    openedF_[static_cast<std::size_t>(openedPlace_[cell])] = F[cell];
}

bool ForcesFigureAssist::FindBestWayToTarget(const SoccerTeam* OpposTeam, const SoccerTeam* MyTeam,
                                             const engine::Vector3& position) {
    UpdateForcesFigure(OpposTeam, MyTeam);
    OpenedSetNumber = 0;
    ClosedSetNumber = 0;
    if (++searchNumber_ == 0) {
        // The numbers went round: forget every mark so that no old one matches.
        openedMark_.fill(0);
        closedMark_.fill(0);
        searchNumber_ = 1;
    }
    int startRow = 0;
    int startCol = 0;
    if (!GetIndexFromPosition(position, startRow, startCol)) return false;
    const int start = Cell(startRow, startCol);
    Open(start);
    parent[start] = NodeId(startRow, startCol);
    G[start] = 0;
    F[start] = H[start];
    openedF_[0] = F[start];

    while (OpenedSetNumber > 0) {
        // The first entry of the smallest F, in the list's order: the smallest (a pass the compiler
        // runs several entries at a time), then where it first stands.
        const int* const f = openedF_.data();
        int smallest = f[0];
        for (int i = 1; i < OpenedSetNumber; ++i) smallest = std::min(smallest, f[i]);
        int best = 0;
        while (f[best] != smallest) ++best;
        const int currentId = OpenedSet[static_cast<std::size_t>(best)];
        const int current = openedCell_[static_cast<std::size_t>(best)];
        // The last entry takes its place.
        const int last = --OpenedSetNumber;
        OpenedSet[static_cast<std::size_t>(best)] = OpenedSet[static_cast<std::size_t>(last)];
        openedCell_[static_cast<std::size_t>(best)] = openedCell_[static_cast<std::size_t>(last)];
        openedF_[static_cast<std::size_t>(best)] = openedF_[static_cast<std::size_t>(last)];
        openedPlace_[static_cast<std::size_t>(openedCell_[static_cast<std::size_t>(best)])] = best;
        ClosedSet[static_cast<std::size_t>(ClosedSetNumber++)] = currentId;
        closedMark_[current] = searchNumber_;
        if (current == Cell(targetIndexRow, targetIndexCol)) return SaveCurrentBestWay();

        const int row = current / Col;
        const int col = current % Col;
        for (int i = row - 1; i <= row + 1; ++i) {
            for (int j = col - 1; j <= col + 1; ++j) {
                if (i <= 0 || i >= Row - 1 || j <= 0 || j >= Col - 1) continue;
                const int next = Cell(i, j);
                if (closedMark_[static_cast<std::size_t>(next)] == searchNumber_) continue;
                Relax(next, current, currentId, i != row && j != col ? kDiagonalStep : kStraightStep);
            }
        }
    }
    return false;
}

bool ForcesFigureAssist::SaveCurrentBestWay() {
    BestWayPosition.clear();
    int row = targetIndexRow;
    int col = targetIndexCol;
    // The way is gathered from the target back, then turned round; a search reaches each cell once,
    // so a longer trace (or one off the grid) means the grids were not left by a search.
    for (;;) {
        const int from = parent[Cell(row, col)];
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
