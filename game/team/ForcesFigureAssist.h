#pragma once
// The grid path search of a side's ball carrier, a copyable value (a replay snapshot keeps a deep
// copy of its own). The pitch is laid out in square cells of 2.5 m; every footballer is stamped
// into the cells around him as a crowding cost (heavy around opponents, light around team-mates)
// and an A* search runs from the carrier's cell to the cell of the goal the side attacks, one cell
// inside the grid's border. The way found is the list of cell centres from the second step on.
//
// The open list is scanned in its own order, the first of equal costs winning, and a removed entry
// is replaced by the last one. Whether a cell is open or closed is told by a mark stamped with the
// search's number, so cells of an earlier search never count; the cost grids keep what earlier
// searches wrote until a search reaches the cell again. Each cell enters the open list once at most.
// A search allocates nothing once the way list has grown to its size.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"

class SoccerTeam;


namespace ForcesFigureGrid {

// Twice the cells from the centre to the pitch's edge, a part cell counting as a whole.
constexpr int CellsTo(float edge) {
    const int whole = static_cast<int>(edge / ParamLoader::ForceFigureSideLength);
    return 2 * (edge > static_cast<float>(whole) * ParamLoader::ForceFigureSideLength ? whole + 1 : whole);
}

}  // namespace ForcesFigureGrid

class ForcesFigureAssist {
public:
    static constexpr float ForceFigureSideLength = ParamLoader::ForceFigureSideLength;
    static constexpr int Row = ForcesFigureGrid::CellsTo(GameRegion::pitchRightTop.z);
    static constexpr int Col = ForcesFigureGrid::CellsTo(GameRegion::pitchRightTop.x);
    static constexpr int CellCount = Row * Col;
    // A cell's node id is row * NodeRowFactor + col.
    static constexpr int NodeRowFactor = 1000;

    // Aims the search at the target: the target cell is the target's, held one cell inside the
    // border; every cell's estimate is the weighted row and column steps to it; the target point
    // list becomes the target cell's centre alone.
    void CalculateH(const engine::Vector3& target);
    // Searches a way from the cell of `position` to the target cell through the forces of both
    // sides' footballers. True with the way in BestWayPosition; false when the position is off the
    // grid, no way is found or the way cannot be traced back.
    bool FindBestWayToTarget(const SoccerTeam* OpposTeam, const SoccerTeam* MyTeam, const engine::Vector3& position);

    // Every force back to 0, then each opponent's stamp and each team-mate's (the carrier and the
    // keepers included).
    void UpdateForcesFigure(const SoccerTeam* OpposTeam, const SoccerTeam* MyTeam);
    void ClearForcesFigure();
    void OppsTeamAddForcesFigure(const engine::Vector3& position);
    void MyselfTeamAddForcesFigure(const engine::Vector3& position);
    // The cell of the position (floored, so x = -1 m lies in column 13); false when it lies off the
    // grid.
    static bool GetIndexFromPosition(const engine::Vector3& position, int& row, int& col);
    // The centre of the cell, y = 0; false, leaving `position` alone, for a cell off the grid.
    static bool GetPositionFromIndex(int row, int col, engine::Vector3& position);
    // Traces the way back from the target cell into BestWayPosition. A trace longer than the grid
    // is refused with an error line and leaves the list empty.
    bool SaveCurrentBestWay();

    int ForceAt(int row, int col) const { return forcesFigure[Cell(row, col)]; }
    int HAt(int row, int col) const { return H[Cell(row, col)]; }

    engine::Vector3 targetPosition;
    int targetIndexRow = 0;
    int targetIndexCol = 0;
    std::array<int, CellCount> forcesFigure{};
    std::array<int, ParamLoader::oppsAddForceLayers> oppsAddForce = ParamLoader::oppsAddForce;
    std::array<int, ParamLoader::MyselfAddForceLayers> myselfAddForce = ParamLoader::myselfAddForce;
    // The target cell's centre: where the carrier heads when no way is found.
    std::vector<engine::Vector3> targetPositionList;
    // The last way found.
    std::vector<engine::Vector3> BestWayPosition;
    std::array<int, CellCount> H{};
    std::array<int, CellCount> G{};
    std::array<int, CellCount> F{};
    // Node id of each reached cell's predecessor; the start cell holds its own.
    std::array<int, CellCount> parent{};
    // Node ids of the open and the closed list.
    std::array<int, CellCount> OpenedSet{};
    std::array<int, CellCount> ClosedSet{};
    int OpenedSetNumber = 0;
    int ClosedSetNumber = 0;

private:
    static constexpr int Cell(int row, int col) { return row * Col + col; }
    static constexpr int NodeId(int row, int col) { return row * NodeRowFactor + col; }
    static bool OnGrid(int row, int col) { return row >= 0 && row < Row && col >= 0 && col < Col; }
    // Adds table[k] to every cell on the grid at k cells (Chebyshev) from the position's cell.
    template <std::size_t Rings>
    void Stamp(const engine::Vector3& position, const std::array<int, Rings>& table);
    // Opens or improves a neighbour of the current cell.
    void Relax(int cell, int currentCell, int currentId, int stepCost);
    // Appends the cell to the open list.
    void Open(int cell);

    // The number of the running search; a cell is open (closed) in it when its mark equals it.
    std::uint32_t searchNumber_ = 0;
    std::array<std::uint32_t, CellCount> openedMark_{};
    std::array<std::uint32_t, CellCount> closedMark_{};
    // Beside each open-list entry its cell and its F, so that the scan for the smallest F reads one
    // plain array; and each open cell's place in the list.
    std::array<int, CellCount> openedCell_{};
    std::array<int, CellCount> openedF_{};
    std::array<int, CellCount> openedPlace_{};
};
