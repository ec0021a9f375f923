/*
 * Finds a layer's number by comparing the name with a small fixed table, case included, and throws
 * std::invalid_argument when nothing matches.
 */
#include "framework/Layers.h"

#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace PlexaGames::Layers {

// The build stops here if the engine's UI layer ever gets another number.
static_assert(UI == Engine::uiLayer);

int NameToLayer(std::string_view name) {
    constexpr std::pair<std::string_view, int> layers[] = {{"Default", Default}, {"UI", UI},
                                                           {"Ground", Ground},   {"Entities", Entities},
                                                           {"Build", Build},     {"Cables", Cables}};
    for (const auto& [layerName, layer] : layers)
        if (layerName == name) return layer;
    throw std::invalid_argument("There is no layer named " + std::string(name));
}

}  // namespace PlexaGames::Layers
