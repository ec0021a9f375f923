#pragma once

namespace Corvane::Content {

// Windows, edit buttons, the selection outline and the editor's cell markers.
void RegisterBoardMaterials();

}  // namespace Corvane::Content
