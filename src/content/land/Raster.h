/*
 * Stores a grid row by row in one vector and clamps each access into it, so code that looks at a
 * node's neighbours needs no test at the rim.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Corvane::Content {

// A rectangle of values. Reading beyond an edge gives the nearest value on that edge.
template <class T> class Raster {
public:
    Raster() = default;
    Raster(int width, int height, T value = {})
        : width(width), height(height), values(static_cast<std::size_t>(width * height), value) {}

    int Width() const { return width; }
    int Height() const { return height; }
    T& operator()(int x, int y) { return values[Index(x, y)]; }
    const T& operator()(int x, int y) const { return values[Index(x, y)]; }

    template <class Visit> void ForEach(Visit visit) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) visit(x, y);
    }

    // Values are replaced during the walk, so a make that reads neighbours should read them from
    // another raster, or it meets new values among the old.
    template <class Make> void Fill(Make make) {
        ForEach([&](int x, int y) { (*this)(x, y) = make(x, y); });
    }

private:
    std::size_t Index(int x, int y) const {
        // In a raster 5 wide, (-1, 2) becomes (0, 2) and gives 10. An empty raster has no edge to
        // clamp to and must not be read.
        return static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1));
    }

    int width = 0;
    int height = 0;
    std::vector<T> values;
};

}  // namespace Corvane::Content
