#pragma once

#include <exception>

namespace Engine {

// Logs and counts an exception that reached the frame loop.
void ReportFault(const char* what);
int FaultCount();

// Calls into the game. One failing callback must not take the rest of the frame with it.
template <class Callback> void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportFault(failure.what());
    }
}

}  // namespace Engine
