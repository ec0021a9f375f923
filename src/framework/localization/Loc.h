#pragma once

#include "framework/localization/Localization.h"

namespace PlexaGames {

// The texts that the player reads, by id.
//
//     Loc::Get(1000, this, [this](const std::string& text) { label->SetText(text); });  // Now and at every switch.
//     Loc::Get(1000, this, &Caption::Show);
//
// A subscription ends with its owner. An id that no loaded language has is never called back.
class Loc {
public:
    static constexpr std::string_view settingsKey = "localization";

    static Localization& instance() { return Localization::Create(); }

    // Empty for an unknown id.
    static const std::string& Get(int id) { return instance().Text(id); }

    template <class Target, class Callable> static void Get(int id, Target* owner, Callable callback) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            instance().Get(id, {owner, callback}, std::bind_front(callback, owner));
        } else {
            instance().Get(id, {owner, callback}, callback);
        }
    }

    // Each ends one subscription to the id: the owner's latest, or the latest of that method.
    static void Forget(int id, const Engine::Owner* owner) { instance().Forget(id, owner); }
    template <class Method> static void Forget(int id, const Engine::Owner* owner, Method method) {
        instance().Forget(id, DelegateId{owner, method});
    }

    // Also stores the choice for the next start.
    static void Load(SystemLanguage language);

    static const std::vector<LanguageDefinition>& GetLanguages() { return instance().GetLanguages(); }
    static const LanguageDefinition* currentLanguage() { return instance().currentLanguage(); }
    static void OnSwitch(const Engine::Owner* owner, Localization::SwitchCallback callback) {
        instance().OnSwitch(owner, std::move(callback));
    }
};

}  // namespace PlexaGames
