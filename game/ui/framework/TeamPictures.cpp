#include "game/ui/framework/TeamPictures.h"

#include "engine/render/TextLabel.h"
#include "engine/render/TextureRegistry.h"
#include "game/data/ResourcesName.h"

namespace TeamPictures {

namespace {

const std::string& PictureName(bool country, int team) {
    const size_t n = static_cast<size_t>(team);
    return country ? ResourcesName::ForResourceCountryFlagString[n] : ResourcesName::ClubFlagString[n];
}

}  // namespace

bool ShowsCountries(ChooseClubOrConutry purpose) { return purpose == ChooseClubOrConutry::ChooseClubOrCountry_ChooseCountry; }

engine::TexturePtr Flag(bool country, int team) {
    const std::string& folder = country ? ResourcesName::CountryFlagDir : ResourcesName::ClubFlagDir;
    return engine::TextureRegistry::Shared().Load(folder + PictureName(country, team));
}

engine::TexturePtr Kit(bool country, int team, int kit) {
    const std::string folder = country ? "UI/Clothes/Country/" : "UI/Clothes/Club/";
    return engine::TextureRegistry::Shared().Load(folder + PictureName(country, team) + std::to_string(kit));
}

const std::string& Name(bool country, int team) {
    const size_t n = static_cast<size_t>(team);
    return country ? ResourcesName::CountryFlagString[n] : ResourcesName::ClubFlagString[n];
}

void ShowName(engine::TextLabel* label, ChooseClubOrConutry purpose, int team) {
    if (label != nullptr) label->SetText(Name(ShowsCountries(purpose), team));
}

}  // namespace TeamPictures
