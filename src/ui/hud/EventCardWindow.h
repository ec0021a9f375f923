#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/GuidanceMessages.h"

#include <optional>

namespace Corvane {

// One card of the level's time line, and its marker on the progress bar.
struct EventCardData {
    std::shared_ptr<EventCardEvent> evt;
    std::shared_ptr<TimeLineEntry> entry;
    Ref<RectTransform> miniCard;
};

// Shows the event cards. Each waits as a mini card at the progress where it fires, flies out of there to be read while
// the game clock stands still, and flies back when it is closed.
class EventCardWindow : public Component {
public:
    // Ignored unless a card is open.
    void CloseEventTrigger();

    Template minicardTemplate;
    Ref<CanvasScaler> canvasScaler;
    // The mini cards hang from the progress bar, and come and go with the HUD; unless set, they lie in the window.
    Ref<RectTransform> miniCardHolder;
    Ref<Button> closeButton;  // Dims the screen. It and the big card are the window's last two children.
    Ref<RectTransform> bigCard;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> body;

private:
    void OnStart() override;
    void OnAddEventCard(const CAddTimelineEventcard& msg);
    void OnTriggerEventCard(const CTriggerEventcard& msg);

    void Clear();
    void PrepareContainer();
    void StopMoving();
    void FlyOut();
    void FlyBack(Vec3 place, float scale);
    void Finish();
    Vec3 MiniCardPlace() const;
    Image& Dimmer() const;

    std::vector<EventCardData> eventCards;
    std::optional<EventCardData> currentEventCard;  // From its opening until it has flown back.
    bool isOpen = false;
    bool isBreakdownEvent = false;
    Ref<SceneObject> miniContainer;
    Ref<IGameEntityBehaviour> lastBreakdownEntity;
};

}  // namespace Corvane
