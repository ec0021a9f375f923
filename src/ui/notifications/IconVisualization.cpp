/*
 * On each update, fills the bar from the entity and kind that Watch() set last: the supplied share
 * for a power shortage, the repair job's progress for a breakdown or construction. Other kinds
 * leave the bar as it is, and with no entity it empties.
 */
#include "ui/notifications/IconVisualization.h"

#include "engine/canvas/Image.h"
#include "entities/EntityRepairer.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/D.h"

namespace Corvane {
namespace {

template <class Consumer> float SuppliedShareOf(const IGameEntityBehaviour& entity) {
    // Unchecked cast: the caller must have tested the entity's type first.
    const auto& consumer = static_cast<const Consumer&>(entity);
    const float demand = consumer.Data().Consumption();
    // No demand gives 0 instead of a division by zero.
    return demand == 0 ? 0 : consumer.ActualConsumption() / demand;
}

}  // namespace

void IconVisualization::Watch(IGameEntityBehaviour* watched, EntityNotificationType kind) {
    entity = watched;
    type = kind;
    reportedMissingJob = false;
}

void IconVisualization::SetColor(Color color) const {
    for (Image* image : colorObjects) image->color = color;
}

void IconVisualization::SetSprite(SpritePtr sprite) const {
    if (icon) icon->sprite = std::move(sprite);
}

void IconVisualization::SetProgress(float progress) const {
    constexpr float visibleChange = 0.01f;
    // Measured against the shown fill, so small steps add up: from 0.50, 0.505 changes nothing,
    // but 0.52 is drawn.
    if (progressBar && std::abs(progress - progressBar->fillAmount) > visibleChange) progressBar->fillAmount = progress;
}

void IconVisualization::OnUpdate() {
    using enum EntityNotificationType;
    if (!entity) {
        SetProgress(0);
    } else if (type == POWER_SHORTAGE) {
        SetProgress(SuppliedShare());
    } else if (type == BREAKDOWN || type == UNDER_CONSTRUCTION) {
        SetProgress(RepairProgress());
    }
}

float IconVisualization::SuppliedShare() const {
    if (entity->Data().HasType(EntityType::SWEDEN)) return SuppliedShareOf<SwedenBehaviour>(*entity);
    return entity->Data().HasType(EntityType::CONSUMER) ? SuppliedShareOf<IConsumer>(*entity) : 0;
}

float IconVisualization::RepairProgress() {
    if (const RepairJob* job = repairer ? repairer->GetRepairJob(entity) : nullptr) return job->progress;
    // Logs once per Watch(), not on every update; a missing repairer ends here too.
    if (!std::exchange(reportedMissingJob, true)) {
        D::Err("Could not find any repair jobs for " + entity->Object().name + ". Maybe missing enough workers?");
    }
    return 0;
}

}  // namespace Corvane
