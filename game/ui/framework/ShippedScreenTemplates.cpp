/*
 * Holds the fixed list of screen template paths and checks it against the resource folders.
 * FirstProblem looks up each path in list order, then reads the file found, and stops at the first
 * failure with a sentence naming that file. It keeps no state, so it can be run again with other
 * folders.
 */
#include "game/ui/framework/ShippedScreenTemplates.h"

#include <array>
#include <filesystem>

#include "engine/render/TemplateFiles.h"

namespace ShippedScreenTemplates {

namespace {

// The size is part of the type: one entry too many does not compile, but one too few leaves an
// empty path at the end, which FirstProblem would then look up like the others. Change the number
// together with the list.
constexpr std::array<std::string_view, 46> kPaths = {
    "UIPrefab/InputJoystickButtonList",
    "UIPrefab/InputJoystickButtonNode",
    "UIPrefab/UI_Career",
    "UIPrefab/UI_ChooseClubOrCountry",
    "UIPrefab/UI_ChooseClubOrCountryAll",
    "UIPrefab/UI_ChooseClubOrCountryAllItem",
    "UIPrefab/UI_ChooseClubOrCountryItem",
    "UIPrefab/UI_ChooseClubOrCountry_HighLevel",
    "UIPrefab/UI_ChooseKits",
    "UIPrefab/UI_Club_HintsShouldTraning",
    "UIPrefab/UI_DoubleTouch",
    "UIPrefab/UI_ExitTheGame",
    "UIPrefab/UI_Fixture",
    "UIPrefab/UI_FixtureItem",
    "UIPrefab/UI_GameMoneyShow",
    "UIPrefab/UI_GameOver",
    "UIPrefab/UI_GameOver_ShowCoins",
    "UIPrefab/UI_GamePause",
    "UIPrefab/UI_GameStart",
    "UIPrefab/UI_GameWindow",
    "UIPrefab/UI_GroupStage",
    "UIPrefab/UI_GroupStageAll",
    "UIPrefab/UI_Help",
    "UIPrefab/UI_LimitedTimeBuy",
    "UIPrefab/UI_LoginAward",
    "UIPrefab/UI_MainMenu",
    "UIPrefab/UI_MySquad",
    "UIPrefab/UI_MySquad_SubstitueteItem",
    "UIPrefab/UI_Options",
    "UIPrefab/UI_PlayingBack",
    "UIPrefab/UI_PlayingUI",
    "UIPrefab/UI_SelectTeams",
    "UIPrefab/UI_SelectTeamsItem",
    "UIPrefab/UI_Standing",
    "UIPrefab/UI_StandingItem",
    "UIPrefab/UI_Store",
    "UIPrefab/UI_Store_PlayerTrainingItem",
    "UIPrefab/UI_TeamManagement",
    "UIPrefab/UI_TeamManagementRemainItem",
    "UIPrefab/UI_TeamManagementStarting11Item",
    "UIPrefab/UI_Training_PlayerItem",
    "UIPrefab/UI_Training_PlayerTrainingItem",
    "UIPrefab/UI_Tranning",
    "UIPrefab/UI_Transfers",
    "UIPrefab/UI_TransfersPlayerItem",
    "UIPrefab/UI_Tutorial",
};

}  // namespace

// The span points at a constant of static lifetime, so callers may keep it.
std::span<const std::string_view> Paths() { return kPaths; }

std::optional<std::string> FirstProblem(const engine::ResourceFolders& folders) {
    for (const std::string_view path : kPaths) {
        const std::optional<std::filesystem::path> file = folders.Find(path, ".json");
        if (!file) {
            // A missing file has no found path to report, so the message builds one from the first
            // root: with root "assets", "assets/UIPrefab/UI_Help.json". Without roots the path
            // stays relative.
            const std::filesystem::path expected =
                (folders.Roots().empty() ? std::filesystem::path() : folders.Roots().front()) /
                (std::string(path) + ".json");
            return "the screen template " + expected.string() + " is missing";
        }
        std::string problem;
        // The tree itself is dropped; only success counts here. The reader's problem text follows
        // the file name in the message.
        if (!engine::TemplateFiles::ReadTree(*file, problem)) return "the screen template " + file->string() + " " + problem;
    }
    return std::nullopt;
}

}  // namespace ShippedScreenTemplates
