/*
 * Computes a player's rating for a position: each of the six attributes, base plus training gain,
 * is multiplied by the weight the position code gives it, and the sum is cut to an int. The
 * shorter overload passes the player's own code to the longer one, which upper-cases it, looks it
 * up in a table and falls back to equal outfield weights when nothing matches.
 */
#include "game/data/PlayerAddProperties.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/match/tables/GameParam.h"

namespace {

using Weights = std::array<float, 6>;

// Rated with equal weights for the five outfield attributes.
constexpr Weights kUnknownPositionWeights = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.0f};

// A table may hold at most six entries, in the attribute order that GetPlayerScore uses; a shorter
// one leaves the remaining weights at zero.
template <class Table>
Weights AsWeights(const Table& table) {
    Weights weights{};
    std::copy(std::begin(table), std::end(table), weights.begin());
    return weights;
}

// The rating weights of a position code (already upper-cased); LCB and RCB rate as CB.
const Weights* WeightsOf(const std::string& code) {
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid.
    static const std::array<std::pair<const char*, Weights>, 23> kWeights = {{
        {"GK", AsWeights(GameParam::GK_Radio)},   {"CB", AsWeights(GameParam::CB_Radio)},
        {"RCB", AsWeights(GameParam::CB_Radio)},  {"LCB", AsWeights(GameParam::CB_Radio)},
        {"RB", AsWeights(GameParam::RB_Radio)},   {"LB", AsWeights(GameParam::LB_Radio)},
        {"RWB", AsWeights(GameParam::RWB_Radio)}, {"LWB", AsWeights(GameParam::LWB_Radio)},
        {"CDM", AsWeights(GameParam::CDM_Radio)}, {"RDM", AsWeights(GameParam::RDM_Radio)},
        {"LDM", AsWeights(GameParam::LDM_Radio)}, {"CM", AsWeights(GameParam::CM_Radio)},
        {"RM", AsWeights(GameParam::RM_Radio)},   {"LM", AsWeights(GameParam::LM_Radio)},
        {"CAM", AsWeights(GameParam::CAM_Radio)}, {"RAM", AsWeights(GameParam::RAM_Radio)},
        {"LAM", AsWeights(GameParam::LAM_Radio)}, {"RW", AsWeights(GameParam::RW_Radio)},
        {"LW", AsWeights(GameParam::LW_Radio)},   {"RF", AsWeights(GameParam::RF_Radio)},
        {"LF", AsWeights(GameParam::LF_Radio)},   {"CF", AsWeights(GameParam::CF_Radio)},
        {"ST", AsWeights(GameParam::ST_Radio)},
    }};
    for (const auto& [name, weights] : kWeights) {
        if (code == name) return &weights;
    }
    return nullptr;
}

}  // namespace

int PlayerAddProperties::GetPlayerScore(const PlayerProperties& initialPlayer) const {
    // A player without a position code passes an empty one, which matches no entry and so gets the
    // warning and the equal weights.
    return GetPlayerScore(initialPlayer, initialPlayer.stand.value_or(std::string()));
}

int PlayerAddProperties::GetPlayerScore(const PlayerProperties& initialPlayer, std::string_view standPos) const {
    std::string code(standPos);
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    const Weights* weights = WeightsOf(code);
    if (!weights) {
        engine::Log::Warning("Not Find " + code + " !");
        weights = &kUnknownPositionWeights;
    }
    // Speed, shoot, defend, pass, power and GK, each base plus gain.
    const std::array<int, 6> attributes = {
        initialPlayer.speed + speed, initialPlayer.shoot + shoot, initialPlayer.defend + defend,
        initialPlayer.pass + pass,   initialPlayer.power + power, initialPlayer.GK + GK};
    float sum = 0.0f;
    for (std::size_t i = 0; i < attributes.size(); ++i) sum += static_cast<float>(attributes[i]) * (*weights)[i];
    // The cast drops the fraction. With the equal weights, outfield totals of 70, 75, 60, 80 and
    // 71 sum to 356, times 0.2 is about 71.2, so the rating is 71.
    return static_cast<int>(sum);
}
