#pragma once

#include "engine/canvas/Button.h"
#include "messages/Forward.h"

namespace Corvane {

// The buttons of the pause card or the game-over card. Each card has the ones it needs, and shows them as it sees fit.
class MenuButtons : public Component {
public:
    // Leaves the level for the menu, with a click. The back key does the same.
    static void GotoMenuDel();

    // Does nothing for a button that the card does not have.
    static void SetShown(Button* button, bool shown);

    Ref<Button> Menu;
    Ref<Button> Restart;
    Ref<Button> Retry;
    Ref<Button> Sound;
    Ref<Button> Highscore;
    Ref<Button> Next;
    Ref<Button> Start;
    Ref<Button> Continue;
    Ref<Button> Editor;

private:
    void OnCreate() override;
};

}  // namespace Corvane
