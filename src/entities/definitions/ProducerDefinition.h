#pragma once

#include "engine/scene/Event.h"
#include "entities/definitions/ICircuitEntityDefinition.h"
#include "entities/definitions/PowerRange.h"

namespace Corvane::Data {

// The record of a power plant. Its setting moves in whole percent.
class ProducerDefinition final : public ICircuitEntityDefinition {
public:
    ProducerDefinition() : ICircuitEntityDefinition(EntityType::PRODUCER) {}

    void SetType(EntityType type) override;
    std::shared_ptr<IGameEntityDefinition> Clone() const override;

    float ProductionPercentage() const { return _production.setting; }
    void SetProductionPercentage(float value);
    float MinProduction() const { return _production.min; }
    void SetMinProduction(float value);
    float MaxProduction() const { return _production.max; }
    void SetMaxProduction(float value);
    float PotentialProduction() const { return _production.Value(); }
    float Production() const { return On() ? PotentialProduction() : 0; }

    // The part of the production that the circuit takes; the circuit monitor shares it out.
    float ActualProduction() const { return _actualProduction; }
    void SetActualProduction(float value) { _actualProduction = value; }

    // Whether the player may turn the setting, and not just switch on and off.
    bool UserEditable() const { return _userEditable; }
    void SetUserEditable(bool editable) { _userEditable = editable; }

    // Raised by every write of the setting or the range, changed or not.
    Event<> OnProductionChanged;

    template <class Fields> friend void Describe(Fields& fields, ProducerDefinition& record) {
        record.DescribeShared(fields);
        fields("_productionPercentage", record._production.setting);
        fields("_minProduction", record._production.min);
        fields("_maxProduction", record._production.max);
        fields("_userEditable", record._userEditable);
    }

private:
    PowerRange _production;
    float _actualProduction = 0;
    bool _userEditable = false;
};

}  // namespace Corvane::Data
