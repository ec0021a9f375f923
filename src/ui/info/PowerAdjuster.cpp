/*
 * Ties a scroll wheel to one plant, as a percentage or as an on/off switch. SetProducer sets the
 * wheel from the plant, while scrolling goes the other way, through OnWheelMoved to
 * UpdateProduction, which writes to the plant and announces the change. Because placing the wheel
 * can also report a movement, updateProducer and AsksForChange keep such reports from being
 * written back. The flag _isUserEditable selects layout, figure and meaning of the wheel, so it
 * has to be set before the labels and the value.
 */
#include "ui/info/PowerAdjuster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "entities/behaviours/IProducer.h"
#include "framework/Messenger.h"
#include "framework/PlexaTime.h"
#include "framework/localization/Loc.h"
#include "messages/ModuleRefs.h"
#include "messages/StartupMessages.h"
#include "messages/UIMessages.h"
#include "ui/RetinaUi.h"
#include "ui/widgets/ScrolRectSimpleSnap.h"

#include <stdexcept>

namespace Corvane {
namespace {

constexpr int offText = 1014;
constexpr int onText = 1015;
constexpr float fullOutput = 100;
constexpr float fullFigure = 10;

// The notch follows from the label height: ten steps of 40 make a travel of 400, of which 4 is one
// percent, while a switch has a single step of 70.
struct WheelLayout {
    float figureX;
    float labelHeight;
    float notch;  // Of the mouse wheel: one percent, or the whole switch.
};

// On a switch the figure makes way for the word.
constexpr WheelLayout percentageLayout{-2, 40, 4};
constexpr WheelLayout onOffLayout{82, 70, 70};

}  // namespace

void PowerAdjuster::OnCreate() {
    PlexaTime::OnPaused.Add(this, [this] { scrolRect->SetEnabled(false); });
    PlexaTime::OnPlaying.Add(this, [this] { scrolRect->SetEnabled(true); });
    scrolRect->onValueChanged.Add(this, [this](Vec2 position) { OnWheelMoved(Clamp01(1 - position.y)); });
    scrolRect->onScrolled.Add(this, [this] { snapper->Snap(); });
    hintArrow->SetActive(false);
    figure.zeroAsDigit = true;
    SetMode(Mode::Percentage);
    Messenger::AddListener<NSetupComplete>(this, [this](const auto& msg) { modules = msg.modules; });
}

void PowerAdjuster::OnUpdate() {
    // A closed wheel may still be in sight, and keeps clear of the screen's rounded corner too.
    RectTransform::Of(Object()).SetAnchoredPosition({RetinaUi::LeftMargin() * RetinaUi::ScaleFactor(), 0});
    if (!isOpen) return;
    UpdateLamp();
}

// Without a plant the wheel keeps its place and labels, but UpdateProduction and UpdateHz do
// nothing.
void PowerAdjuster::SetProducer(IProducer* producer) {
    _producer = producer;
    if (!producer) return;

    const ProducerDefinition& plant = producer->Data();
    // Reports caused by the calls below still change the read-out, but must not reach the plant.
    updateProducer = false;
    Object().SetActive(true);
    // The order counts: sizes, figure and WheelValue read the editable flag, and SetValue looks up
    // the labels that SetMode makes.
    SetIsUserEditable(plant.UserEditable());
    SetMode(_isUserEditable ? Mode::Percentage : Mode::OnOff);
    SetProduction(plant.PotentialProduction() / fullOutput);
    SetValue(WheelValue(plant));
    _on = plant.On();
    UpdateHz();
    updateProducer = true;
}

void PowerAdjuster::SetProduction(float value) {
    // A plant at 45 arrives as 0.45 and is kept as 4.5. For an editable plant the figure follows
    // the wheel instead, so nothing is shown here.
    _production = fullFigure * Clamp01(value);
    if (!_isUserEditable) figure.Show(_production);
}

void PowerAdjuster::UpdateHz() {
    if (_producer) SetHz(_producer->Hz());
}

void PowerAdjuster::SetHz(float hz) {
    warning.SetHz(hz);
    warning.Point(*hintArrow);
}

void PowerAdjuster::SetIsUserEditable(bool editable) {
    _isUserEditable = editable;
    onOffAdjuster->SetActive(!editable);
    const WheelLayout& layout = editable ? percentageLayout : onOffLayout;
    scrolRect->scrollSensitivity = layout.notch;
    Vec3 place = valueAdjuster->LocalPosition();
    place.x = layout.figureX;
    valueAdjuster->SetLocalPosition(place);
    SizeLabels();
}

void PowerAdjuster::SetMode(Mode mode) {
    using Labels = std::vector<std::string>;
    switch (mode) {
    case Mode::Percentage: return SetValues(Labels{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, false);
    case Mode::OnOff: return SetValues(Labels{Loc::Get(offText), Loc::Get(onText)}, true);
    }
    // Reached only by a value outside the enumerators, as both cases return.
    throw std::invalid_argument("mode");
}

void PowerAdjuster::SetValues(std::span<const std::string> labels, bool snap) {
    // Steps are the gaps between labels, so two labels give one step. With -1 there is no
    // snapping, and ShowReadOut leaves the word alone.
    snapper->snapSteps = snap ? int(labels.size()) - 1 : -1;
    // Labels are reused and never destroyed: going from eleven to two hides nine, which the next
    // percentage wheel shows again.
    while (_labels.size() < labels.size()) {
        _labels.push_back(SceneObject::Instantiate(labelTemplate, &labelContainer->Object()).GetComponent<Text>());
    }
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (i < labels.size()) _labels[i]->SetText(labels[i]);
        _labels[i]->Object().SetActive(i < labels.size());
    }
    SizeLabels();
    // SetProducer places the wheel soon after this, and a normalized position depends on the new
    // height of the content.
    Canvas::UpdateLayouts();
}

void PowerAdjuster::SizeLabels() {
    const float height = (_isUserEditable ? percentageLayout : onOffLayout).labelHeight;
    for (const Text* label : _labels) label->GetComponent<LayoutElement>()->SetPreferredSize(Vertical, height);

    // So that the first and the last label can come to the middle.
    Insets& padding = labelContainer->Edit().padding;
    // In a parent 240 high, labels of 40 get a padding of 100 at either end.
    padding.top = padding.bottom = (labelContainer->GetRect().Parent()->Size().y - height) / 2;
}

// While the first placement waits for its frame, further calls only replace pendingValue, so the
// last one wins.
void PowerAdjuster::SetValue(float value) {
    pendingValue = Clamp01(value);
    if (std::exchange(fistTime, false)) firstValue = StartRoutine(SetFirstValue());
    if (!firstValue.IsRunning()) PlaceWheel(pendingValue);
}

// The wheel is not yet laid out when it is first set, so it waits out that frame unseen.
Routine PowerAdjuster::SetFirstValue() {
    SceneObject& labels = scrolRect->content->Object();
    labels.SetActive(false);
    co_await NextFrame();
    labels.SetActive(true);
    PlaceWheel(pendingValue);
}

// Scroll positions count from the bottom and wheel values from the top, hence the inversion. The
// read-out is refreshed here as well, so it doesn't depend on the scroll view reporting the move.
void PowerAdjuster::PlaceWheel(float value) {
    scrolRect->SetNormalizedPosition(Vertical, 1 - value);
    ShowReadOut(value);
}

void PowerAdjuster::SetValueText(float value) {
    figure.Show(_isUserEditable ? fullFigure * Clamp01(value) : _production);
}

void PowerAdjuster::ShowReadOut(float value) {
    SetValueText(value);
    // The value must lie within 0 to 1 to stay inside the labels, and both callers pass it
    // clamped. On a switch 0.6 rounds to 1, the second label.
    if (snapper->snapSteps > 0) onOffText->SetText(_labels[RoundToInt(value * float(snapper->snapSteps))]->GetText());
}

void PowerAdjuster::OnWheelMoved(float value) {
    ShowReadOut(value);
    UpdateProduction(value);
}

// Where the wheel stands for the plant as it is.
float PowerAdjuster::WheelValue(const ProducerDefinition& plant) const {
    // A potential above 100 puts the wheel at its end.
    return _isUserEditable ? Clamp01(plant.PotentialProduction() / fullOutput) : float(plant.On());
}

// The wheel reports where it has been set, too. That asks for nothing new, and writing it anyway would announce a
// change that the player never made, and would rewrite a plant whose output does not run from 0 to 100.
bool PowerAdjuster::AsksForChange(float value, const ProducerDefinition& plant) const {
    // Compares whole percents or whole switch positions. With a plant at 45, a report of 0.453
    // asks for nothing, while 0.456 rounds to 46 and does. This also stops the report of the
    // delayed first placement, which comes after updateProducer is true again.
    const float steps = _isUserEditable ? fullOutput : 1;
    return RoundToInt(value * steps) != RoundToInt(WheelValue(plant) * steps);
}

void PowerAdjuster::UpdateProduction(float value) {
    if (!_producer || !updateProducer || !AsksForChange(value, _producer->Data())) return;
    ProducerDefinition& plant = _producer->Data();
    if (_isUserEditable) {
        plant.SetProductionPercentage(value);
        Messenger::Dispatch(NValueAdjusterChanged{value, false});
    } else {
        SetProduction(plant.PotentialProduction() / fullOutput);
        // A broken plant can't be switched on, wherever the wheel stands.
        const bool on = Round(value) == 1 && !plant.HasTag(EntityTags::BROKEN);
        if (on != plant.On()) plant.SetOn(on);
        // Read back from the plant, so that the lamp follows its actual state and not the wheel.
        _on = plant.On();
        Messenger::Dispatch(NValueAdjusterChanged{Round(value), true});
    }
    UpdateHz();
}

void PowerAdjuster::UpdateLamp() {
    // An editable plant counts as on even at zero output. The modules must have arrived with
    // NSetupComplete before an open wheel gets here.
    hzDisplay->color = warning.UpdateLamp(_isUserEditable || _on, *modules, nullptr);
    glow->SetActive(warning.IsLit());
}

}  // namespace Corvane
