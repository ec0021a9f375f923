#pragma once

#include <cstdint>

namespace Engine {

// Orders things by when they were made. Sorting by address instead would draw the same scene differently from run to
// run. Only the order counts, so the numbers need not start over with a run.
class Serial {
public:
    Serial() = default;
    Serial(const Serial& /*other*/) {}
    Serial& operator=(const Serial& /*other*/) { return *this; }

    std::uint64_t Number() const { return number; }

private:
    static inline std::uint64_t last = 0;
    std::uint64_t number = ++last;
};

}  // namespace Engine
