/*
 * A state change only sets a goal; the frame updates then move t towards it and size the strip,
 * until both flags agree again. Leaving with the pointer starts a routine that closes the strip
 * later.
 */
#include "ui/widgets/MenuExpander.h"

#include "engine/canvas/Button.h"
#include "engine/platform/Time.h"

namespace Wobb::GUI {

using namespace Engine;

void MenuExpander::SetState(bool open) {
    if (expand == open) return;
    expand = open;
    // Marks the slide as unfinished, so that OnUpdate takes it up. Turned round halfway, say at t
    // = 0.4, the strip goes back from there without a jump.
    expanded = !open;
}

void MenuExpander::OnPointerExit(PointerEventData& /*data*/) {
    pendingClose.Stop();
    pendingClose = StartRoutine(CloseLater());
}

void MenuExpander::OnCreate() {
    if (OpenButton) OpenButton->onClick.Add(this, [this] { Open(); });
    if (CloseButton) CloseButton->onClick.Add(this, [this] { Close(); });
    expanded = !expand;
    OnUpdate();
}

void MenuExpander::OnUpdate() {
    if (expand == expanded) return;
    const float goal = expand ? 1 : 0;
    // With openTime at 2, a frame of 0.1 seconds moves t by 0.05. A time of 0 jumps to the goal
    // and avoids the division.
    t = openTime > 0 ? MoveTowards(t, goal, Time::Delta() / openTime) : goal;
    if (t == goal) expanded = expand;

    if (auto* rect = GetComponent<RectTransform>()) {
        const Axis axis = direction == MenuDirection::Horizontal ? Horizontal : Vertical;
        rect->SetSizeDelta(axis, Lerp(closedValue, openedValue, t));
    }
}

void MenuExpander::Switch(bool open) {
    SetState(open);
    if (OpenButton) OpenButton->Object().SetActive(!open);
    if (CloseButton) CloseButton->Object().SetActive(open);
}

Routine MenuExpander::CloseLater() {
    co_await Seconds(ExitCloseDelay);
    Close();
}

}  // namespace Wobb::GUI
