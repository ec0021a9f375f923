#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Color.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

namespace Corvane {

// The frame of a notification's icon. Where it has a bar, that shows how much of its demand a house gets, or how far
// a repair has come.
class IconVisualization : public Component {
public:
    void Init(const EntityRepairer* entityRepairer) { repairer = entityRepairer; }
    void Watch(IGameEntityBehaviour* watched, EntityNotificationType kind = {});

    void SetColor(Color color) const;
    void SetSprite(SpritePtr sprite) const;
    void SetProgress(float progress) const;

    std::vector<Ref<Image>> colorObjects;
    Ref<Image> icon;
    Ref<Image> progressBar;

private:
    void OnUpdate() override;
    float SuppliedShare() const;
    float RepairProgress();

    IGameEntityBehaviour* entity = nullptr;
    EntityNotificationType type{};
    const EntityRepairer* repairer = nullptr;
    bool reportedMissingJob = false;
};

}  // namespace Corvane
