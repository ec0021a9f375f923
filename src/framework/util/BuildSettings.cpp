/*
 * Fetches the build's optional settings record and holds it for the run, and supplies the parts of
 * the text parser that need no template.
 */
#include "framework/util/BuildSettings.h"

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/PerRun.h"
#include "framework/TextUtil.h"

namespace Plexa {
namespace {

struct Loaded {
    std::shared_ptr<BuildSettings> record = Engine::Resources::Load<BuildSettings>("BuildSettings");
};

}  // namespace

const BuildSettings* BuildSettings::instance() {
    return Engine::PerRun<Loaded>().record.get();
}

const std::map<std::string, std::string>& BuildSettings::Settings() {
    // A static empty record stands in for a missing one, so the returned reference stays valid
    // either way.
    static const BuildSettings none;
    return (instance() ? *instance() : none).settings;
}

bool BuildShared::ParseSwitch(std::string_view text, bool& parsed) {
    constexpr std::pair<std::string_view, std::string_view> opposites[] = {
        {"true", "false"}, {"yes", "no"}, {"on", "off"}, {"1", "0"}, {"enabled", "disabled"}, {"active", "inactive"}};
    const std::string word = PlexaGames::ToLower(text);
    // For "Off" the lower-case word matches the second half of the third pair, so parsed becomes
    // false and the result is true. A word in no pair leaves parsed as it was.
    for (const auto& [on, off] : opposites) {
        if (word != on && word != off) continue;
        parsed = word == on;
        return true;
    }
    return false;
}

bool BuildShared::Refuse(std::string why, std::string_view type) {
    Engine::Log::Error(why.append(type));
    return false;
}

}  // namespace Plexa
