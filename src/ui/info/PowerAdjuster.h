#pragma once

#include "engine/canvas/Forward.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "ui/HzWarning.h"
#include "ui/Readouts.h"

#include <span>

namespace Corvane {

class ScrolRectSimpleSnap;

// The wheel beside a selected plant. It sets the output of a plant that the player may set, and switches any other off
// and on. Its lamp shows the plant's frequency. Values run from 0 at the top of the wheel to 1 at its bottom.
class PowerAdjuster : public Component {
public:
    enum class Mode { OnOff, Percentage };

    static constexpr float minFlashOffTime = HzWarning::minFlashOffTime;
    static constexpr float maxFlashOffTime = HzWarning::maxFlashOffTime;

    // Shows the plant as it is, without changing it. With none, it only forgets the plant.
    void SetProducer(IProducer* producer);
    // What a plant that is only switched could give, from 0 to 1.
    void SetProduction(float value);
    // Reads the plant's frequency again.
    void UpdateHz();
    void SetHz(float hz);
    void SetIsUserEditable(bool editable);

    void SetMode(Mode mode);
    void SetValues(std::span<const std::string> labels, bool snap);
    void SetValue(float value);
    void SetValueText(float value);

    bool isOpen = false;  // Only an open wheel drives its lamp.

    Ref<ScrollView> scrolRect;
    Ref<ScrolRectSimpleSnap> snapper;
    Ref<LayoutGroup> labelContainer;
    Template labelTemplate;  // Has a Text and a LayoutElement on its root.
    OutputFigure figure;
    Ref<SceneObject> valueAdjuster;  // Holds the figure.
    Ref<Text> onOffText;
    Ref<SceneObject> onOffAdjuster;
    Ref<SceneObject> hintArrow;
    Ref<Image> hzDisplay;
    Ref<SceneObject> glow;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnWheelMoved(float value);
    Routine SetFirstValue();
    void PlaceWheel(float value);
    void ShowReadOut(float value);
    float WheelValue(const ProducerDefinition& plant) const;
    bool AsksForChange(float value, const ProducerDefinition& plant) const;
    void UpdateProduction(float value);
    void UpdateLamp();
    void SizeLabels();

    ModuleRefs* modules = nullptr;
    Ref<IProducer> _producer;
    std::vector<Text*> _labels;
    HzWarning warning;
    float _production = 0;  // In tens.
    bool _isUserEditable = true;
    bool _on = false;
    bool fistTime = true;    // Until the wheel is first set.
    float pendingValue = 0;  // Where the first setting puts the wheel once it is laid out.
    RoutineHandle firstValue;
    bool updateProducer = true;  // Not while a plant is being shown.
};

}  // namespace Corvane
