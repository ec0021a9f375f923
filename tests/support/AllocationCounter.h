#pragma once

#include <cstddef>

namespace Support {

// Counts what this thread takes from the heap, from the counter's making on.
class AllocationCounter {
public:
    std::size_t Count() const { return Total() - start; }

private:
    static std::size_t Total();

    std::size_t start = Total();
};

}  // namespace Support
