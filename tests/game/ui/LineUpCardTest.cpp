// The line-up card: which team record it shows for each side and game mode, the formation's
// name, and the shirt numbers of the squad places.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/SquadData.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/UI_GameStart.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/game/ui/LongNames.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using R = ReadTeamAndPlayerData;

// Each test stores its records through SetUp, saves the game mode and the user's edited record,
// then shows the card and reads its labels. The mode and the side must be set before ShowCard.
class LineUpCardTest : public ShellTest {
protected:
    // Two different ids, so a card that took the wrong side's team would show another name and
    // other shirt numbers.
    static constexpr int kUser = 4;
    static constexpr int kOpponent = 9;

    // Fills the stores the card reads: 40 players named by their id, then a club and a country
    // record for each of the two teams. The names "Club 9" and "Country 9" differ so that a test
    // can tell which store a record came from.
    void SetUp() override {
        RegisterScreens();
        GameData::SaveTeamsClubSumNumber(GameData::TeamCount);
        GameData::SaveTeamsCountrySumNumber(GameData::TeamCount);
        // GiveEveryPlayerALongName loops up to this count, so it has to match the number of
        // players stored below.
        GameData::SavePlayersSumNumber(kPlayers);
        for (int id = 0; id < kPlayers; ++id) {
            PlayerProperties player;
            player.ID = id;
            player.name = "Player " + std::to_string(id);
            GameData::SavePlayersInitialData(id, engine::json::Write(player));
        }
        for (int team : {kUser, kOpponent}) {
            GameData::SaveTeamsClubInitialData(team, engine::json::Write(Record(team, "Club " + std::to_string(team))));
            GameData::SaveTeamsCountryInitialData(team, engine::json::Write(Record(team, "Country " + std::to_string(team))));
        }
        // The opponent is stored once for each mode, as every mode keeps its own.
        GameData::SaveClubOppsTeamNumber(kOpponent);
        GameData::SaveCountryOppsTeamNumber(kOpponent);
        GameData::SaveQucikPlayeOppsTeamNumber(kOpponent);
    }

    // Large enough for the 18 ids of a squad to be all different; team 4 uses 4 to 21 and team 9
    // uses 9 to 26, so neither wraps.
    static constexpr int kPlayers = 40;
    // Starters team*2 + slot in the team's first 11 ids, substitutes the next 7.
    static CountryTeamProperties Record(int team, const std::string& name) {
        CountryTeamProperties record;
        record.ID = team;
        record.name = name;
        record.teamSquad = 11;
        // For team 4 the starters are players 4 to 14 and the substitutes, on the next line, 15 to
        // 21.
        for (int i = 0; i < 11; ++i) record.teammatesStarting[static_cast<size_t>(i)] = (team + i) % kPlayers;
        for (int j = 0; j < 7; ++j) record.teammatesSubstitutes[static_cast<size_t>(j)] = (team + 11 + j) % kPlayers;
        return record;
    }
    // The side is a static of the card's class, so it is set before the card is made and shown.
    // The returned card stays in the scene until it is destroyed.
    static const UI_GameStart& ShowCard(ShowWhichTeam side) {
        UI_GameStart::showWhichTeam = side;
        auto* card = engine::Templates::Instantiate("UIPrefab/UI_GameStart")->Get<UI_GameStart>();
        card->Show({});
        return *card;
    }
    // Places 0 to 10 are the starters and 11 to 17 the substitutes, so the last substitute of team
    // 4 is Number(4, 17).
    static std::string Number(int team, int place) {
        return std::to_string(SquadData::TeamInitalNumber[static_cast<size_t>(team)][static_cast<size_t>(place)]);
    }
};

