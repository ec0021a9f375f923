#pragma once

#include "engine/render/Forward.h"

namespace Corvane::Content {

// Gives the camera its sky and the weather in front of its lens, and makes the sun follow that weather.
void AddWeather(Engine::Light& sun, Engine::Camera& camera);

}  // namespace Corvane::Content
