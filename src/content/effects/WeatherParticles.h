#pragma once

namespace Corvane {
class WeatherEffectsController;
}

namespace Corvane::Content {

// Over the land and the water, but under the power overlay, which no weather may hide.
inline constexpr int weatherDrawOrder = 2500;

// Makes the eight effects in the controller's container. That is a pane before the lens, so they are equally dense at
// any zoom: its X runs across the picture and its Z up it, each from -5 to 5, and a size of 1 is a tenth of its width.
void AddWeatherParticles(WeatherEffectsController& weather);

}  // namespace Corvane::Content
