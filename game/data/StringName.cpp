/*
 * Holds the fixed texts of the prompt dialog and the tutorial overlays. The prompt tables are
 * parallel columns: one prompt kind indexes them all, and together the entries at that index make
 * up one dialog. Adding or moving a kind therefore means changing every prompt table at the same
 * position, along with PromptNumber.
 */
#include "game/data/StringName.h"

// Index order: Delete_Club, Delete_Country, Release_Player, Quit_Match, Rate, FouledGameOver,
// LimitedBuySuccess, RetainWorldCupDatas.
const std::array<std::string, StringName::PromptNumber> StringName::PromptTitle = {
    "Reset Career", "Reset World Cup", "Release Player", "Quit Match",
    "Rate", "Punishment", "Successfully Purchased", "Team Profile"};
const std::array<std::string, StringName::PromptNumber> StringName::PromptInfoLine1 = {
    "Sure to reset your progress",
    "Sure to reset your progress",
    "",
    "Quiting the match will lead to a 0:3",
    "Enjoy yourself in Varnick Soccer?",
    "Having too much players sent off,",
    "Congratulations! Would you like to",
    "Would you like to retain the previous"};
const std::array<std::string, StringName::PromptNumber> StringName::PromptInfoLine2 = {
    "in CAREER Mode?",
    "in World Cup?",
    "",
    "defeat without any bonus, are you sure? ",
    "We expect a 5-Star rate if you like.",
    "this match is sentenced to a 0:3 defeat.",
    "manage your Line-up now?",
    "team or to choose a another one?"};
// Release_Player (index 2) has a single sentence, placed here in the middle instead of being split
// over the two lines.
const std::array<std::string, StringName::PromptNumber> StringName::PromptInfoMiddle = {
    "", "", "Sure to release this player?", "", "", "", "", ""};
// Yes and No name button slots, not the meaning of the answer. For Rate (4) and LimitedBuySuccess
// (6) the Yes slot says "Later" and the No slot carries the action, so code handling a press must
// go by the kind as well as the slot.
const std::array<std::string, StringName::PromptNumber> StringName::PromptButtonYes = {
    "Reset", "Reset", "Release", "Quit", "Later", "", "Later", "Retain"};
const std::array<std::string, StringName::PromptNumber> StringName::PromptButtonNo = {
    "Cancel", "Cancel", "Cancel", "Cancel", "Rate", "", "Check Now", "New Team"};
const std::array<std::string, StringName::PromptNumber> StringName::PromptButtonMiddle = {
    "", "", "", "", "", "Next", "", ""};
// Must agree with the button texts: FouledGameOver (5) is the one kind set to true, and its "Next"
// label stands in PromptButtonMiddle.
const std::array<bool, StringName::PromptNumber> StringName::PromptButtonShowMiddle = {
    false, false, false, false, false, true, false, false};

// A row's position is its identity, so a new row in between shifts the later ones. Equal texts are
// still separate rows: 3 and 18 both say "Drag to substitute players." Shorter texts are padded
// with empty strings to four lines; rows 1 and 9 use all four.
const std::array<std::array<std::string, StringName::TutorialLines>, StringName::TutorialRows>
    StringName::PromptTutorials = {{
        {"Manage your players ", "in Team Management.", "", ""},
        {"Check the information ", "about your next match.", "You can TAP to see the ", "whole fixture."},
        {"Check your league position.", "You can TAP to see ", "the whole standings.", ""},
        {"Drag to substitute players.", "", "", ""},
        {"Give Training Classes your player.", "", "", ""},
        {"Have a look around in ", "the transfer market.", "", ""},
        {"Get to the store for some purchase.", "", "", ""},
        {"Tap to choose a player ", "and find his attributes.", "", ""},
        {"Pay and finish purchase.", "", "", ""},
        {"You will obtain an ", "opportunity to refresh", "the player list for free", "after 5 matches."},
        {"Choose a category.", "", "", ""},
        {"Purchase an item.", "", "", ""},
        {"Choose a player that ", "you want to develop.", "", ""},
        {"Give him a training class.", "", "", ""},
        {"Find the improvement ", "of his attributes.", "", ""},
        {"You can check the standings ", "of all 8 groups.", "", ""},
        {"Change your team's formation.", "", "", ""},
        {"Switch positions of these 2 players.", "", "", ""},
        {"Drag to substitute players.", "", "", ""},
        {"Press any botton to serve.", "", "", ""},
        {"Tap and hold to move players.", "", "", ""},
        {"Pass the ball to one ", "of your teammates.", "", ""},
        {"Now press shoot.", "", "", ""},
        {"Switch to another ", "defending player.", "", ""},
        {"Try to make a sliding tackle.", "", "", ""},
        {"Now it's your time to performance. Good luck!", "", "", ""},
    }};
