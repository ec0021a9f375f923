#pragma once

#include "engine/scene/Event.h"
#include "entities/definitions/ICircuitEntityDefinition.h"
#include "entities/definitions/PowerRange.h"

namespace Corvane::Data {

// The record of the interconnector: a producer and a consumer in one, whose type says which it is just now.
class SwedenDefinition final : public ICircuitEntityDefinition {
public:
    SwedenDefinition() : ICircuitEntityDefinition(EntityType::SWEDEN) {}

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

    float ConsumptionPercentage() const { return _consumption.setting; }
    void SetConsumptionPercentage(float value);
    float MinConsumption() const { return _consumption.min; }
    void SetMinConsumption(float value);
    float MaxConsumption() const { return _consumption.max; }
    void SetMaxConsumption(float value);
    float Consumption() const { return On() ? _consumption.Value() : 0; }

    bool UseWeather() const { return _useWeather; }
    void SetUseWeather(bool use) { _useWeather = use; }

    Event<> OnProductionChanged;
    Event<> OnConsumptionChanged;

    template <class Fields> friend void Describe(Fields& fields, SwedenDefinition& record) {
        record.DescribeShared(fields);
        fields("_consumptionPercentage", record._consumption.setting);
        fields("_minConsumption", record._consumption.min);
        fields("_maxConsumption", record._consumption.max);
        fields("_useWeather", record._useWeather);
        fields("_productionPercentage", record._production.setting);
        fields("_minProduction", record._production.min);
        fields("_maxProduction", record._production.max);
        fields("_userEditable", record._userEditable);
    }

private:
    PowerRange _production;
    float _actualProduction = 0;
    bool _userEditable = false;
    PowerRange _consumption;
    bool _useWeather = false;
};

}  // namespace Corvane::Data
