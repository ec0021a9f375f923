#pragma once

#include "messages/EntityMessages.h"
#include "ui/UIPanel.h"

namespace Corvane {

class EntityPreview;

// Base of the panels that open for a selected entity of their kind, outside the editor, and close with the selection.
class InfoPanel : public UIPanel {
public:
    void Show() override;
    void Hide() override;

    Ref<EntityPreview> preview;

protected:
    void OnStart() override;
    virtual bool IsFor(EntityType baseType) const = 0;
    // The panel is up, and shows the entity's picture and name.
    virtual void Present(IGameEntityBehaviour& /*selected*/) {}

private:
    void OnSelectedEntity(const NSelectedEntity& msg);
};

class HouseInfoPanel : public InfoPanel {
    bool IsFor(EntityType baseType) const override { return baseType == EntityType::CONSUMER; }
};

}  // namespace Corvane
