#pragma once
// A footballer's bookings in this match. Added for the pitch's foul phase and the
// referees as a stand-in; the owner of the footballer's record replaces it with the whole record.

struct PlayerDataStatistics {
    // Bookings: a red card counts two.
    int foulNumber = 0;

    void AddFoulNumber() { ++foulNumber; }
};
