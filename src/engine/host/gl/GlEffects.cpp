/*
 * Runs fragment shaders over whole targets to finish a rendered picture. Prepare picks the glow
 * out of the picture into a small target and blurs it, one axis at a time; Finish then combines
 * picture, glow and colour curves. With bloom on, Prepare must run first, since Finish reads the
 * glow that it leaves behind.
 */
#include "engine/host/gl/GlEffects.h"

namespace Engine {
namespace {

// Unit 0 holds the picture and unit 1 the painter's shadow map.
constexpr int glowUnit = 2;
constexpr int curvesUnit = 3;
// The glow is worked out at this height on any screen, so that it spreads equally far on all.
constexpr int glowHeight = 180;
// After multisampling there is little left to smooth, and more would only blur.
constexpr float lightSmoothing = 0.15f;
constexpr float fullSmoothing = 0.6f;

}  // namespace

void GlEffects::Prepare(const GlTarget& picture, const EffectSettings& settings) {
    if (!settings.bloom) return;
    // A picture of 1920x1080 gives a glow of 320x180. The limits keep the width between 1 and 720
    // for extreme shapes.
    const glm::ivec2 size{Clamp(glowHeight * picture.Size().x / picture.Size().y, 1, 4 * glowHeight), glowHeight};
    glow.Bind(size);
    GlProgram& pick = glowShader.Use({{"PICK", true}});
    pick.Set("texelStep", 0.25f / Vec2{size});
    pick.Set("threshold", settings.bloomThreshold);
    BindTexture(0, picture.TextureName());
    CoverTarget();

    Blur(glow, halfBlurred, {1, 0});
    // The second pass ends in the target that Finish reads.
    Blur(halfBlurred, glow, {0, 1});
}

void GlEffects::Blur(const GlTarget& from, GlTarget& to, Vec2 direction) {
    to.Bind(from.Size());
    glowShader.Use({{"PICK", false}}).Set("texelStep", direction / Vec2{from.Size()});
    BindTexture(0, from.TextureName());
    CoverTarget();
}

void GlEffects::Finish(const GlTarget& picture, const EffectSettings& settings, bool multisampled) {
    GlProgram& program = finishShader.Use(
        {{"ANTIALIAS", settings.antialias}, {"BLOOM", settings.bloom}, {"CURVES", settings.colorCurves}});
    program.Set("texelStep", 1.0f / Vec2{picture.Size()});
    program.Set("lastTexel", Vec2{picture.Size() - 1});
    program.Set("smoothing", multisampled ? lightSmoothing : fullSmoothing);
    if (settings.bloom) {
        BindTexture(glowUnit, glow.TextureName());
        program.Set("glow", glowUnit);
        program.Set("bloomIntensity", settings.bloomIntensity);
    }
    if (settings.colorCurves) {
        BindTexture(curvesUnit, curves);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, EffectSettings::levels, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     settings.curveTable.data());
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        program.Set("curves", curvesUnit);
        program.Set("saturation", settings.saturation);
    }
    BindTexture(0, picture.TextureName());
    CoverTarget();
}

// No vertex data is bound, so the vertex shader has to place the three corners by itself. The
// states stay off afterwards; the painter sets them again for its surfaces.
void GlEffects::CoverTarget() const {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine
