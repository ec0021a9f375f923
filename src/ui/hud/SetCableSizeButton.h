#pragma once

#include "engine/math/Color.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "ui/UIButton.h"

namespace Corvane {

// Chooses what is built: one tower size, or transformers. It shows what is left in stock, and steps out of the column
// while it is the chosen one. Its parent is its slot in that column.
class SetCableSizeButton : public UIButton {
public:
    Envelope CreateMessage(const PointerEventData& pointerData) override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    EntityType size{};
    Ref<Text> label;
    Color green;  // Of the pill, with stock and without.
    Color red;
    Ref<Image> pill;
    Ref<SceneObject> chosenMark;
    Ref<Button> button;
    Ref<LayoutElement> layoutElement;

private:
    void OnCreate() override;
    void OnSetBuildSize(const CSetEntityBuildSize& msg);
    void OnCurrencyUpdated(const NCurrencyUpdated& msg);
    void OnNotEnoughCurrency(const NNotEnoughCurrency& msg);

    void SetShown(bool shown);
    void Bounce(bool gained);
    float FromPixels(float pixels) const;

    int lastAmount = 0;
};

}  // namespace Corvane
