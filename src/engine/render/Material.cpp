/*
 * Stores a material's colours in three slots reached by several names, and offers ready-made
 * materials. Each factory goes through Make, directly or by way of Lit, and some then add what is
 * special to their kind.
 */
#include "engine/render/Material.h"

#include <stdexcept>

namespace Engine {
namespace {

MaterialPtr Make(Shading shading, Blend blend, int drawOrder, Color color) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    material->blend = blend;
    material->drawOrder = drawOrder;
    material->SetColor("_Color", color);
    return material;
}

}  // namespace

Color PropertyBlock::Get(Slot slot) const {
    return colors[slot].value_or(slot == Emission ? Color::Black() : Color::White());
}

PropertyBlock::Slot PropertyBlock::SlotOf(std::string_view property) {
    // Names of one slot overwrite each other: setting "_TopColor" also changes what "_Color"
    // gives.
    if (property == "_Color" || property == "_TintColor" || property == "_TopColor") return Main;
    if (property == "_Color2" || property == "_BtmColor") return Second;
    if (property == "_EmissionColor") return Emission;
    // Thrown before SetColor stores anything, so a wrong name leaves the block as it was.
    throw std::invalid_argument("Materials have no colour " + std::string(property));
}

MaterialPtr Material::Lit(Color color) {
    return Make(Shading::Lit, Blend::Opaque, DrawOrder::opaque, color);
}

MaterialPtr Material::Glowing(Color color, Color emission) {
    MaterialPtr material = Lit(color);
    material->SetColor("_EmissionColor", emission);
    return material;
}

MaterialPtr Material::Unlit(Color color) {
    return Make(Shading::Unlit, Blend::Opaque, DrawOrder::opaque, color);
}

MaterialPtr Material::Transparent(Color color, int drawOrder) {
    return Make(Shading::Unlit, Blend::Alpha, drawOrder, color);
}

MaterialPtr Material::Additive(Color color, int drawOrder) {
    return Make(Shading::Unlit, Blend::Additive, drawOrder, color);
}

MaterialPtr Material::Water(Color color) {
    // An order of 2450 puts water after the opaque surfaces and the backdrop, which show through
    // it, and before transparent surfaces at the default 3000.
    return Make(Shading::Water, Blend::Alpha, DrawOrder::water, color);
}

MaterialPtr Material::Backdrop(Color top, Color bottom) {
    // The top colour lands in the main slot, since Make sets it as "_Color".
    MaterialPtr material = Make(Shading::Gradient, Blend::Opaque, DrawOrder::backdrop, top);
    material->SetColor("_BtmColor", bottom);
    material->doubleSided = true;
    return material;
}

}  // namespace Engine
