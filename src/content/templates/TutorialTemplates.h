#pragma once

namespace Corvane::Content {

// The lessons that levels can name. Each is numbered like the level of the campaign that it belongs to.
void RegisterTutorialTemplates();

}  // namespace Corvane::Content
