#pragma once

#include "engine/scene/Owner.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "framework/ObjectPool.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"

namespace Corvane {

// One worker mending one entity. Times are in seconds of game time.
class RepairJob {
public:
    // False once the entity was deleted and its pooled object has become another one.
    bool IsFor(const IGameEntityBehaviour* other) const {
        return other && other == entity.Get() && other->SharedData() == record;
    }

    Ref<IGameEntityBehaviour> entity;
    std::shared_ptr<IGameEntityDefinition> record;
    float duration = 0;
    float remainingTime = 0;
    float progress = 0;  // The repair ends when this reaches 1.
};

// Mends broken entities. Each job keeps one worker out of stock until it ends.
class EntityRepairer : public Listener {
public:
    EntityRepairer();

    // Starts a job without asking for a worker.
    RepairJob* AddRepairJob(IGameEntityBehaviour* entity, float duration);
    void Update();
    void FinishAllRepairJobs();
    void Dispose() {}

    // The entity's most recently started job, or none.
    RepairJob* GetRepairJob(const IGameEntityBehaviour* entity) const;
    bool IsRepairing(const IGameEntityBehaviour* entity) const { return GetRepairJob(entity) != nullptr; }
    int ActiveJobs() const { return static_cast<int>(jobs.Actives().size()); }

private:
    void OnRepairRequest(QRepairRequest& request);
    void OnUnloadLevel(const NLevelUnloading& msg);
    void FinishRepairJob(RepairJob& job);

    ObjectPool<RepairJob> jobs;
};

}  // namespace Corvane
