#pragma once

#include "messages/Forward.h"

namespace Corvane::Content {

// With the deployment setting "developerAids": the frame rate, and a button among the level's controls that wins it.
// Only development builds call this.
void BuildDeveloperAids(SceneObject& screenSpace);

}  // namespace Corvane::Content
