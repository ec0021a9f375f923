#pragma once

#include "ui/widgets/NavigationButtons.h"

// The buttons that lead out of the game.
namespace Corvane {

// Shares the game's store page.
class FacebookBtn : public ButtonAction {
    void OnClick() override;
};

// Opens the store page of the studio's other app.
class zubBanner : public Component, public PointerClickHandler {
public:
    static std::string Link();

    void OnPointerClick(PointerEventData& data) override;
};

// Opens a link, and keeps its place in a list that others fill.
class adButton : public ButtonAction {
public:
    int siblingIndex = 4;
    std::string link;

private:
    void OnEnable() override { Object().SetSiblingIndex(siblingIndex); }
    void OnStart() override { Object().SetSiblingIndex(siblingIndex); }
    void OnClick() override;
};

}  // namespace Corvane
