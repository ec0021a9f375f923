#pragma once

namespace Corvane::Content {

// The camera that takes a level's preview picture, as a root of the scene being built.
void BuildCaptureCamera();

}  // namespace Corvane::Content
