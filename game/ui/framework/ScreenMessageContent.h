#pragma once
// What a show message may carry to the screen it shows, besides showing it: the side the line-up
// card presents, the kind of the prompt dialog, or a hint that the tutorial overlay writes into its
// hint record before it lays it out. The match tells the screens above it this way, through the
// screen manager, instead of writing their fields.

#include <functional>
#include <variant>

#include "game/ui/framework/GameWindowType.h"
#include "game/ui/framework/ShowWhichTeam.h"
#include "game/ui/framework/UI_Tutorial_Parameter.h"

// Writes a hint into the overlay's record; what it leaves unset stays as the record holds it.
using TutorialHintWrite = std::function<void(UI_Tutorial_Parameter&)>;

using ScreenMessageContent = std::variant<std::monostate, ShowWhichTeam, GameWindowType, TutorialHintWrite>;
