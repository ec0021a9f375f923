#pragma once

#include "ui/info/InfoPanel.h"

namespace Corvane::UI {

// For towers, transformers and the interconnector. It offers to remove what is neither locked nor broken.
class CableInfoPanel : public InfoPanel {
public:
    void Show() override;
    void Hide() override;

    Ref<Button> btnRepair;  // Optional, and kept hidden: the workers come without being asked.
    Ref<Button> btnDelete;
    Ref<SceneObject> imgLocked;

private:
    void OnStart() override;
    bool IsFor(EntityType baseType) const override;
    void Present(IGameEntityBehaviour& selected) override;

    void RefreshButtons() const;
    void OnClickDelete() const;

    Ref<IGameEntityBehaviour> entity;
};

}  // namespace Corvane::UI
