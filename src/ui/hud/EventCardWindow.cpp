/*
 * Takes event cards from their marker to the reader and back. A trigger copies the card into
 * currentEventCard, stops the clock and starts FlyOut; closing clears isOpen and starts FlyBack,
 * whose end calls Finish. Finish drops the current card and restarts the clock unless the game is
 * paused. So currentEventCard outlives isOpen by the length of the flight back, and the code that
 * runs during that time relies on it.
 */
#include "ui/hud/EventCardWindow.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/D.h"
#include "framework/Messenger.h"
#include "framework/PlexaTime.h"
#include "framework/SpriteCacher.h"
#include "level/events/EventCardEvent.h"
#include "level/events/TimeLine.h"
#include "messages/EntityMessages.h"
#include "messages/GameFlags.h"
#include "messages/InputMessages.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"
#include "ui/BackButtonManager.h"

namespace Corvane {
namespace {

constexpr Vec3 faceDown{0, 180, 30};
constexpr float miniScale = 1.0f / 15;
constexpr Vec2 miniCardInset{12, 15};
constexpr Vec3 dropBelowMiniCard{0, -20, 0};
constexpr float flightSeconds = 1;
constexpr float turnDelay = 0.5f;
// Equals turnDelay plus flightSeconds, 0.5 + 1, so the close button is unlocked just as the card
// has finished turning.
constexpr float dimSeconds = 1.5f;
constexpr Color dimmed{0, 0, 0, 0.7f};

}  // namespace

void EventCardWindow::OnStart() {
    Messenger::AddListener(this, &EventCardWindow::OnAddEventCard);
    Messenger::AddListener(this, &EventCardWindow::OnTriggerEventCard);
    Messenger::AddListener<CCloseEventCard>(this, [this](const auto&) { CloseEventTrigger(); });
    // Remembers the newest breakdown, which is where a breakdown card flies when it is closed.
    Messenger::AddListener<NBreakDownEntity>(this, [this](const auto& msg) { lastBreakdownEntity = msg.entity; });
    Messenger::AddListener<NLevelBeforeLoading>(this, [this](const auto&) { PrepareContainer(); });
    Messenger::AddListener<NLevelUnloading>(this, [this](const auto&) { Clear(); });
    // Coming back from the pause card starts the clock, but an event card is still to be read.
    Messenger::AddListener<NEnterPanel>(this, [this](const NEnterPanel& msg) {
        if (msg.type == UIPanelType::DEFAULT && currentEventCard) PlexaTime::Pause();
    });
    PrepareContainer();
}

// Also runs in the middle of a flight. The tweens have to go first, since a flight back that ran
// on would end in Finish, which reads currentEventCard after it has been emptied here.
void EventCardWindow::Clear() {
    StopMoving();
    bigCard->Object().SetActive(false);
    closeButton->Object().SetActive(false);
    if (miniContainer) miniContainer->Destroy();
    miniContainer = nullptr;
    eventCards.clear();
    currentEventCard.reset();
    isOpen = false;
    lastBreakdownEntity = nullptr;
}

void EventCardWindow::PrepareContainer() {
    constexpr int childrenOnTop = 2;
    // Clearing first means that a second call, such as the one before each level loads, replaces
    // the container instead of adding another.
    Clear();
    miniContainer = (miniCardHolder ? miniCardHolder->Object() : Object()).AddChild("MiniCards");
    RectTransform& rect = RectTransform::Of(*miniContainer);
    rect.SetPivot(Anchor::topLeft);
    rect.Stretch();
    // The new container comes after the close button and the big card and must lie beneath both.
    // From index 5 it moves to 3, which pushes those two up to 4 and 5.
    if (!miniCardHolder) miniContainer->SetSiblingIndex(miniContainer->SiblingIndex() - childrenOnTop);
}

void EventCardWindow::OnAddEventCard(const CAddTimelineEventcard& msg) {
    // The editor shows no progress bar for a mini card to hang from.
    if (!miniContainer || GameFlags::InEditor()) return;
    RectTransform& miniCard = RectTransform::Of(SceneObject::Instantiate(minicardTemplate, miniContainer));
    // The entry's time is a percentage of the container's width: 40 gives an anchor at 0.4.
    miniCard.SetAnchors({msg.entry->time / 100, 1});
    // Dividing by the scale factor keeps the inset at 12 screen pixels: at a factor of 2 it is 6
    // canvas units.
    miniCard.SetAnchoredPosition({-miniCardInset.x / canvasScaler->ScaleFactor(), 0});
    eventCards.push_back({msg.evt, msg.entry, miniCard});
}

void EventCardWindow::OnTriggerEventCard(const CTriggerEventcard& msg) {
    const auto card = std::ranges::find(eventCards, msg.evt, &EventCardData::evt);
    if (card == eventCards.end()) {
        D::Err("Triggering a card that was not inited");
        return;
    }
    currentEventCard = *card;
    isOpen = true;
    // The mini card is hidden but not destroyed, because MiniCardPlace still needs its position
    // for both flights and a repeating card shows it again.
    card->miniCard->Object().SetActive(false);
    PlexaTime::Pause();

    title->SetText(card->evt->title);
    body->SetText(card->evt->text);
    // The missing icon is all that marks a breakdown card, so any other kind of card must name
    // one.
    isBreakdownEvent = card->evt->iconRef.empty();
    icon->sprite = SpriteCacher::GetSprite(isBreakdownEvent ? "EventRepair" : card->evt->iconRef);
    FlyOut();
    Messenger::Dispatch(NEventCardOpen{});
}

void EventCardWindow::CloseEventTrigger() {
    // A second close during the flight back stops here, so the flight is not started again.
    if (!std::exchange(isOpen, false)) return;
    closeButton->SetInteractable(false);
    closeButton->Object().SetActive(false);

    const Camera* camera = Camera::Main();
    // The card has three ways to go: to the broken entity, shrinking to nothing; back to the size
    // of its mini card if it repeats; or to a point just below the mini card, vanishing, if it is
    // used up. A breakdown card without a known entity or camera takes one of the last two.
    if (isBreakdownEvent && lastBreakdownEntity && camera) {
        // Only x and y come from the entity's screen point. The depth is the mini card's, as in
        // the other flights.
        FlyBack({Vec2{camera->WorldToScreenPoint(lastBreakdownEntity->Object().Position())}, MiniCardPlace().z}, 0);
        Messenger::Dispatch(CZoomToCoord{lastBreakdownEntity->Data().Coord(), CameraZoomLevel::NONE});
    } else if (currentEventCard->entry->repeat) {
        FlyBack(MiniCardPlace(), miniScale);
    } else {
        FlyBack(MiniCardPlace() + dropBelowMiniCard, 0);
    }
    Messenger::Dispatch(NEventCardClose{});
}

// FlyOut and FlyBack move the same card, so each stops the other's tweens first. Otherwise an
// earlier flight could go on pulling at the card, or run its closing step during the new one.
void EventCardWindow::StopMoving() {
    KillTweens(&bigCard->Object());
    KillTweens(&Dimmer());
}

void EventCardWindow::FlyOut() {
    StopMoving();
    SceneObject& card = bigCard->Object();
    card.SetActive(true);
    Canvas::UpdateLayouts();
    card.SetEulerAngles(faceDown);
    card.SetLocalScale(Vec3{miniScale});
    card.SetPosition(MiniCardPlace());
    TweenRotation(card, {}, flightSeconds).SetEase(Ease::OutBack).SetDelay(turnDelay);
    // The flight starts at a world position over the mini card but ends at a zero anchored offset,
    // so the card comes to rest at its own anchor wherever the marker is.
    TweenAnchoredPosition(*bigCard, {}, flightSeconds).SetEase(Ease::OutBack);
    TweenScale(card, Vec3{1}, flightSeconds).SetEase(Ease::OutSine);

    closeButton->Object().SetActive(true);
    closeButton->SetInteractable(false);
    Dimmer().color = Color::Clear();
    TweenColor(Dimmer(), dimmed, dimSeconds).OnComplete([this] { closeButton->SetInteractable(true); });
}

void EventCardWindow::FlyBack(Vec3 place, float scale) {
    StopMoving();
    SceneObject& card = bigCard->Object();
    TweenRotation(card, faceDown, flightSeconds).SetEase(Ease::InSine);
    TweenScale(card, Vec3{scale}, flightSeconds).SetEase(Ease::InSine);
    // The three tweens last equally long, and only this one reports its end, so Finish runs once.
    TweenPosition(card, place, flightSeconds).SetEase(Ease::InSine).OnComplete([this] { Finish(); });
}

void EventCardWindow::Finish() {
    // A repeating card gets its marker back, ready for the next trigger; the marker of any other
    // card stays hidden.
    currentEventCard->miniCard->Object().SetActive(currentEventCard->entry->repeat);
    currentEventCard.reset();
    bigCard->Object().SetActive(false);
    // The pause card may have come up during the flight, and then the clock is its to give back.
    if (BackButtonManager::state != BackButtonManager::State::PAUSE) PlexaTime::Start();
    // Goes out when the flight is over and the current card is gone, whereas NEventCardClose is
    // sent as the flight begins.
    Messenger::Dispatch(NEventCardClosed{});
}

// Reads currentEventCard unchecked, so it may be called only between a trigger and the reset in
// Finish or Clear.
Vec3 EventCardWindow::MiniCardPlace() const {
    return currentEventCard->miniCard->Object().Position() + Vec3{miniCardInset / canvasScaler->ScaleFactor(), 0};
}

Image& EventCardWindow::Dimmer() const {
    return *closeButton->GetComponent<Image>();
}

}  // namespace Corvane
