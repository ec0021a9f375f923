/*
 * Tests points and rectangles with strict comparisons, so those that merely touch an edge do not
 * count.
 */
#include "simulation/circuit/Rectangle.h"

#include <algorithm>
#include <fmt/core.h>

namespace Corvane::Sim {

void Rectangle::SetBounds(float newX, float newY, float newWidth, float newHeight) {
    *this = {newX, newY, newWidth, newHeight};
}

bool Rectangle::Contains(float px, float py) const {
    return x < px && px < x + width && y < py && py < y + height;
}

bool Rectangle::Contains(Point point) const {
    return Contains(static_cast<float>(point.x), static_cast<float>(point.y));
}

bool Rectangle::IntersectsWith(const Rectangle& other) const {
    // Neither factor is negative, so the product is positive only if both axes overlap.
    return Overlap(other.x, other.width, x, width) * Overlap(other.y, other.height, y, height) > 0;
}

float Rectangle::Overlap(float a, float aLength, float b, float bLength) {
    // From 0 to 4 and from 3 to 5 share 4 - 3 = 1; stretches apart come out negative and are
    // raised to 0.
    return std::max(0.0f, std::min(a + aLength, b + bLength) - std::max(a, b));
}

std::string BoundingBox::ToString() const {
    return fmt::format("BoundingBox {{x:{}, y:{}, width:{}, height:{}}}", x, y, width, height);
}

}  // namespace Corvane::Sim
