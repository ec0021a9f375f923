#include "online/backend/DeviceID.h"

#include "engine/math/Scalar.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/System.h"
#include "engine/platform/Time.h"
#include "framework/D.h"
#include "framework/localization/SystemLanguage.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeSettings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <random>

namespace Plexa::Serve {

using namespace Engine;
using namespace PlexaGames;

namespace {

constexpr std::string_view settingsKey = "ps_id";
constexpr std::size_t longestSourceId = 60;
constexpr double epochOffset = 8 * 60 * 60;

}  // namespace

std::string AuthObject::Base64() {
    using Json = nlohmann::ordered_json;
    token = PlexaServe::State().psToken;
    Json record{{"wasSuccessful", wasSuccessful}, {"token", token}};
    for (const auto& [name, value] : OwnMembers()) record[name] = value;
    return Crypto::ToBase64(record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void DeviceID::GetDeviceAuth() {
    if (!Settings::HasKey(settingsKey)) {
        // Each data folder is a player of its own, also when several share one machine.
        Settings::SetString(settingsKey, MakeID(System::DeviceIdentifier("Tovara " + Files::DataFolder().string())));
        Settings::Save();
    }
    DeviceAuth& device = PlexaServe::State().deviceId.emplace();
    device.id = Settings::GetString(settingsKey);
    device.wasSuccessful = true;
    if (PlexaServeSettings::instance().IsVerbose) D::Log("Got a device id");
}

std::string DeviceID::MakeID(std::string_view platformIdentifier) {
    const std::string source = platformIdentifier == "n/a" ? GenerateID() : std::string(platformIdentifier);
    return "did-" + source.substr(0, longestSourceId);
}

std::string DeviceID::GenerateID() {
    // The id is all that proves who owns a level, so it must not follow from the time at which it was made.
    std::random_device source;
    std::uniform_int_distribution<int> draw(0, 999'999'999);
    return fmt::format("{}-{}-{:X}-{:X}-{:X}", EnumName(DeviceLanguage()), System::PlatformName(),
                       RoundToInt(Time::CalendarTime() - epochOffset), draw(source), draw(source));
}

}  // namespace Plexa::Serve
