/*
 * Loads one language at a time into the cache and tells two groups about it: subscribers of a
 * single text, called as that text is stored, and listeners of the switch, called once after all
 * texts are in place. The manifest is read when first needed and then kept. Loaders must be
 * registered before the load whose texts they are to turn, because Prepare runs only during a
 * load.
 */
#include "framework/localization/Localization.h"

#include "engine/platform/Resources.h"
#include "engine/scene/PerRun.h"
#include "framework/D.h"
#include "framework/TextUtil.h"
#include "framework/json/SerializationUtil.h"
#include "framework/localization/LocalizationHelper.h"

namespace PlexaGames {

Localization& Localization::Create() {
    return Engine::PerRun<Localization>();
}

Localization& Localization::Load(SystemLanguage language) {
    if (curLanguage && curLanguage->language == language) return *this;
    const LanguageDefinition* definition = Manifest().GetDefinition(language);
    if (!definition) {
        D::Warn("Missing language file for", language);
        return *this;
    }
    // Reading comes before any change, so a file that throws leaves the former texts and language
    // in place.
    const auto locals = SerializationUtil::Deserialize<Locals>(ReadFile(definition->file));
    UnloadCache();
    for (const auto& [id, text] : locals.strings) cache.Set(id, Prepare(id, text));
    // Text subscribers called by the loop above still see the former currentLanguage; the switch
    // listeners below see the new one.
    curLanguage = definition;
    switches(*definition);
    return *this;
}

Localization& Localization::LoadManifest() {
    // curLanguage points into this record, so replacing it after a load would leave that pointer
    // dangling.
    if (!manifest)
        manifest = SerializationUtil::Deserialize<LocalizationManifest>(ReadFile(LocalizationHelper::manifestFile));
    return *this;
}

void Localization::UnloadCache() {
    // Every unloader that accepts an id is called, whereas Prepare stops at the first loader that
    // does.
    for (const auto& [id, entry] : cache.entries())
        for (const LocalsUnloader& unloader : unloaders)
            if (unloader.validateID(id)) unloader.unload(entry.content());
}

const std::string& Localization::Text(int id) {
    static const std::string none;
    const LocalEntry* entry = cache.Find(id);
    return entry ? entry->content() : none;
}

Localization& Localization::Get(int id, const DelegateId& subscriber, const TextCallback& callback) {
    cache.Get(id, subscriber, callback);
    return *this;
}

Localization& Localization::OnSwitch(const Engine::Owner* owner, SwitchCallback callback) {
    switches.Add(owner, std::move(callback));
    return *this;
}

Localization& Localization::OnLoad(IdValidator validator, TextLoader loader) {
    loaders.push_back({std::move(validator), std::move(loader)});
    return *this;
}

Localization& Localization::OnUnload(IdValidator validator, TextCallback unloader) {
    unloaders.push_back({std::move(validator), std::move(unloader)});
    return *this;
}

std::string Localization::ReadFile(std::string_view file) const {
    const std::string path = localizationDir + "/" + std::string(FileNameWithoutExtension(file));
    std::optional<Engine::TextAsset> asset = Engine::Resources::LoadText(path);
    if (!asset) throw JsonError("The resource " + path + " is missing");
    return std::move(asset->text);
}

std::string Localization::Prepare(int id, std::string_view storedText) const {
    // The two characters backslash and n become one line break before a loader sees the text.
    std::string text = ReplaceAll(storedText, "\\n", "\n");
    for (const LocalsLoader& loader : loaders)
        if (loader.validateID(id)) return loader.load(text);
    return text;
}

}  // namespace PlexaGames
