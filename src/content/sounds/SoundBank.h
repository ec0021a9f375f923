#pragma once

#include "engine/audio/SoundEvent.h"

namespace Corvane::Content {

// Every sound of the game, with its recipe, its bus and how it follows its parameter.
std::vector<Engine::SoundEvent> SoundBank();

void RegisterAudioScene();

}  // namespace Corvane::Content
