#pragma once

namespace Corvane::Content {

// Makes the root object "Dialogs", which shows the engine's alerts and activity indicator over everything else.
// An alert's buttons are "Dialogs/Screen/Alert/Card/Buttons/Positive", ".../Negative" and ".../Neutral".
void BuildDialogScreen();

}  // namespace Corvane::Content
