#pragma once

#include "engine/math/Vector.h"
#include "framework/json/JsonForward.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Corvane {

// The game's integer coordinate: a board cell, a point of the circuit's lattice, or an offset between two of them.
// X grows to the right and Y upwards. Arithmetic wraps around, since coordinates also come from downloaded levels.
struct Point {
    int x = 0;
    int y = 0;

    static const Point zero, one, up, right, down, left;

    constexpr Point() = default;
    constexpr Point(int column, int row) : x(column), y(row) {}
    // Fractions are cut off toward zero.
    template <std::floating_point Real>
    constexpr Point(Real column, Real row) : x(Engine::TruncateToInt(column)), y(Engine::TruncateToInt(row)) {}
    explicit Point(Engine::Vec2 vector) : Point(vector.x, vector.y) {}

    static std::vector<Point> NewPointArray(int count) { return std::vector<Point>(std::size_t(count)); }
    constexpr void Set(int column, int row) { *this = {column, row}; }

    constexpr Point operator+(Point other) const { return Wrapped(Wide{x} + other.x, Wide{y} + other.y); }
    constexpr Point operator-(Point other) const { return Wrapped(Wide{x} - other.x, Wide{y} - other.y); }
    constexpr Point operator-() const { return Point{} - *this; }
    constexpr Point operator*(int factor) const { return Wrapped(Wide{x} * factor, Wide{y} * factor); }
    constexpr Point operator*(float factor) const { return {float(x) * factor, float(y) * factor}; }
    constexpr Point operator/(int divisor) const { return Wrapped(Wide{x} / divisor, Wide{y} / divisor); }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
    operator Engine::Vec2() const { return {x, y}; }

    // Unique among the cells of a board.
    constexpr int GetHashCode() const { return int(Wide{x} * 16777619 + y + 471804371); }
    std::string ToString() const;

    // Whether this is the cell directly below, above, to the right or to the left of the other.
    constexpr bool Below(Point other) const { return other - *this == Point{0, 1}; }
    constexpr bool Above(Point other) const { return other.Below(*this); }
    constexpr bool Right(Point other) const { return other.Left(*this); }
    constexpr bool Left(Point other) const { return other - *this == Point{1, 0}; }

    // Turns the point clockwise by one, two or three quarter turns. Any other count leaves it as it is.
    static constexpr Point Rotate(Point point, int quarterTurns) {
        const Point opposite = -point;
        switch (quarterTurns) {
        case 1: return {point.y, opposite.x};
        case 2: return opposite;
        case 3: return {opposite.y, point.x};
        default: return point;
        }
    }

private:
    using Wide = std::int64_t;
    static constexpr Point Wrapped(Wide column, Wide row) { return {int(column), int(row)}; }
};

inline constexpr Point Point::zero{0, 0};
inline constexpr Point Point::one{1, 1};
inline constexpr Point Point::up{0, 1};
inline constexpr Point Point::right{1, 0};
inline constexpr Point Point::down{0, -1};
inline constexpr Point Point::left{-1, 0};

void Describe(PlexaGames::JsonFields& fields, Point& point);

struct Points {
    // Turns a footprint in place from one rotation to another, and returns the new one, clamped to 0..3. The first
    // tile is the entity's origin and stays.
    static int Rotate(std::span<Point> tiles, int oldRotation, int newRotation);
};

}  // namespace Corvane

template <> struct std::hash<Corvane::Point> {
    std::size_t operator()(Corvane::Point point) const noexcept { return std::uint32_t(point.GetHashCode()); }
};
