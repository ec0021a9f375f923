#pragma once

#include "engine/scene/Event.h"
#include "entities/definitions/PowerRange.h"

namespace Corvane::Data {

// The part of a record that a power plant and the interconnector have in common.
class ProductionSettings {
public:
    float ProductionPercentage() const { return _production.setting; }
    void SetProductionPercentage(float value);
    float MinProduction() const { return _production.min; }
    void SetMinProduction(float value);
    float MaxProduction() const { return _production.max; }
    void SetMaxProduction(float value);
    float PotentialProduction() const { return _production.Value(); }

    // The part of the production that the circuit takes; the circuit monitor shares it out.
    float ActualProduction() const { return _actualProduction; }
    void SetActualProduction(float value) { _actualProduction = value; }

    // Whether the player may turn the setting, and not just switch on and off.
    bool UserEditable() const { return _userEditable; }
    void SetUserEditable(bool editable) { _userEditable = editable; }

    // Raised by every write of the setting or the range, changed or not.
    Engine::Event<> OnProductionChanged;

protected:
    explicit ProductionSettings(PowerRange::Steps steps) : _production{.steps = steps} {}
    ~ProductionSettings() = default;

    // Goes through the setters, which mend what a level stored out of range.
    void CopyProductionTo(ProductionSettings& copy) const;

    template <class Fields> void DescribeProduction(Fields& fields) {
        fields("_productionPercentage", _production.setting);
        fields("_minProduction", _production.min);
        fields("_maxProduction", _production.max);
        fields("_userEditable", _userEditable);
    }

private:
    PowerRange _production;
    float _actualProduction = 0;
    bool _userEditable = false;
};

}  // namespace Corvane::Data
