#pragma once

#include "engine/scene/SceneObject.h"
#include "messages/Forward.h"

#include <array>

namespace Corvane {

// A level's three stars, each with a lit and an unlit picture.
struct StarRow {
    struct Star {
        Ref<SceneObject> lit;
        Ref<SceneObject> unlit;
    };

    // Winning at all earns the first.
    void Show(int count) const {
        for (int number = 1; const Star& star : stars) {
            const bool earned = number++ <= std::max(count, 1);
            star.lit->SetActive(earned);
            star.unlit->SetActive(!earned);
        }
    }

    std::array<Star, 3> stars;
};

}  // namespace Corvane
