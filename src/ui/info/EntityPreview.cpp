/*
 * Fills a shared picture and title for the selected entity, and counts its users to decide when to
 * disappear.
 */
#include "ui/info/EntityPreview.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "entities/definitions/IGameEntityDefinition.h"
#include "framework/SpriteCacher.h"
#include "framework/localization/Loc.h"
#include "ui/RetinaUi.h"

namespace Corvane {

void EntityPreview::SetSprite(SpritePtr sprite) {
    thumb->sprite = std::move(sprite);
}

void EntityPreview::SetSprite(std::string_view spriteName) {
    SetSprite(SpriteCacher::GetSprite(spriteName));
}

void EntityPreview::Describe(const IGameEntityDefinition& entity) {
    SetSprite(entity.ThumbnailName());
    // An empty name leaves the former title standing.
    if (const std::string& name = Loc::Get(entity.LocalizedName()); !name.empty()) entityTitle->SetText(name);
}

void EntityPreview::Show() {
    RectTransform::Of(Object()).SetAnchoredPosition({RetinaUi::LeftMargin() * RetinaUi::ScaleFactor(), 0});
    ++showCounter;
    Object().SetActive(true);
}

void EntityPreview::Hide() {
    // Stopping at zero matters: at -1, the next Show would reach 0 and its Hide -1 again, leaving
    // the preview on screen.
    showCounter = std::max(showCounter - 1, 0);
    if (showCounter == 0) Object().SetActive(false);
}

}  // namespace Corvane
