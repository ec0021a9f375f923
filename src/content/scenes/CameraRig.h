#pragma once

#include "engine/render/Forward.h"

namespace Corvane::Content {

// Builds the game camera with all that moves it, as a root of the scene being built.
Engine::Camera& BuildCameraRig();

}  // namespace Corvane::Content
