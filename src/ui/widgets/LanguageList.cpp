/*
 * At its start the list makes a button from the template for each language and hands it the
 * definition. Each button then listens to Loc by itself and recolours when the language switches,
 * so no button needs to know of the others.
 */
#include "ui/widgets/LanguageList.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/EnumNames.h"
#include "framework/Messenger.h"
#include "framework/localization/Loc.h"
#include "messages/UIMessages.h"

namespace Corvane {

void LanguageBtn::SetLanguage(const LanguageDefinition& language) {
    // Kept by address, and Toggle compares addresses too: the definition has to outlive the button
    // and be the very object that Loc reports as current.
    lang = &language;
    label->SetText(language.name);
    Toggle(Loc::currentLanguage());
    Loc::OnSwitch(this, [this](const LanguageDefinition& current) { Toggle(&current); });
}

void LanguageBtn::Toggle(const LanguageDefinition* current) {
    const bool isCurrent = current == lang;
    if (auto* background = GetComponent<Image>()) background->color = isCurrent ? Color::White() : transparent;
    label->color = isCurrent ? Color::Black() : Color::White();
}

void LanguageBtn::OnClick() {
    if (!lang) return;
    Loc::Load(lang->language);
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU});
}

void LanguageList::OnStart() {
    for (const LanguageDefinition& definition : Loc::GetLanguages()) {
        SceneObject& entry = SceneObject::Instantiate(languageBtnTemplate, &Object());
        entry.name = EnumName(definition.language);
        if (auto* button = entry.GetComponent<LanguageBtn>()) button->SetLanguage(definition);
    }
}

}  // namespace Corvane
