#pragma once

#include "editor/EntityContextMenuConfig.h"
#include "editor/widgets/WorldPin.h"
#include "engine/render/Forward.h"
#include "engine/scene/Event.h"

namespace Corvane {

// One command of the context menu: a button with the children "Icon" and "Selection", its highlight.
class ContextButton : public Component {
public:
    void SetIcon(SpritePtr sprite) const;
    void On() const { Highlight(true); }
    void Off() const { Highlight(false); }
    void Highlight(bool on) const;
    bool IsOn() const;

    Event<> Click;

private:
    void OnCreate() override;
};

// The commands that float over a lifted entity: its sizes, a turn, and the drop.
class ContextMenuController : public Component {
public:
    void Show(const EntityContextMenuConfig& config, Vec3 position) const;
    void Show() const { pin->Show(); }
    void Hide() const { pin->Hide(); }

    // The drop button can be pressed either way; it is the editor that refuses.
    void EnableDropBtn() const { btnDrop->On(); }
    void DisableDropBtn() const { btnDrop->Off(); }
    // Highlights the size that the entity has.
    void MarkSize(EntityType size) const;

    Template buttonTemplate;
    Ref<SceneObject> container;
    Ref<WorldPin> pin;

    Event<EntityType> OnSetSize;
    Event<> OnRotate;
    Event<> OnDrop;

private:
    void OnCreate() override;
    ContextButton& CreateButton(const std::string& name, std::function<void()> command);

    std::vector<std::pair<EntityType, ContextButton*>> sizeButtons;
    ContextButton* btnRotate = nullptr;
    ContextButton* btnDrop = nullptr;
};

}  // namespace Corvane
