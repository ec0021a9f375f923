/*
 * Holds one table per run that maps a device model to its effect level and render resolution.
 * Create fills it from the built-in classes below, Instance only looks, and the end of the run
 * discards it, so pointers to it must not be kept across runs.
 */
#include "framework/DeviceTable.h"

#include "engine/platform/Application.h"
#include "engine/scene/PerRun.h"
#include "framework/TextUtil.h"

namespace Corvane::Managers {
namespace {

struct DeviceClass {
    DeviceInfo info;
    std::string_view models;
};

// Models are separated by single spaces, so a literal that continues on the next line must end
// with one, or two names would fuse.
constexpr DeviceClass deviceClasses[] = {
    {{0, 1},
     "iPhone1,1 iPhone1,2 iPhone2,1 iPhone4,1 iPad1,1 iPad2,1 iPad2,2 iPad2,3 iPad2,4 iPad2,5 iPad2,6 iPad2,7 "
     "iPod1,1 iPod2,1 iPod3,1 iPod4,1 iPod5,1"},
    {{0, 0.5f}, "iPhone3,1 iPhone3,2 iPad3,1 iPad3,2 iPad3,3"},
    {{1, 1},
     "iPhone5,1 iPhone5,2 iPhone5,3 iPhone5,4 iPad3,4 iPad3,5 iPad3,6 iPad4,4 iPad4,5 iPad4,6 iPad4,7 iPad4,8 iPad4,9"},
    {{2, 1},
     "iPhone6,1 iPhone6,2 iPhone7,1 iPhone7,2 iPhone8,1 iPhone8,2 iPad4,1 iPad4,2 iPad4,3 iPad5,1 iPad5,2 iPad5,3 "
     "iPad5,4 iPad6,7 iPad6,8 iPod7,1"},
    {{2, 1}, "Desktop"},
};

std::optional<DeviceTable> instance;
const Engine::AtRunEnd reset{[] { instance.reset(); }};

}  // namespace

DeviceTable& DeviceTable::Create() {
    return instance ? *instance : instance.emplace();
}

DeviceTable* DeviceTable::Instance() {
    return instance ? &*instance : nullptr;
}

DeviceTable::DeviceTable() {
    for (const auto& [info, models] : deviceClasses)
        for (const std::string_view model : PlexaGames::Split(models, ' ')) Add(model, info.level, info.resolution);
}

DeviceInfo DeviceTable::GetInfo() const {
    return GetInfoFor(Engine::Application::Get().Options().deviceModel);
}

// The match is exact: "iPhone3,1" gives level 0 at half resolution, while an unlisted model gives
// level 0 at full resolution.
DeviceInfo DeviceTable::GetInfoFor(std::string_view model) const {
    const auto row = table.find(model);
    return row == table.end() ? fallback : row->second;
}

void DeviceTable::Add(std::string_view model, int level, float resolution) {
    // emplace leaves an existing row as it is, so the first entry for a model wins.
    table.emplace(model, DeviceInfo{level, resolution});
}

}  // namespace Corvane::Managers
