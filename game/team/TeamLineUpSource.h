#pragma once
// Where each game mode keeps the line-ups a side is built from: the user's current record of the
// mode for the blue side, the opponent's initial record for the red side, the kit number each side
// chose, and the folder and team names of the kit textures ("Texture/Clothes/Club/" + club name +
// kit number, for example).

#include <optional>
#include <string>

#include "game/data/CountryTeamProperties.h"
#include "game/data/GameMode.h"
#include "game/team/TeamColor.h"

class TeamLineUpSource {
public:
    // The source of the mode; the club league's for a mode outside the three.
    static const TeamLineUpSource& Of(GameMode mode);

    // The stored record the side of that colour plays; none when it cannot be read.
    std::optional<CountryTeamProperties> StoredRecord(team_color color) const;
    // The user's current record of the mode; none while none is stored.
    std::optional<CountryTeamProperties> UserCurrentRecord() const { return userCurrent_(); }
    // The side's kit texture for the team of that record id; empty, with a warning, for an id
    // outside the name table.
    std::string KitTexture(team_color color, int teamID) const;

private:
    using CurrentRecord = std::optional<CountryTeamProperties> (*)();
    using InitialRecord = std::optional<CountryTeamProperties> (*)(int);
    using StoredNumber = int (*)();
    using NameOf = const std::string& (*)(int);

    TeamLineUpSource(CurrentRecord userCurrent, InitialRecord opponentInitial, StoredNumber opponentNumber,
                     StoredNumber userKit, StoredNumber opponentKit, const std::string& kitFolder, NameOf kitName,
                     int nameCount)
        : userCurrent_(userCurrent),
          opponentInitial_(opponentInitial),
          opponentNumber_(opponentNumber),
          userKit_(userKit),
          opponentKit_(opponentKit),
          kitFolder_(kitFolder),
          kitName_(kitName),
          nameCount_(nameCount) {}

    CurrentRecord userCurrent_;
    InitialRecord opponentInitial_;
    StoredNumber opponentNumber_;
    StoredNumber userKit_;
    StoredNumber opponentKit_;
    const std::string& kitFolder_;
    NameOf kitName_;
    int nameCount_;
};
