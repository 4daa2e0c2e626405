#include "game/player/PlayerRoleLines.h"

#include <array>
#include <cstddef>

namespace {

using P = PlayerFourPosition;

// By role value 0 to 26.
constexpr std::array<RoleLine, 27> kRoleLines{{
    {5, P::forward},   {5, P::forward},   {5, P::forward},   {4, P::forward},   {4, P::forward},
    {4, P::forward},   {4, P::forward},   {4, P::forward},   {3, P::halfback},  {3, P::halfback},
    {3, P::halfback},  {3, P::halfback},  {3, P::halfback},  {2, P::halfback},  {2, P::halfback},
    {2, P::halfback},  {1, P::rearguard}, {2, P::rearguard}, {1, P::rearguard}, {2, P::rearguard},
    {1, P::rearguard}, {1, P::rearguard}, {1, P::rearguard}, {0, P::goalKeeper}, {0, P::goalKeeper},
    {0, P::goalKeeper}, {0, P::goalKeeper},
}};

}  // namespace

RoleLine LineOfRole(PlayerRole role) {
    const auto index = static_cast<std::size_t>(role);
    return index < kRoleLines.size() ? kRoleLines[index] : RoleLine{0, P::goalKeeper};
}
