#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "messages/GuidanceMessages.h"
#include "ui/tutorial/HintTarget.h"

namespace Corvane::UI {

// The speech bubble of the lessons. It opens from its target towards the middle of the screen, and stays until every
// text that it was asked to show has been answered.
class Textbox final : public CanvasComponent {
public:
    // The way from a target at that share of the screen towards the middle: along one axis, and up from the middle.
    static Vec2 OpeningSide(Vec2 share);

    Ref<CanvasScaler> scaler;
    Ref<RectTransform> square;
    Ref<RectTransform> arrow;  // It points down when it is not turned.
    Ref<Text> text;
    Ref<Button> button;
    Ref<Text> buttonLabel;

private:
    void OnCreate() override;
    void OnLateUpdate() override { Place(); }
    void OnShowTextBox(const CShowTextBox& msg);
    void OnAdvanceTutorial(const CAdvanceTutorial& msg);
    void Close();
    void Place();
    Vec2 ScreenOffset() const;
    Vec2 TargetSize(float scale) const;
    void PlaceBubble(Vec2 side, Vec2 screenSize);

    HintTarget target;
    Vec2 screenOffset;
    int count = 0;  // Of the texts that wait for an answer.
};

}  // namespace Corvane::UI
