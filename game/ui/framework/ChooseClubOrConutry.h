#pragma once
// What a team chooser or the all-teams grid is choosing: the league club, the World Cup
// country, or the user's club or the opponent of a friendly.

enum class ChooseClubOrConutry : int {
    ChooseClubOrCountry_ChooseClub = 0,
    ChooseClubOrCountry_ChooseCountry = 1,
    SelectTeam_SelectLeft = 2,
    SelectTeam_SelectRight = 3,
};
