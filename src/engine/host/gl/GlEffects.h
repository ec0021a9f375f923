#pragma once

#include "engine/host/gl/GlProgram.h"
#include "engine/host/gl/GlTarget.h"
#include "engine/render/Frame.h"

namespace Engine {

// The camera effects. All three are applied in the one pass that puts the picture in its place.
class GlEffects {
public:
    // Works out the bloom's glow. It changes the framebuffer that is bound.
    void Prepare(const GlTarget& picture, const EffectSettings& settings);
    // Fills the framebuffer that is bound.
    void Finish(const GlTarget& picture, const EffectSettings& settings, bool multisampled);

private:
    void Blur(const GlTarget& from, GlTarget& to, Vec2 direction);
    void CoverTarget() const;

    GlShader glowShader{"Picture.vert", "Glow.frag"};
    GlShader finishShader{"Picture.vert", "Finish.frag"};
    GlVertexArray noVertices;
    GlTarget glow{GlTarget::Kind::Picture};
    GlTarget halfBlurred{GlTarget::Kind::Picture};
    GlTexture curves;
};

}  // namespace Engine
