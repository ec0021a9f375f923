/*
 * Counts repair jobs down in game time and mends each job's entity at the end. A request takes a
 * worker from the currency stock and starts a job; Update, or the unloading of the level, ends it
 * by despawning it from the pool. The pool's despawn callback then mends the record, returns the
 * worker if the entity's object is active, and announces the end.
 */
#include "entities/EntityRepairer.h"

#include "entities/definitions/ICircuitEntityDefinition.h"
#include "framework/PlexaTime.h"

#include <algorithm>

namespace Corvane {

namespace {

constexpr int jobsKeptReady = 5;

void MoveWorker(GenericStatus mode) {
    Messenger::Dispatch(CUpdateCurrency{.mode = mode, .type = CurrencyType::WORKER, .amount = 1});
}

// A job that takes no time still waits for the game clock to run.
float ProgressOf(const RepairJob& job) {
    // With a duration of 8 and 2 left this is 0.75.
    if (job.duration > 0) return 1 - job.remainingTime / job.duration;
    return job.remainingTime < 0 ? 1 : 0;
}

void Mend(IGameEntityDefinition& record) {
    record.SetTags(TagsUtil::RemoveTag(record.Tags(), EntityTags::BROKEN | EntityTags::UNDER_CONSTRUCTION));
    if (auto* wired = dynamic_cast<ICircuitEntityDefinition*>(&record)) wired->SetOn(true);
}

}  // namespace

EntityRepairer::EntityRepairer() : jobs(jobsKeptReady, true) {
    jobs.OnDespawned = [this](RepairJob& job) { FinishRepairJob(job); };
    jobs.Fill();
    Messenger::AddListener(this, &EntityRepairer::OnRepairRequest);
    Messenger::AddListener(this, &EntityRepairer::OnUnloadLevel);
}

void EntityRepairer::OnRepairRequest(QRepairRequest& request) {
    if (Messenger::Ask(QCurrencyAvailable{.type = CurrencyType::WORKER}).amount <= 0) {
        Messenger::Dispatch(NNotEnoughCurrency{.type = CurrencyType::WORKER});
        return;
    }
    MoveWorker(GenericStatus::SPEND);
    IGameEntityDefinition& record = request.entity->Data();
    record.SetTags(TagsUtil::AddTag(record.Tags(), EntityTags::UNDER_CONSTRUCTION));
    request.job = AddRepairJob(request.entity, request.duration);
}

// The end of a job puts a worker back, so a direct caller has to take one first, as
// OnRepairRequest does.
RepairJob* EntityRepairer::AddRepairJob(IGameEntityBehaviour* entity, float duration) {
    RepairJob* job = jobs.Spawn();
    job->entity = entity;
    job->record = entity->SharedData();
    job->duration = job->remainingTime = duration;
    job->progress = 0;
    Messenger::Dispatch(NRepairJobUpdated{.entity = entity, .status = GenericStatus::BEGIN});
    return job;
}

void EntityRepairer::Update() {
    // The end of one job may unload the level, and so end all the others.
    for (int i = ActiveJobs() - 1; i >= 0; i = std::min(i, ActiveJobs()) - 1) {
        // With five jobs `i` starts at 4. If only that job ends, min(4, 4) - 1 goes on to 3; if
        // the others end with it, min(4, 0) - 1 is -1 and the loop stops.
        RepairJob* job = jobs.Actives()[static_cast<std::size_t>(i)];
        job->remainingTime -= PlexaTime::deltaTime();
        job->progress = ProgressOf(*job);
        if (job->progress >= 1) jobs.Despawn(job);
    }
}

void EntityRepairer::FinishRepairJob(RepairJob& job) {
    job.remainingTime = 0;
    IGameEntityBehaviour& entity = *job.entity;
    // The record check skips the mending when the pooled object has since become another entity,
    // which must not lose its own BROKEN tag.
    if (job.IsFor(&entity)) Mend(entity.Data());
    if (entity.Object().ActiveSelf()) MoveWorker(GenericStatus::ADD);
    Messenger::Dispatch(NRepairJobUpdated{.entity = &entity, .status = GenericStatus::END});
}

void EntityRepairer::FinishAllRepairJobs() {
    while (ActiveJobs() > 0) jobs.Despawn(jobs.Actives().back());
}

void EntityRepairer::OnUnloadLevel(const NLevelUnloading&) {
    // Open jobs are completed, not dropped, so their entities are mended early.
    FinishAllRepairJobs();
}

RepairJob* EntityRepairer::GetRepairJob(const IGameEntityBehaviour* entity) const {
    const auto& active = jobs.Actives();
    const auto job = std::find_if(active.rbegin(), active.rend(), [&](RepairJob* each) { return each->IsFor(entity); });
    return job == active.rend() ? nullptr : *job;
}

}  // namespace Corvane
