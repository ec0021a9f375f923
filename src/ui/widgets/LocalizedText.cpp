/*
 * The base class asks Loc for the text of its id and passes what arrives to UpdateLabel, which
 * each subclass applies to one kind of component on its object. Without that component, the text
 * has no effect.
 */
#include "ui/widgets/LocalizedText.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/WorldText.h"
#include "framework/ResourceManager.h"
#include "framework/localization/Loc.h"

namespace Corvane {

void Localized::OnStart() {
    Loc::Get(id, this, [this](const std::string& text) { UpdateLabel(text); });
}

void LocalizedText::UpdateLabel(const std::string& text) {
    if (auto* label = GetComponent<Text>()) label->SetText(text);
}

void LocalizedRichText::UpdateLabel(const std::string& text) {
    if (auto* label = GetComponent<WorldText>()) label->SetText(text);
}

void LocalizedSprite::UpdateLabel(const std::string& text) {
    if (auto* image = GetComponent<Image>()) image->sprite = ResourceManager::LoadSprite(text);
}

}  // namespace Corvane
