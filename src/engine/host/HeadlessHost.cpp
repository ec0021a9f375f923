#include "engine/host/HeadlessHost.h"

namespace Engine {

void HeadlessHost::BeginFrame() {
    now += frameTime;
}

double HeadlessHost::CalendarTime() const {
    constexpr double someMorning = 1'800'000'000;
    return someMorning + now;
}

}  // namespace Engine
