#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Base of data that a graphics device keeps a copy of. It lets the device see when its copy is out of date and when
// the original is gone, without the original knowing any device.
class Uploadable {
public:
    std::uint64_t Revision() const { return revision; }

    // Stands for this very object and expires with it.
    const std::shared_ptr<void>& Identity() const {
        if (!identity) identity = std::make_shared<char>();
        return identity;
    }

protected:
    Uploadable() = default;
    Uploadable(const Uploadable& /*other*/) {}
    Uploadable& operator=(const Uploadable& other) {
        if (this != &other) Touch();
        return *this;
    }
    ~Uploadable() = default;

    void Touch() { ++revision; }

private:
    std::uint64_t revision = 1;
    mutable std::shared_ptr<void> identity;
};

}  // namespace Engine
