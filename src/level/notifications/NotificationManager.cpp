/*
 * Shows a window over an entity for as long as it has something to report. A notification finds
 * its look in settings, then reuses the entity's window or takes one from the pool; hiding runs in
 * two steps, as Hide starts the closing and the OnHide callback returns the window to the pool.
 * The windows list links entities to windows through owner and holds at most one for each entity.
 */
#include "level/notifications/NotificationManager.h"

#include "framework/SpriteCacher.h"
#include "messages/GameFlags.h"
#include "messages/LevelMessages.h"

namespace Corvane::Managers {
namespace {

constexpr int expectedWindows = 10;

// A type without a row here gets no window. Rows may stop early: HAPPY has no text, and PRODUCER
// has neither icon nor text.
std::vector<NotificationSettings> MakeSettings() {
    using enum EntityNotificationType;
    constexpr Color red{1, 0.314f, 0.314f, 1};
    constexpr Color green{0.369f, 0.878f, 0.059f, 1};
    constexpr int shortageText = 2032;
    constexpr int repairText = 2033;
    constexpr int notConnectedText = 2034;
    const auto icon = SpriteCacher::GetSprite;
    return {
        {POWER_SHORTAGE, icon("IconElectricity"), red, shortageText},
        {BREAKDOWN, icon("IconWrench"), red, repairText},
        {OVERLOADED, icon("IconWrench"), red, repairText},
        {UNDER_CONSTRUCTION, icon("IconWorker"), red, repairText},
        {NOT_CONNECTED, icon("IconConnect"), red, notConnectedText},
        {HAPPY, icon("IconElectricity"), green},
        {PRODUCER},
    };
}

}  // namespace

NotificationManager::NotificationManager(SceneObject& parent, Template windowTemplate, CanvasScaler* scaler)
    : pool(&parent, std::move(windowTemplate), expectedWindows, true), settings(MakeSettings()), canvasScaler(scaler) {
    // A window switches itself off, once it has closed.
    pool.SetAutoShowHideObjects(false);
    pool.Fill();
    Messenger::AddListener(this, &NotificationManager::OnEntityNotification);
    Messenger::AddListener<NRemovedEntity>(this, [this](const auto& msg) { HideWindowOf(msg.entity); });
    // Windows point at entities of the level, so they are cleared both when one is unloaded and
    // when the next one loads.
    Messenger::AddListener<NLevelLoading>(this, [this](const auto&) { HideAll(); });
    Messenger::AddListener<CUnloadLevel>(this, [this](const auto&) { HideAll(); });
}

void NotificationManager::OnEntityNotification(const NEntityNotification& msg) {
    if (GameFlags::InEditor() || !msg.entity) return;
    if (!msg.show) return HideWindowOf(msg.entity);

    const auto look = std::ranges::find(settings, msg.type, &NotificationSettings::type);
    if (look == settings.end()) return;

    INotificationWindow* window = WindowOf(msg.entity);
    // HideWindowOf sets OnHide, so a window that has one is already closing and must be shown
    // afresh even for the same type. A change of type, say from BREAKDOWN to HAPPY, also calls
    // Show on the window in place.
    const bool isShown = window && window->notificationType == msg.type && !window->OnHide;
    if (!window) window = &Spawn(msg.entity);
    if (!isShown) window->Show(*look);
    window->ReShow();
}

void NotificationManager::HideWindowOf(const IGameEntityBehaviour* entity) {
    INotificationWindow* window = WindowOf(entity);
    if (!window) return;
    // Set before Hide, so that the callback is in place however soon the window closes. Until then
    // the window stays in the list and can be taken up again.
    window->OnHide = [this](INotificationWindow& hidden) { Despawn(hidden); };
    window->Hide();
}

void NotificationManager::HideAll() {
    // The list is emptied up front, so a notification for the same entity can no longer find a
    // window that is closing.
    for (INotificationWindow* window : std::exchange(windows, {})) {
        // This replaces a callback left by HideWindowOf, which would despawn the window on its own
        // after the pool has been reset.
        window->OnHide = [](INotificationWindow& /*hidden*/) {};
        window->Hide();
        // One that is still closing must not follow an entity that the next level is about to reuse.
        window->owner = nullptr;
    }
    pool.Reset();
}

INotificationWindow* NotificationManager::WindowOf(const IGameEntityBehaviour* entity) const {
    const auto found = std::ranges::find(windows, entity, &INotificationWindow::owner);
    return found == windows.end() ? nullptr : *found;
}

INotificationWindow& NotificationManager::Spawn(IGameEntityBehaviour* entity) {
    SceneObject& object = *pool.Spawn();
    // The pool does not switch its objects on, as its automatic showing is turned off in the
    // constructor.
    object.SetActive(true);
    INotificationWindow& window = *windows.emplace_back(object.GetComponent<INotificationWindow>());
    window.canvasScaler = canvasScaler;
    window.owner = entity;
    return window;
}

void NotificationManager::Despawn(INotificationWindow& window) {
    std::erase(windows, &window);
    pool.Despawn(&window.Object());
    // A pooled window must not keep pointing at an entity that may be gone by the time it is
    // spawned again.
    window.owner = nullptr;
}

}  // namespace Corvane::Managers
