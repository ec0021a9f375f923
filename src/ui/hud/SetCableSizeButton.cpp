/*
 * One button of the build-size column, driven by messages. A click sends CSetEntityBuildSize, and
 * each button compares that size with its own to mark itself and slide, so none has to know about
 * the others. Currency messages set the number, whether the button can be used, the pill's colour
 * and the kind of bounce, in that order.
 */
#include "ui/hud/SetCableSizeButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "framework/Messenger.h"
#include "level/Currency.h"
#include "messages/GameFlags.h"

namespace Corvane {
namespace {

struct Punch {
    float seconds;
    int vibrations;
    float elasticity;
};

constexpr Punch spentPunch{0.2f, 1, 0.3f};
constexpr Punch gainedPunch{0.4f, 10, 1};
constexpr Punch refusedPunch{0.4f, 20, 0.5f};
constexpr float bounceSize = 0.1f;
constexpr float shakePixels = 15;
constexpr float stepBackPixels = 30;
constexpr float slideSeconds = 0.2f;

}  // namespace

void SetCableSizeButton::OnCreate() {
    Messenger::AddListener(this, &SetCableSizeButton::OnSetBuildSize);
    Messenger::AddListener(this, &SetCableSizeButton::OnCurrencyUpdated);
    Messenger::AddListener(this, &SetCableSizeButton::OnNotEnoughCurrency);
}

UIButton::Envelope SetCableSizeButton::CreateMessage(const PointerEventData& /*pointerData*/) {
    // The envelope holds its own copy of the message and no pointer to the button, so it can be
    // sent later on its own.
    return [message = CSetEntityBuildSize{size}] { Messenger::Dispatch(message); };
}

bool SetCableSizeButton::Interactable() const {
    return button->Interactable();
}

void SetCableSizeButton::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

void SetCableSizeButton::SetShown(bool shown) {
    if (shown) pill->Object().SetActive(!GameFlags::InEditor());
    Object().SetActive(shown);
    // A hidden button must also leave the layout, so that its slot does not hold a gap open.
    layoutElement->SetIgnoreLayout(!shown);
}

void SetCableSizeButton::OnSetBuildSize(const CSetEntityBuildSize& msg) {
    const bool chosen = msg.size == size;
    chosenMark->SetActive(chosen);
    CompleteTweens(&Object());
    // The chosen button slides to 0, while the others rest 30 screen pixels to the side of it.
    TweenAnchoredPosition(button->GetRect(), {chosen ? 0 : FromPixels(stepBackPixels), 0}, slideSeconds);
}

void SetCableSizeButton::OnCurrencyUpdated(const NCurrencyUpdated& msg) {
    pill->Object().SetActive(!GameFlags::InEditor());
    // In the editor stock sets no limit: any currency message unlocks the button, whatever its
    // kind or amount.
    if (GameFlags::InEditor()) {
        SetInteractable(true);
    } else if (CurrencyTypeExtensions::IsSameSizeAs(msg.type, size)) {
        label->SetText(std::to_string(msg.amount));
        SetInteractable(msg.amount > 0);
        // Reads the state set on the line before, so the order matters: an amount of 0 locks the
        // button and turns the pill red.
        pill->color = Interactable() ? green : red;
        // Compared before lastAmount is overwritten. From 5 to 4 is a spending bounce; from 4 to
        // 6, or 4 again, is a gaining one. As lastAmount starts at 0, a first amount of 0 or more
        // counts as a gain.
        Bounce(msg.amount >= lastAmount);
        lastAmount = msg.amount;
    }
}

void SetCableSizeButton::OnNotEnoughCurrency(const NNotEnoughCurrency& msg) {
    if (GameFlags::InEditor() || msg.entityType != size) return;
    // A shake that began in the middle of another would leave the button where that one had it.
    CompleteTweens(&Object());
    PunchAnchoredPosition(button->GetRect(), {-FromPixels(shakePixels), 0}, refusedPunch.seconds,
                          refusedPunch.vibrations, refusedPunch.elasticity);
}

void SetCableSizeButton::Bounce(bool gained) {
    const Punch& punch = gained ? gainedPunch : spentPunch;
    // A bounce that began while another was still swelling would take the swollen size for its
    // resting one.
    CompleteTweens(&Object());
    PunchScale(Object(), Vec3{1, 1, 0} * FromPixels(bounceSize), punch.seconds, punch.vibrations, punch.elasticity);
}

// Turns screen pixels into canvas units: 30 pixels at a scale factor of 1.5 are 20 units. The
// button must sit under a CanvasScaler, which is used here unchecked.
float SetCableSizeButton::FromPixels(float pixels) const {
    return pixels / Object().GetComponentInParent<CanvasScaler>()->ScaleFactor();
}

}  // namespace Corvane
