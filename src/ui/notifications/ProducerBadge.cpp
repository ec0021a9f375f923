/*
 * Fills a plant's output figure, frequency arrow and lamp from the entity it is handed; Refresh
 * stores the frequency in the shared warning, and UpdateLamp colours the lamp from that warning,
 * so the lamp is only as fresh as the last Refresh.
 */
#include "ui/notifications/ProducerBadge.h"

#include "engine/canvas/Image.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "messages/ModuleRefs.h"

namespace Corvane {
namespace {

// Plants and the interconnector answer the same questions without sharing a base. Whatever does not produce gives the
// answer's zero.
template <class Question> auto AskProducer(const IGameEntityBehaviour& entity, Question question) {
    using Answer = std::invoke_result_t<Question, const IProducer&>;
    if (!entity.Data().HasType(EntityType::PRODUCER)) return Answer();
    // Tested before the general cast, since SwedenBehaviour is no IProducer and a static_cast to
    // one would be undefined. An entity needs both types to get here.
    if (entity.Data().HasType(EntityType::SWEDEN)) return question(static_cast<const SwedenBehaviour&>(entity));
    return question(static_cast<const IProducer&>(entity));
}

}  // namespace

void ProducerBadge::Refresh(const IGameEntityBehaviour& producer) {
    constexpr Vec2 besideArrow{-3.5f, 0};
    AskProducer(producer, [&](const auto& plant) {
        figure.Show(plant.Data().PotentialProduction() / 10);
        warning.SetHz(plant.Hz());
        // Set on both outcomes, so the text goes back to its anchor once Point gives false.
        producerTextContainer->SetAnchoredPosition(warning.Point(*producerArrow) ? besideArrow : Vec2{});
    });
}

Color ProducerBadge::UpdateLamp(const IGameEntityBehaviour& producer, const ModuleRefs& modules) {
    // A plant that is user-editable counts as active even at zero output. An entity that is no
    // producer gives false.
    const bool active = AskProducer(
        producer, [](const auto& plant) { return plant.Data().UserEditable() || plant.Data().Production() > 0; });
    return hzDisplay->color = warning.UpdateLamp(active, modules, &producer.Object());
}

}  // namespace Corvane
