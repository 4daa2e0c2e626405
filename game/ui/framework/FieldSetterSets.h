#pragma once
// Field setters of component types put together from shared sets.

#include <utility>

#include "engine/render/ComponentTypes.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "game/ui/framework/TopToDownList.h"

// The fields of both sets; where a name is in both, the first set's setter stays.
inline engine::FieldSetters With(engine::FieldSetters fields, engine::FieldSetters more) {
    fields.merge(std::move(more));
    return fields;
}

// The fields every vertical list's row takes from its template.
inline engine::FieldSetters ListItemFields() {
    using engine::TemplateFields::Field;
    return {
        {"mainChildTexture", Field(&TopToDownListItem::mainChildTexture)},
        {"objectEmptyObject", Field(&TopToDownListItem::objectEmptyObject)},
        {"culling", Field(&TopToDownListItem::culling)},
    };
}
