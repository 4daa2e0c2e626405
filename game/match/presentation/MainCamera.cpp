#include "game/match/presentation/MainCamera.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

engine::Camera* MainCamera::Camera() const { return Owner().Get<engine::Camera>(); }
