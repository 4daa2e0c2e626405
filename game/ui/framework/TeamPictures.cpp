/*
 * Looks up a team's texture or name in the ResourcesName tables, with the number checked by IsTeam
 * before any table is indexed.
 */
#include "game/ui/framework/TeamPictures.h"

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureRegistry.h"
#include "game/data/ResourcesName.h"

namespace TeamPictures {

namespace {

// Name returns a reference, so the empty answer must outlive the call.
const std::string kNoName;

// A team number outside the tables (a damaged store) shows no picture and no name.
bool IsTeam(int team) {
    // The club table's size is the limit for countries too, so the country tables need at least as
    // many entries.
    if (team >= 0 && team < static_cast<int>(ResourcesName::ClubFlagString.size())) return true;
    engine::Log::Warning("TeamPictures: team " + std::to_string(team) + " is not a team number; nothing is shown");
    return false;
}

// Does not check the number; callers run IsTeam first. Countries have a table of picture names
// apart from their shown names, while clubs use one table for both.
const std::string& PictureName(bool country, int team) {
    const size_t n = static_cast<size_t>(team);
    return country ? ResourcesName::ForResourceCountryFlagString[n] : ResourcesName::ClubFlagString[n];
}

}  // namespace

bool ShowsCountries(ChooseClubOrConutry purpose) { return purpose == ChooseClubOrConutry::ChooseClubOrCountry_ChooseCountry; }

engine::TexturePtr Flag(bool country, int team) {
    if (!IsTeam(team)) return nullptr;
    const std::string& folder = country ? ResourcesName::CountryFlagDir : ResourcesName::ClubFlagDir;
    return engine::TextureRegistry::Shared().Load(folder + PictureName(country, team));
}

engine::TexturePtr Kit(bool country, int team, int kit) {
    if (!IsTeam(team)) return nullptr;
    const std::string folder = country ? "UI/Clothes/Country/" : "UI/Clothes/Club/";
    // The kit number ends the path: club kit 2 is "UI/Clothes/Club/", the picture name, then "2".
    return engine::TextureRegistry::Shared().Load(folder + PictureName(country, team) + std::to_string(kit));
}

const std::string& Name(bool country, int team) {
    if (!IsTeam(team)) return kNoName;
    const size_t n = static_cast<size_t>(team);
    return country ? ResourcesName::CountryFlagString[n] : ResourcesName::ClubFlagString[n];
}

void ShowName(engine::TextLabel* label, ChooseClubOrConutry purpose, int team) {
    if (label != nullptr) label->SetText(Name(ShowsCountries(purpose), team));
}

}  // namespace TeamPictures
