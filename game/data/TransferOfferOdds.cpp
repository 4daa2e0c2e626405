#include "game/data/TransferOfferOdds.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/data/PlayerProperties.h"

namespace {

constexpr int kGrades = PlayerProperties::GradeCount;
constexpr int kStages = 4;

// The chance of grades 0 to 3 at stages 1 to 4; grade 4 takes the rest.
constexpr std::array<std::array<float, kGrades - 1>, kStages> kOfferOdds = {{
    {0.6f, 0.35f, 0.05f, 0.0f},
    {0.5f, 0.35f, 0.14f, 0.01f},
    {0.4f, 0.35f, 0.22f, 0.025f},
    {0.2f, 0.35f, 0.35f, 0.08f},
}};

// Below this a chance counts as none: the rest at stages 1 and 2 is 0 up to rounding.
constexpr float kNoChance = 1e-6f;

}  // namespace

int TransferOfferGrade(float draw, int stage) {
    const auto& odds = kOfferOdds[static_cast<std::size_t>(std::clamp(stage, 1, kStages) - 1)];
    float total = 0.0f;
    int highest = 0;
    for (int grade = 0; grade < kGrades; ++grade) {
        const float chance = grade < kGrades - 1 ? odds[static_cast<std::size_t>(grade)] : 1.0f - total;
        if (chance <= kNoChance) continue;
        highest = grade;
        total += chance;
        if (draw < total) return grade;
    }
    return highest;
}
