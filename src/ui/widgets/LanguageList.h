#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Color.h"
#include "ui/widgets/NavigationButtons.h"

namespace PlexaGames {
struct LanguageDefinition;
}

namespace Corvane {

// Switches to its language and returns to the menu. The current language's button is lit.
class LanguageBtn : public ButtonAction {
public:
    void SetLanguage(const LanguageDefinition& language);
    void Toggle(const LanguageDefinition* current);

    Ref<Text> label;
    Color transparent{1, 1, 1, 0.2f};

private:
    void OnClick() override;

    const LanguageDefinition* lang = nullptr;
};

// Fills its object with a button for each language, named after it ("English", "German").
class LanguageList : public Component {
public:
    // Has a LanguageBtn, a Button and an Image on its root.
    Template languageBtnTemplate;

private:
    void OnStart() override;
};

}  // namespace Corvane
