#pragma once
// Training card k (0 to 17), as the stored counts, the Store and Training share it: it trains
// attribute k / 3 (speed, shoot, pass, defend, power, GK) by (k mod 3) × 2 + 1.

#include <array>
#include <string>

#include "game/data/PlayerAddProperties.h"
#include "game/data/PlayerProperties.h"
#include "game/ui/host/AndroidZandorInteract.h"

namespace TrainingCards {

inline constexpr int kAttributes = 6;

// Attribute a of a player's record, of its ceiling and of his gains, in the order above.
inline constexpr std::array<int PlayerProperties::*, kAttributes> kBase = {
    &PlayerProperties::speed, &PlayerProperties::shoot, &PlayerProperties::pass,
    &PlayerProperties::defend, &PlayerProperties::power, &PlayerProperties::GK};
inline constexpr std::array<int PlayerProperties::*, kAttributes> kHighest = {
    &PlayerProperties::speedHighest,  &PlayerProperties::shootHighest, &PlayerProperties::passHighest,
    &PlayerProperties::defendHighest, &PlayerProperties::powerHighest, &PlayerProperties::GKHighest};
inline constexpr std::array<int PlayerAddProperties::*, kAttributes> kGain = {
    &PlayerAddProperties::speed,  &PlayerAddProperties::shoot, &PlayerAddProperties::pass,
    &PlayerAddProperties::defend, &PlayerAddProperties::power, &PlayerAddProperties::GK};

constexpr int Attribute(int card) { return card / 3; }
constexpr int Gain(int card) { return (card % 3) * 2 + 1; }
// "+" and the gain.
inline std::string GainText(int gain) { return "+" + std::to_string(gain); }
// The analytics value of the card's events: 2 for a +1 card, 3 for a +3 card, 1 for a +5 card.
constexpr int AnalyticsValue(int card) { return ((card + 1) % 3) + 1; }
// The card's event of the family starting at `first` (buyItem_pace or useItem_pace).
constexpr AndroidZandorInteract::FlurryType Event(AndroidZandorInteract::FlurryType first, int card) {
    return static_cast<AndroidZandorInteract::FlurryType>(static_cast<int>(first) + Attribute(card));
}

}  // namespace TrainingCards
