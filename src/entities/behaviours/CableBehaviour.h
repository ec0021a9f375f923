#pragma once

#include "engine/scene/Event.h"
#include "entities/ValueTension.h"
#include "entities/behaviours/JunctionBehaviour.h"
#include "entities/definitions/CableDefinition.h"

namespace Corvane::Behaviours::Entities {

// A cable tower. It measures the current it carries, and every child of its "Powerlines" holds one wire.
class CableBehaviour final : public JunctionBehaviour {
public:
    CableDefinition& Data() const { return static_cast<CableDefinition&>(IGameEntityBehaviour::Data()); }
    void SetData(std::shared_ptr<CableDefinition> data) { Adopt(std::move(data)); }

    // How close the tower is to tripping. A trip replaces the object.
    const std::shared_ptr<ValueTension>& LoadTension() const { return _loadTension; }
    void SetLoadTension(std::shared_ptr<ValueTension> tension) { _loadTension = std::move(tension); }
    float Tension() const { return _loadTension->Tension(); }
    bool IsBroken() const { return Data().HasTag(EntityTags::BROKEN); }

    // Means over the link resistors recorded here; 0 without any.
    float GetCurrent() const;
    float Vd() const;
    float Power() const;
    float Resistance() const;

    int GetWirePointsPerSide() const override { return static_cast<int>(WirePoints().size()); }
    SceneObject* GetWirePoint(int /*dir*/, int n) const override { return WirePointAt(n); }
    int LineCount() const override { return 1; }

    void OnDisable() override { isReady = false; }

    // The tower has been turned to face its neighbours.
    bool isReady = false;
    Event<CableBehaviour&> OnDrawWires;

private:
    std::vector<SceneObject*> FindWirePoints() const override;

    std::shared_ptr<ValueTension> _loadTension;
};

}  // namespace Corvane::Behaviours::Entities
