#pragma once

#include "engine/canvas/Forward.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "framework/ObjectPool.h"
#include "messages/Forward.h"
#include "messages/StartupMessages.h"

#include <optional>

namespace Corvane {

// The frequency meter: an arrow for each plant and house on a scale around 50 Hz, over a row of bubbles that swell
// where the arrows stand. While something is selected, the bubbles follow its circuit alone.
class HzMeter : public Component {
public:
    static constexpr float restingBubble = 0.3f;

    std::vector<Ref<SceneObject>> spheres;  // At least two, evenly spread over the scale.
    Ref<SceneObject> arrowContainer;
    Template arrowTemplate;  // It is shown upside down.
    float normalValue = 50;
    float maxDeviation = 1;
    float animationSpeed = 3;  // Seconds that an arrow takes to move.

private:
    struct Arrow {
        const ICircuitEntityBehaviour* entity;
        RectTransform* rect;
        float goal;
        Tween move{};
    };
    struct Swell {
        float goal = -1;
        Tween tween;
    };

    void OnStart() override;
    void OnUpdate() override;

    void OnSetupComplete(const NSetupComplete& msg);
    void OnLevelLoaded();
    void Clear();
    void UpdateMeter();
    void PlaceArrow(const ICircuitEntityBehaviour& entity);
    void Move(Arrow& arrow, float goal);
    void UpdateBubbles();
    float BubbleSize(float place) const;
    void Select(IGameEntityBehaviour* entity);
    const ICircuitEntityBehaviour* ArrowOwnerFor(IGameEntityBehaviour* entity) const;

    ModuleRefs* modules = nullptr;
    std::optional<ObjectPool<SceneObject>> arrowPool;
    std::vector<Arrow> arrows;
    std::vector<Swell> swells;
    const ICircuitEntityBehaviour* selectedBehaviour = nullptr;
    bool inLevel = false;
    bool _hzUpdated = false;
};

}  // namespace Corvane
