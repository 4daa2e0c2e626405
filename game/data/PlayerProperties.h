#pragma once
// A footballer as configured: id, name, shirt number, position code, the six attributes with
// the ceilings training may raise them to (0 to 100), prices, quality grade and buy type.
// Stored as JSON under "Teammates_Initial_Datas_String_Name" + ID by the first start.

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

struct PlayerProperties {
    static constexpr int GradeCount = 5;

    int ID = 0;
    std::optional<std::string> name;
    int number = 0;
    // One of GK, CB, LCB, RCB, RB, LB, RWB, LWB, CDM, RDM, LDM, CM, RM, LM, CAM, RAM, LAM, RW,
    // LW, RF, LF, CF, ST.
    std::optional<std::string> stand;
    int speed = 0;
    int speedHighest = 0;
    int shoot = 0;
    int shootHighest = 0;
    int defend = 0;
    int defendHighest = 0;
    int pass = 0;
    int passHighest = 0;
    int power = 0;
    int powerHighest = 0;
    int GK = 0;
    int GKHighest = 0;
    int buyMoney = 0;
    int buyPoint = 0;
    // 0 (lowest) to 4.
    int grade = 0;
    // The price that applies when acquired: 0 coins, 1 points, 2 coins when the balance
    // suffices, else points.
    int buyType = 0;

    FOOTBALL_JSON_RECORD(PlayerProperties, ID, name, number, stand, speed, speedHighest, shoot, shootHighest, defend,
                         defendHighest, pass, passHighest, power, powerHighest, GK, GKHighest, buyMoney, buyPoint,
                         grade, buyType)
};
