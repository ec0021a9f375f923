#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Forward.h"
#include "engine/render/Serial.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class Shading {
    Lit,       // Vertex colour x texture x colour under sun and sky, plus the emission colour.
    Unlit,     // Vertex colour x texture x colour.
    Water,     // Lit, with drifting ripples and glints.
    Gradient,  // A backdrop behind everything, from one colour at the top of the picture to another at its bottom.
};

enum class Blend { Opaque, Alpha, Additive };

// Lower numbers are drawn first.
namespace DrawOrder {
constexpr int opaque = 2000;
constexpr int backdrop = 2400;
constexpr int water = 2450;
constexpr int transparent = 3000;
constexpr int front = 4000;
}  // namespace DrawOrder

// The colours of a surface by name. There are three, and a name that is none of these throws:
//   the main colour     "_Color", "_TintColor", "_TopColor"
//   the second colour   "_Color2", "_BtmColor"
//   the emission        "_EmissionColor"
class PropertyBlock {
public:
    enum Slot { Main, Second, Emission, SlotCount };

    void SetColor(std::string_view property, Color color) { colors[SlotOf(property)] = color; }
    Color GetColor(std::string_view property) const { return Get(SlotOf(property)); }

    bool Has(Slot slot) const { return colors[slot].has_value(); }
    Color Get(Slot slot) const;  // Unless set: white, and black for the emission.

private:
    static Slot SlotOf(std::string_view property);

    std::array<std::optional<Color>, SlotCount> colors;
};

// How a surface is drawn. Renderers share it, so a change shows on all of them.
class Material : public PropertyBlock {
public:
    static MaterialPtr Lit(Color color = Color::White());
    static MaterialPtr Glowing(Color color, Color emission);
    static MaterialPtr Unlit(Color color = Color::White());
    static MaterialPtr Transparent(Color color = Color::White(), int drawOrder = DrawOrder::transparent);
    static MaterialPtr Additive(Color color = Color::White(), int drawOrder = DrawOrder::transparent);
    static MaterialPtr Water(Color color = Color::White());  // Blended: vertex alpha lets it fade out.
    static MaterialPtr Backdrop(Color top, Color bottom);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    Serial serial;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;  // A blended surface may lie right on an opaque one, and hides nothing drawn later.
    int drawOrder = DrawOrder::opaque;
    float alphaGain = 1;  // Multiplies the main colour's alpha, for a surface that is driven by small values.
    bool doubleSided = false;
    bool depthTest = true;  // False shows the surface through whatever stands in front of it.

    TexturePtr mainTexture;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
};

}  // namespace Engine
