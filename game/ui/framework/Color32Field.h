#pragma once
// How templates give 8-bit colours.

#include "engine/render/TemplateFields.h"
#include "game/ui/framework/ButtonTypes.h"

namespace engine::TemplateFields {

// An 8-bit colour: [r, g, b, a], each 0 to 255.
template <>
struct Reader<Color32> {
    static bool Read(const nlohmann::json& j, Color32& out, const TemplateContext&) {
        if (!j.is_array() || j.size() != 4) return false;
        uint8_t channels[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255) return false;
            channels[i] = static_cast<uint8_t>(j[i].get<int>());
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
};

}  // namespace engine::TemplateFields
