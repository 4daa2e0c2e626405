#pragma once
// Field setters of component types put together from shared sets.

#include <utility>

#include "engine/render/ComponentTypes.h"

// The fields of both sets; where a name is in both, the first set's setter stays.
inline engine::FieldSetters With(engine::FieldSetters fields, engine::FieldSetters more) {
    fields.merge(std::move(more));
    return fields;
}
