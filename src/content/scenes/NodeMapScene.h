#pragma once

namespace Corvane::Content {

// The scene "NodeMap": four islands, and the power line through their forty levels.
void RegisterNodeMapScene();

}  // namespace Corvane::Content
