#pragma once
// Formation roles, rating weights and the World Cup seeding pots.

#include <array>

#include "game/match/tables/PlayerRole.h"
#include "game/match/tables/TeamFormation.h"

class GameParam {
    using R = PlayerRole;

public:
    // The role of every line-up slot, by formation (team_formation order) and slot; slot 0 is always
    // the keeper, and the slot is also the index of the player among the team record's starters.
    static constexpr std::array<std::array<PlayerRole, 11>, 12> GameFormationElevenPeople{{
        // m_d_442_1
        {R::goal_keeper, R::left_back, R::left_center_back, R::right_center_back, R::right_back,
         R::left_midfielder, R::left_center_midfielder, R::right_center_midfielder, R::right_midfielder,
         R::left_center_winger, R::right_center_winger},
        // m_d_442_2
        {R::goal_keeper, R::left_WingerBack, R::left_center_back, R::right_center_back, R::right_WingerBack,
         R::defending_midfielder, R::left_center_midfielder, R::right_center_midfielder,
         R::attacking_midfielder, R::left_center_winger, R::right_center_winger},
        // m_d_442_3
        {R::goal_keeper, R::left_WingerBack, R::left_center_back, R::right_center_back, R::right_WingerBack,
         R::left_center_midfielder, R::right_center_midfielder, R::left_center_winger, R::right_center_winger,
         R::left_winger, R::right_winger},
        // m_d_433_1
        {R::goal_keeper, R::left_back, R::left_center_back, R::right_center_back, R::right_back,
         R::left_center_midfielder, R::midfielder, R::right_center_midfielder, R::left_winger,
         R::center_forward, R::right_winger},
        // m_d_433_2
        {R::goal_keeper, R::left_back, R::left_center_back, R::right_center_back, R::right_back,
         R::defending_midfielder, R::left_center_midfielder, R::right_center_midfielder, R::left_center_winger,
         R::center_forward, R::right_center_winger},
        // m_d_4231_1
        {R::goal_keeper, R::left_back, R::left_center_back, R::right_center_back, R::right_back,
         R::left_defending_midfielder, R::right_defending_midfielder, R::left_midfielder, R::midfielder,
         R::right_midfielder, R::center_forward},
        // m_d_4231_2
        {R::goal_keeper, R::left_WingerBack, R::left_center_back, R::right_center_back, R::right_WingerBack,
         R::left_defending_midfielder, R::right_defending_midfielder, R::attacking_midfielder, R::left_winger,
         R::center_forward, R::right_winger},
        // m_d_532
        {R::goal_keeper, R::left_center_back, R::center_back, R::right_center_back, R::left_WingerBack,
         R::right_WingerBack, R::left_center_midfielder, R::midfielder, R::right_center_midfielder,
         R::left_center_winger, R::right_center_winger},
        // m_d_4321
        {R::goal_keeper, R::left_back, R::left_center_back, R::right_center_back, R::right_back,
         R::defending_midfielder, R::left_midfielder, R::right_midfielder, R::left_attacking_midfielder,
         R::right_attacking_midfielder, R::center_forward},
        // m_d_4141
        {R::goal_keeper, R::left_center_back, R::right_center_back, R::left_WingerBack, R::right_WingerBack,
         R::defending_midfielder, R::left_midfielder, R::left_center_midfielder, R::right_center_midfielder,
         R::right_midfielder, R::center_forward},
        // m_d_541
        {R::goal_keeper, R::left_center_back, R::center_back, R::right_center_back, R::left_WingerBack,
         R::right_WingerBack, R::left_center_midfielder, R::right_center_midfielder,
         R::left_attacking_midfielder, R::right_attacking_midfielder, R::center_forward},
        // m_d_3412
        {R::goal_keeper, R::left_center_back, R::center_back, R::right_center_back, R::left_midfielder,
         R::left_center_midfielder, R::right_center_midfielder, R::right_midfielder, R::attacking_midfielder,
         R::left_center_winger, R::right_center_winger},
    }};

    // Rating weights per position code, applied in this order to speed, shoot, defend, pass, power
    // and GK; each row adds up to 1. The codes RCB and LCB rate with CB_Radio.
    using Radio = std::array<float, 6>;
    static constexpr Radio GK_Radio{0.05f, 0.0f, 0.1f, 0.1f, 0.05f, 0.7f};
    static constexpr Radio CB_Radio{0.1f, 0.05f, 0.4f, 0.1f, 0.35f, 0.0f};
    static constexpr Radio RB_Radio{0.25f, 0.1f, 0.25f, 0.2f, 0.2f, 0.0f};
    static constexpr Radio LB_Radio = RB_Radio;
    static constexpr Radio RWB_Radio{0.3f, 0.15f, 0.2f, 0.2f, 0.15f, 0.0f};
    static constexpr Radio LWB_Radio = RWB_Radio;
    static constexpr Radio CDM_Radio{0.15f, 0.15f, 0.2f, 0.25f, 0.25f, 0.0f};
    static constexpr Radio RDM_Radio = CDM_Radio;
    static constexpr Radio LDM_Radio = CDM_Radio;
    static constexpr Radio CM_Radio{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.0f};
    static constexpr Radio RM_Radio{0.25f, 0.2f, 0.2f, 0.25f, 0.1f, 0.0f};
    static constexpr Radio LM_Radio = RM_Radio;
    static constexpr Radio CAM_Radio{0.25f, 0.3f, 0.05f, 0.3f, 0.1f, 0.0f};
    static constexpr Radio RAM_Radio = CAM_Radio;
    static constexpr Radio LAM_Radio = CAM_Radio;
    static constexpr Radio RW_Radio{0.3f, 0.3f, 0.05f, 0.25f, 0.1f, 0.0f};
    static constexpr Radio LW_Radio = RW_Radio;
    static constexpr Radio RF_Radio{0.15f, 0.5f, 0.0f, 0.15f, 0.2f, 0.0f};
    static constexpr Radio LF_Radio = RF_Radio;
    static constexpr Radio CF_Radio = RF_Radio;
    static constexpr Radio ST_Radio = RF_Radio;

    // The four seeding pots of the World Cup draw, eight country team ids each; every id 0 to 31 is
    // in exactly one pot.
    static constexpr std::array<std::array<int, 8>, 4> WorldCupResplitGroup{{
        {3, 13, 14, 15, 21, 17, 25, 27},
        {4, 10, 11, 16, 20, 28, 29, 30},
        {1, 9, 5, 6, 8, 12, 18, 31},
        {7, 2, 26, 19, 22, 24, 23, 0},
    }};
};
