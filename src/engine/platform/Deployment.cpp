/*
 * Holds the deployment values as one per-run table of text, filled from the JSON asset. GetBool
 * and GetInt go through GetString and interpret its text, so a value given to Set reaches all
 * three.
 */
#include "engine/platform/Deployment.h"

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/PerRun.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Engine::Deployment {
namespace {

struct Values : std::map<std::string, std::string, std::less<>> {
    Values() {
        const std::string text = Resources::LoadText("deployment").value_or(TextAsset{.text = "{}"}).text;
        const auto file = nlohmann::json::parse(text, nullptr, false, /*ignore_comments=*/true);
        if (!file.is_object()) {
            Log::Error("deployment.json is no JSON object; it is ignored");
            return;
        }
        // A null is left out, so it reads as the default. Values other than strings are kept as
        // their JSON text: 3 becomes "3".
        for (const auto& [key, value] : file.items())
            if (!value.is_null()) emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
};

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const Values& values = PerRun<Values>();
    const auto found = values.find(key);
    return found == values.end() ? std::string(defaultValue) : found->second;
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetString(key, defaultValue ? "true" : "false") == "true";
}

int GetInt(std::string_view key, int defaultValue) {
    const std::string text = GetString(key);
    // from_chars leaves its target alone when the text does not begin with a number or the number
    // does not fit an int, so the default survives; "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), defaultValue);
    return defaultValue;
}

void Set(std::string_view key, std::string value) {
    PerRun<Values>().insert_or_assign(std::string(key), std::move(value));
}

}  // namespace Engine::Deployment
