#pragma once
// The twelve formations a team can play, as stored in a team record's formation index.

enum class team_formation : int {
    m_d_442_1 = 0,
    m_d_442_2 = 1,
    m_d_442_3 = 2,
    m_d_433_1 = 3,
    m_d_433_2 = 4,
    m_d_4231_1 = 5,
    m_d_4231_2 = 6,
    m_d_532 = 7,
    m_d_4321 = 8,
    m_d_4141 = 9,
    m_d_541 = 10,
    m_d_3412 = 11,
};
