#pragma once

#include "content/kit/Ui.h"

namespace Corvane {
class UIPanelEditor;
}

namespace Corvane::Content {

// The editor's "Settings" card, over all else on its screen. `alert` is the warning sign, which stays in view.
void AddEditorSettings(Ui screen, UIPanelEditor& editor, Ui alert);

}  // namespace Corvane::Content
