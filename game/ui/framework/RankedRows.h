#pragma once
// The selection sort of the squad lists: rows by score, highest first, each scan keeping the
// first of equal scores (so the sort is not stable: P 5, Q 5, R 9 come out R, Q, P); the rank
// table, which says for each shown row where its player stands in the record, moves with them.

#include <functional>
#include <utility>
#include <vector>

template <class Row>
void SortRowsByScore(std::vector<Row>& rows, std::vector<int>& rank, const std::function<int(int)>& scoreAt) {
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i + 1 < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (scoreAt(j) > scoreAt(best)) best = j;
        if (best == i) continue;
        std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(best)]);
        std::swap(rank[static_cast<size_t>(i)], rank[static_cast<size_t>(best)]);
    }
}
