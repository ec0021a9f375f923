/*
 * Registers the window materials, the board's flat pictures and the animation of the selection
 * fence under the paths by which the rest of the game asks for them. The decals table drives most
 * of this: one row yields one registration, whose function loads an SVG, rasterizes it and wraps
 * it in a transparent material. Resources is handed functions rather than finished materials.
 */
#include "content/materials/BoardMaterials.h"

#include "content/models/Paints.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/platform/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Corvane::Content {

using namespace Engine;

namespace {

// A picture from assets/Textures on a flat face. All of them lie over the power overlay.
struct Decal {
    const char* material;
    const char* picture;
    int pixels;
    int drawOrder;
    bool showsThrough = false;  // Nothing that stands on the board may hide something to tap.
};

// Above 2710, the highest order of the power overlay in Electricity.cpp.
constexpr int onGround = 2800;
constexpr int afloat = DrawOrder::front;

// The glow sits at afloat and both connect buttons at afloat + 1, so it stays behind them. In the
// same way the fence lies one step above the open cells.
constexpr Decal decals[] = {
    {"CableAdd", "ButtonAdd", 192, onGround, true},
    {"CableEmpty", "ButtonEmpty", 192, onGround, true},
    {"CableConnectGlow", "ButtonGlow", 48, afloat, true},
    {"CableConnect", "ButtonConnect", 192, afloat + 1, true},
    {"CableConnectDisabled", "ButtonBarred", 192, afloat + 1, true},
    {"GridOpen", "CellOpen", 128, onGround},
    {"GridOccupied", "CellTaken", 128, afloat, true},
    {"SelectionBox", "SelectionFence", 64, onGround + 1},
};

MaterialPtr DecalMaterial(const Decal& decal) {
    const std::string svg = Resources::LoadText(std::string("Textures/") + decal.picture).value().text;
    MaterialPtr material = Material::Transparent(Color::White(), decal.drawOrder);
    material->mainTexture =
        std::make_shared<Texture>(ImageCodec::RasterizeSvg(svg, decal.pixels, decal.pixels).value());
    material->mainTexture->mipmaps = true;
    material->doubleSided = true;
    // Without the depth test a decal is drawn even where a model stands in front of it.
    material->depthTest = !decal.showsThrough;
    return material;
}

// The fence around the selection springs up, and then breathes.
AnimatorController FenceAnimation() {
    const auto rise = [](SceneObject& face, float t) { face.SetLocalScale({1, Eased(Ease::OutBack, t), 1}); };
    const auto breathe = [](SceneObject& face, float t) {
        // Height goes from 1 at t = 0 down to 0.76 at t = 0.5 and back to 1 at t = 1, so the loop
        // has no jump and takes over smoothly where the rise ends.
        face.SetLocalScale({1, 0.88f + 0.12f * std::cos(2 * pi * t), 1});
    };
    return {.states = {{.name = "Rest", .seconds = 2, .pose = breathe, .next = "Rest"},
                       {.name = "Rise", .seconds = 0.25f, .pose = rise, .next = "Rest"}},
            .transitions = {{.parameter = "Spawn", .to = "Rise"}}};
}

}  // namespace

void RegisterBoardMaterials() {
    Resources::Register<Material>("Materials/WindowsLit", [] { return Material::Unlit(Paints::windowLit); });
    Resources::Register<Material>("Materials/WindowsDark", [] { return Material::Lit(Paints::windowDark); });
    for (const Decal& decal : decals)
        Resources::Register<Material>(std::string("Materials/") + decal.material,
                                      [decal] { return DecalMaterial(decal); });
    Resources::Register<AnimatorController>("Animations/SelectionBox", FenceAnimation);
}

}  // namespace Corvane::Content
