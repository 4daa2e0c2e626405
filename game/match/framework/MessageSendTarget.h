#pragma once
// The broadcast groups of the telegram dispatcher. Only footballers (keepers included) belong to the
// team groups; referees are in no team list.

enum class MessageSendTarget : int {
    Mst_Pitch = 0,               // every registered entity in registration order, except the sender
    Mst_AllPlayers = 1,          // the blue team's members, then the red team's
    Mst_AllTeammates = 2,        // the members of the sender's team, sender included
    Mst_AllOpponents = 3,        // the members of the other team
    Mst_BlueTeam = 4,
    Mst_RedTeam = 5,
    Mst_AllPlayersExciptGK = 6,  // as Mst_AllPlayers without the two keepers
};
