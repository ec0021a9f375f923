/*
 * Builds the buttons of a floating menu once, and from then on only toggles, highlights and places
 * them. A press travels from the Button through ContextButton's Click to one of the menu's own
 * events, whose listeners do the work. The highlight is kept nowhere but in the active state of
 * the "Selection" child, which IsOn reads back.
 */
#include "editor/widgets/ContextMenuController.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "framework/SpriteCacher.h"

namespace Corvane {

void ContextButton::OnCreate() {
    GetComponent<Button>()->onClick.Add(this, [this] { Click(); });
}

void ContextButton::SetIcon(SpritePtr sprite) const {
    Object().Find("Icon")->GetComponent<Image>()->sprite = std::move(sprite);
}

void ContextButton::Highlight(bool on) const {
    Object().Find("Selection")->SetActive(on);
}

bool ContextButton::IsOn() const {
    return Object().Find("Selection")->ActiveSelf();
}

void ContextMenuController::OnCreate() {
    for (const auto& [size, name] : {std::pair{EntityType::SMALL, "Small"}, std::pair{EntityType::MEDIUM, "Medium"},
                                     std::pair{EntityType::LARGE, "Large"}}) {
        // `chosen` is a copy, as the loop's variable is gone when the button is pressed.
        sizeButtons.emplace_back(size, &CreateButton(name, [this, chosen = size] { OnSetSize(chosen); }));
    }
    btnRotate = &CreateButton("Rotate", [this] { OnRotate(); });
    btnDrop = &CreateButton("Drop", [this] { OnDrop(); });
}

ContextButton& ContextMenuController::CreateButton(const std::string& name, std::function<void()> command) {
    SceneObject& object = SceneObject::Instantiate(buttonTemplate, container);
    object.name = name;
    // Stays inactive until Show decides which buttons suit the entity.
    object.SetActive(false);
    auto& button = *object.GetComponent<ContextButton>();
    button.Click.Add(this, std::move(command));
    // The object's name also selects the sprite: "Rotate" takes "IconRotate".
    button.SetIcon(SpriteCacher::GetSprite("Icon" + name));
    button.Off();
    return button;
}

void ContextMenuController::Show(const EntityContextMenuConfig& config, Vec3 position) const {
    for (const auto& [size, button] : sizeButtons)
        button->Object().SetActive(EntityTypeHelper::IsType(config.sizes, size));
    btnRotate->Object().SetActive(config.rotations != EntityRotation::None);
    btnDrop->Object().SetActive(true);
    pin->Show(position);
}

void ContextMenuController::MarkSize(EntityType size) const {
    // Clears the other sizes in the same pass; a size without a button clears them all.
    for (const auto& [offered, button] : sizeButtons) button->Highlight(offered == size);
}

}  // namespace Corvane
