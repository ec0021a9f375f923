#pragma once

#include <map>
#include <string>

namespace Corvane::Managers {

struct DeviceInfo {
    int level = 0;         // Above 0 adds colour correction; above 1 also bloom and antialiasing.
    float resolution = 1;  // The share of the screen's width and height that is rendered.
};

// How much drawing each device model can afford. Models that it does not list get no effects at full resolution.
class DeviceTable {
public:
    // Made by the first call of a run.
    static DeviceTable& Create();
    // Null before Create.
    static DeviceTable* Instance();

    DeviceTable();

    DeviceInfo GetInfo() const;
    DeviceInfo GetInfoFor(std::string_view model) const;
    void Add(std::string_view model, int level, float resolution);

private:
    std::map<std::string, DeviceInfo, std::less<>> table;
    DeviceInfo fallback;
};

}  // namespace Corvane::Managers
