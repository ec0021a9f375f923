#pragma once

namespace Corvane::Content {

// For every entity model NAME: the template "Prefabs/NAME" and the sprite "Sprites/thumb_NAME".
void RegisterEntityTemplates();

}  // namespace Corvane::Content
