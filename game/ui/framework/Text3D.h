#pragma once
// Marks a text that templates place in the world; it has no behaviour of its own.

#include "engine/core/Component.h"

class Text3D : public engine::Component {};
