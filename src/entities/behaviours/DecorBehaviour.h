#pragma once

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "entities/definitions/DecorDefinition.h"

namespace Corvane::Behaviours::Entities {

// A forest or a mountain. All it does is stand in the way.
class DecorBehaviour final : public IGameEntityBehaviour {
public:
    DecorDefinition& Data() const { return static_cast<DecorDefinition&>(IGameEntityBehaviour::Data()); }
    void SetData(std::shared_ptr<DecorDefinition> data) { Adopt(std::move(data)); }
    void SetNotificationAnchor(SceneObject* anchor) { _notificationAnchor = anchor; }
};

}  // namespace Corvane::Behaviours::Entities