TEST_F(LineUpCardTest, EachSideShowsItsRecordOfTheMode) {
    // The user's edited record of each mode, and the opponent's initial one.
    CountryTeamProperties edited = Record(kUser, "Edited");
    // Record gives formation 11, shown as "3-4-1-2"; 3 is shown as "4-3-3(1)", which sets the
    // user's edited team apart from the opponent.
    edited.teamSquad = 3;
    R::SetTeamCountryCurrentData(edited);
    R::SetTeamQuickPlayCurrentData(edited);
    struct Case {
        GameMode mode;
        ShowWhichTeam side;
        const char* name;
        const char* formation;
        const char* flag;
    };
    for (const Case& c : {Case{GM_Country, ShowWhichTeam::ShowMyTeam, "Edited", "4-3-3(1)", "UI/CountryFlag/"},
                          Case{GM_Country, ShowWhichTeam::ShowOppsTeam, "Country 9", "3-4-1-2", "UI/CountryFlag/"},
                          Case{GM_QuickPlay, ShowWhichTeam::ShowMyTeam, "Edited", "4-3-3(1)", "UI/TeamFlag/"},
                          Case{GM_QuickPlay, ShowWhichTeam::ShowOppsTeam, "Club 9", "3-4-1-2", "UI/TeamFlag/"}}) {
        GameData::SaveCurrentSelectWhichGameMode(c.mode);
        const UI_GameStart& card = ShowCard(c.side);
        EXPECT_EQ(card.textTeamName->Text(), c.name) << c.mode;
        EXPECT_EQ(card.textTeamSquad->Text(), c.formation) << c.name;
        // Stops the test on a missing flag, since the next line reads through the texture.
        ASSERT_TRUE(card.guiTeamFlag->Texture()) << c.name;
        // Searching from position 0 only, rfind gives 0 just when the path begins with the mode's
        // flag folder.
        EXPECT_EQ(card.guiTeamFlag->Texture()->Path().rfind(c.flag, 0), 0u) << card.guiTeamFlag->Texture()->Path();
    }
}

TEST_F(LineUpCardTest, ShirtNumbersBelongToTheSquadPlace) {
    GameData::SaveCurrentSelectWhichGameMode(GM_Club);
    // A substitute brought into slot 3 on My Squad.
    CountryTeamProperties edited = Record(kUser, "Club 4");
    // Slot 3 held player 7 and the first substitute place player 15; after the swap the names
    // change places while the expected numbers stay with the places.
    std::swap(edited.teammatesStarting[3], edited.teammatesSubstitutes[0]);
    R::SetTeamClubCurrentData(edited);
    const UI_GameStart& card = ShowCard(ShowWhichTeam::ShowMyTeam);
    EXPECT_EQ(card.textStartingName[3]->Text(), "Player " + std::to_string(edited.teammatesStarting[3]));
    EXPECT_EQ(card.textStartingNumber[3]->Text(), Number(kUser, 3));
    EXPECT_EQ(card.textSubstituteName[0]->Text(), "Player " + std::to_string(edited.teammatesSubstitutes[0]));
    EXPECT_EQ(card.textSubstituteNumber[6]->Text(), Number(kUser, 17));
}

// With a 20-letter name for every player and a long club name, the card reads right on both
// screen sizes: every name inside its column, the numbers beside them.
TEST_F(LineUpCardTest, TwentyLetterNamesReadRightAtEverySize) {
    longnames::GiveEveryPlayerALongName();
    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    R::SetTeamQuickPlayCurrentData(Record(kUser, "Tricolor Brazilian"));
    ShellScenes::AddInterfaceCameras(nullptr);
    for (const engine::ScreenSize size : {engine::ScreenSize{800, 480}, engine::ScreenSize{1280, 720}}) {
        // Set before the card is made, so that it is built and drawn at this size.
        engine::Screen::width = size.width;
        engine::Screen::height = size.height;
        const UI_GameStart& card = ShowCard(ShowWhichTeam::ShowMyTeam);
        Frames(1);
        EXPECT_TRUE(layoutcheck::ReadsRight("the line-up card"));
        // The card is removed and a frame run before the next size, so that each check sees one
        // card only.
        engine::Scene::Destroy(&card.Owner());
        Frames(1);
    }
    // The size is static and would outlast this test.
    engine::Screen::width = 800;
    engine::Screen::height = 480;
}

// Names of any length, empty, not UTF-8 or of characters the font lacks are drawn inside their
// columns, the missing characters as the font's mark.
TEST_F(LineUpCardTest, ANameOfAnyLengthOrCharactersStaysInItsColumn) {
    const std::string names[] = {"", std::string(200, 'W'), "\xff\xfe broken \xc3", "\u540d\u524d\u540d\u524d\u540d\u524d\u540d\u524d"};
    for (int id = 0; id < kPlayers; ++id) {
        PlayerProperties player;
        player.ID = id;
        // Names go round by id modulo 4. The starters 4 to 14 and the substitutes 15 to 21 are
        // runs of more than four ids, so both groups hold all four kinds of name.
        player.name = names[static_cast<size_t>(id) % std::size(names)];
        GameData::SavePlayersInitialData(id, engine::json::Write(player));
    }
    GameData::SaveCurrentSelectWhichGameMode(GM_QuickPlay);
    R::SetTeamQuickPlayCurrentData(Record(kUser, std::string(60, 'M')));
    ShellScenes::AddInterfaceCameras(nullptr);
    ShowCard(ShowWhichTeam::ShowMyTeam);
    Frames(1);
    EXPECT_TRUE(layoutcheck::ReadsRight("the line-up card"));
}

}  // namespace
