/*
 * Turns notifications about houses into short opinions, paced by a timer. Level messages attach
 * and detach the listeners, Update counts down and raises shouldShow, and a suitable
 * NNotificationShow then uses up that flag through Speak, which fills the window and remembers its
 * owner. Player activity closes the current opinion and can push the timer back. NSetupComplete
 * has to arrive before a level is played, since modules is null until then.
 */
#include "level/notifications/OpinionManager.h"

#include "engine/math/Random.h"
#include "entities/EntitySelector.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/PlexaTime.h"
#include "framework/localization/Loc.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"

namespace Corvane::Managers {

template <class... Activities> void OpinionManager::ResetInactivityOn() {
    const auto reset = [this](const auto& /*activity*/) {
        // Activity lengthens a short wait but never cuts a long one: 0.5 seconds left become 2,
        // while 7 stay 7.
        timer = std::max(timer, inactiveTime);
        CloseOpinion();
    };
    (Messenger::AddListener<Activities>(this, reset), ...);
}

OpinionManager::OpinionManager() {
    Messenger::AddListener<NSetupComplete>(this, [this](const auto& msg) { modules = msg.modules; });
    Messenger::AddListener(this, &OpinionManager::OnLevelLoaded);
    Messenger::AddListener(this, &OpinionManager::OnLevelBeforeUnloading);
    Messenger::AddListener<NPlayLevel>(this, [this](const auto&) {
        // Without the check, a repeated NPlayLevel could attach Update twice and make the timer
        // run down too fast.
        if (!modules->level->OnUpdate.Has(this)) modules->level->OnUpdate.Add(this, [this] { Update(); });
    });
    ResetInactivityOn<NSelectedEntity, NCameraPositionChange, NCameraZoomChange, NProductionChanged, NPlacedEntity,
                      NRemovedEntity>();
}

void OpinionManager::OnLevelLoaded(const NLevelLoaded& msg) {
    // Without the two listeners below nothing acts on shouldShow, so the countdown may run on
    // without effect in such a level.
    if (!msg.level->levelData.showOpinions) return;
    Messenger::AddListener(this, &OpinionManager::OnNotificationShow);
    Messenger::AddListener(this, &OpinionManager::OnNotificationClose);
    timer = inactiveTime;
    shouldShow = false;
}

void OpinionManager::OnLevelBeforeUnloading(const NLevelBeforeUnloading& /*msg*/) {
    modules->level->OnUpdate.Remove(this);
    Messenger::RemoveListener(this, &OpinionManager::OnNotificationShow);
    Messenger::RemoveListener(this, &OpinionManager::OnNotificationClose);
    ForgetSpeaker();
}

void OpinionManager::Update() {
    timer -= PlexaTime::deltaTime();
    if (timer > 0) return;
    // The flag stays up until Speak lowers it or a level with opinions loads, so an opinion that
    // is due waits for a fitting notification.
    shouldShow = true;
    timer = intervalTime;
}

void OpinionManager::OnNotificationShow(const NNotificationShow& msg) {
    const IGameEntityBehaviour* selected = shouldShow ? EntitySelector::CurrentlySelected() : nullptr;
    // A selected house holds opinions back just as a lowered flag does, but leaves shouldShow
    // raised for later.
    if (!shouldShow || (selected && selected->Data().HasType(EntityType::CONSUMER))) {
        if (msg.entity == currentBehaviour.Get() && msg.type != currentType) CloseOpinion();
        return;
    }
    if (msg.entity->Data().BaseType() != EntityType::CONSUMER) return;

    if (msg.type == EntityNotificationType::POWER_SHORTAGE) {
        if (IsBalanced(*msg.entity)) return;
        Speak(*msg.window, negativeOpinions);
    } else if (msg.type == EntityNotificationType::HAPPY) {
        Speak(*msg.window, positiveOpinions);
    }
    // Has to follow Speak, which resets currentType to NONE by way of ForgetSpeaker.
    currentType = msg.type;
}

void OpinionManager::OnNotificationClose(const NNotificationClose& msg) {
    if (msg.entity == currentBehaviour.Get() && msg.type != currentType) ForgetSpeaker();
}

void OpinionManager::Speak(INotificationWindow& window, Lines lines) {
    // One house speaks at a time, or the bubbles of neighbours would cover each other.
    if (currentBehaviour.Get() != window.owner) CloseOpinion();
    window.SetText(Loc::Get(lines.first + Random::Range(0, lines.count)));
    window.Open({});
    shouldShow = false;
    // Unlinks the previous speaker first; after the two lines below it would wipe the link just
    // made.
    ForgetSpeaker();
    currentBehaviour = window.owner;
    window.owner->SetNotification(&window);
}

void OpinionManager::CloseOpinion() const {
    INotificationWindow* window = currentBehaviour ? currentBehaviour->Notification() : nullptr;
    if (window) window->Close();
}

void OpinionManager::ForgetSpeaker() {
    if (currentBehaviour) currentBehaviour->SetNotification(nullptr);
    currentBehaviour = nullptr;
    currentType = EntityNotificationType::NONE;
}

bool OpinionManager::IsBalanced(IGameEntityBehaviour& house) const {
    // A house without a circuit counts as unbalanced, so its shortage does get an opinion.
    const auto circuit = modules->simulator->GetCircuitMonitor().GetCircuit(house.As<ICircuitEntityBehaviour>());
    return circuit && HzMonitor::GetStatus(circuit->Hz) == HzBalanceStatus::Balanced;
}

}  // namespace Corvane::Managers
