#pragma once
// The grid path search of a side's ball carrier. The pitch is laid out in square cells of 2.5 m;
// every footballer is stamped into the cells around him as a crowding cost (heavy around
// opponents, light around team-mates) and an A* search runs from the carrier's cell to the cell of
// the goal the side attacks, one cell inside the grid's border. The way found is the list of cell
// centres from the second step on.
//
// The open list is scanned in its own order, the first of equal costs winning, and a removed entry
// is replaced by the last one. Whether a cell is open or closed is told by a mark stamped with the
// search's number, so cells of an earlier search never count; the cost grids keep what earlier
// searches wrote until a search reaches the cell again. Each cell enters the open list once at most.
//
// A copyable value: a copy (the replay snapshot's) is deep in what the search keeps from one call
// to the next (its aim, the target point, the last way). The working grids of a search carry
// nothing into the next one, so a copy starts without them and makes its own at its first search;
// assigning keeps the grids the target already has. Searching allocates nothing once the grids
// exist and the way list has grown to its size.

#include <array>
#include <cstdint>
#include <memory>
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

    // The working grids of the search, cell by cell (row * Col + col): the forces, the cost from
    // the start (G), its sum with the estimate (F), each reached cell's predecessor by node id (the
    // start holds its own), the open and closed lists of node ids with their counts; and the
    // search's own bookkeeping: its number, each cell's open and closed mark, and beside each open
    // entry its cell and its order key, F times 2048 plus its place in the list (so that the
    // smallest key is the first entry of the smallest F, found in one plain pass), with each open
    // cell's place in the list.
    struct SearchGrids {
        std::array<int, CellCount> forcesFigure{};
        std::array<int, CellCount> G{};
        std::array<int, CellCount> F{};
        std::array<int, CellCount> parent{};
        std::array<int, CellCount> OpenedSet{};
        std::array<int, CellCount> ClosedSet{};
        int OpenedSetNumber = 0;
        int ClosedSetNumber = 0;
        std::uint32_t searchNumber = 0;
        std::array<std::uint32_t, CellCount> openedMark{};
        std::array<std::uint32_t, CellCount> closedMark{};
        std::array<int, CellCount> openedCell{};
        std::array<std::uint32_t, CellCount> openedKey{};
        std::array<int, CellCount> openedPlace{};
    };

    ForcesFigureAssist() = default;
    ForcesFigureAssist(const ForcesFigureAssist& copy);
    ForcesFigureAssist& operator=(const ForcesFigureAssist& copy);
    ForcesFigureAssist(ForcesFigureAssist&&) noexcept = default;
    ForcesFigureAssist& operator=(ForcesFigureAssist&&) noexcept = default;
    ~ForcesFigureAssist();

    // Aims the search at the target: the target cell is the target's, held one cell inside the
    // border, and the target point list becomes the target cell's centre alone.
    void CalculateH(const engine::Vector3& target);
    // The estimate from a cell to the target cell: the weighted row and column steps between them.
    int HAt(int row, int col) const;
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

    // The working grids, made when first asked for.
    SearchGrids& Grids();
    int ForceAt(int row, int col) { return Grids().forcesFigure[static_cast<std::size_t>(Cell(row, col))]; }

    engine::Vector3 targetPosition;
    int targetIndexRow = 0;
    int targetIndexCol = 0;
    std::array<int, ParamLoader::oppsAddForceLayers> oppsAddForce = ParamLoader::oppsAddForce;
    std::array<int, ParamLoader::MyselfAddForceLayers> myselfAddForce = ParamLoader::myselfAddForce;
    // The target cell's centre: where the carrier heads when no way is found.
    std::vector<engine::Vector3> targetPositionList;
    // The last way found.
    std::vector<engine::Vector3> BestWayPosition;

private:
    static constexpr int Cell(int row, int col) { return row * Col + col; }
    static constexpr int NodeId(int row, int col) { return row * NodeRowFactor + col; }
    static bool OnGrid(int row, int col) { return row >= 0 && row < Row && col >= 0 && col < Col; }
    // Adds table[k] to every cell on the grid at k cells (Chebyshev) from the position's cell.
    template <std::size_t Rings>
    void Stamp(SearchGrids& g, const engine::Vector3& position, const std::array<int, Rings>& table);
    // Opens or improves the neighbour (row, col) of the current cell.
    void Relax(SearchGrids& g, int row, int col, int currentCell, int currentId, int stepCost) const;
    // Appends the cell to the open list.
    static void Open(SearchGrids& g, int cell);

    std::unique_ptr<SearchGrids> grids_;
};
