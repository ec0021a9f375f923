/*
 * Draws a camera's triangles and the interface. For each list, Prepare fills the shared buffers
 * with merged geometry and matrices and renders the shadow map, then Draw issues the visible
 * calls. The next Prepare overwrites those buffers, so a list must be drawn before another is
 * prepared, and Draw relies on the vertex array that Prepare leaves bound. DrawOverlay reuses the
 * merged buffers as well, so it has to wait until the cameras are done.
 */
#include "engine/host/gl/GlPainter.h"

#include "engine/render/TriangleList.h"

#include <cstddef>

namespace Engine {
namespace {

// As the vertex shaders number their inputs. The matrix takes four places.
enum Attribute : GLuint { Position, Normal, Uv, Tint, Matrix };

constexpr int shadowUnit = 1;
// With the default Lighting this makes level ground in the sun show its own colour.
constexpr float sunExposure = 0.85f;
// Both keep a face from shadowing itself.
constexpr float normalOffsetTexels = 1.2f;
constexpr float shadowSlopeBias = 2;

// OpenGL takes offsets into the bound buffer in the guise of pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Reads from the buffer that is bound to GL_ARRAY_BUFFER at this moment. Types other than float
// are normalized, so a colour byte of 255 arrives as 1.
void PointAt(GLuint attribute, int parts, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, GLsizei(stride), Offset(offset));
}

template <class Vertex> void PointAtVertices(const GlMesh& mesh) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    PointAt(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAt(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAt(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    if constexpr (requires { &Vertex::normal; }) PointAt(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// The shader takes the square root again.
Vec3 Linear(Color color) {
    return Rgb(color * color);
}

// Whoever calls this chooses the amount of polygon offset; here it is only switched on or off.
void SetStates(const Surface& surface) {
    const bool blended = surface.blend != Blend::Opaque;
    SetCapability(GL_CULL_FACE, !surface.doubleSided);
    SetCapability(GL_DEPTH_TEST, surface.depthTest);
    SetCapability(GL_BLEND, blended);
    SetCapability(GL_POLYGON_OFFSET_FILL, blended);
    // Blended surfaces are hidden by what is nearer but leave no depth, so they do not hide what
    // is drawn after them.
    glDepthMask(!blended);
}

void SetClip(const std::optional<Rect>& clip) {
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // The edges are rounded first and the size is their difference, so clips that touch still
    // touch in whole pixels: 10.4 to 20.6 gives left 10 and width 11. A negative size would be an
    // OpenGL error, hence the lower limit of 0 below.
    const auto edge = [](float pixels) { return Clamp(RoundToInt(pixels), 0, 1 << 16); };
    const int left = edge(clip->min.x), bottom = edge(clip->min.y);
    glScissor(left, bottom, std::max(edge(clip->max.x) - left, 0), std::max(edge(clip->max.y) - bottom, 0));
}

}  // namespace

void GlPainter::Prepare(const DrawList& list) {
    const CallList& calls = list.Calls();
    // Must come before the index buffer is filled, because the vertex array that is bound records
    // the element buffer.
    glBindVertexArray(sceneLayout);
    FillBuffer(GL_ARRAY_BUFFER, merged.vertices, calls.vertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, merged.indices, calls.indices, GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, matrices, calls.matrices, GL_STREAM_DRAW);
    if (!calls.shadow.empty()) DrawShadowMap(list);
}

void GlPainter::DrawShadowMap(const DrawList& list) {
    // Takes the shadow map off its unit while it is drawn into, as a texture may not be read and
    // written at once.
    BindTexture(shadowUnit, 0);
    shadowMap.Bind(glm::ivec2{list.Shadow().resolution});
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glPolygonOffset(shadowSlopeBias, 4);
    depthShader.Use({}).Set("viewProjection", list.Shadow().viewProjection);
    for (const DrawCall& call : list.Calls().shadow) {
        SetStates(call.surface);
        // SetStates has just switched the offset off for opaque surfaces, but here they need it
        // too.
        glEnable(GL_POLYGON_OFFSET_FILL);
        Issue(call);
    }
    BindTexture(shadowUnit, shadowMap.TextureName());
}

void GlPainter::Draw(const DrawList& list, bool softShadows) {
    glPolygonOffset(-1, -4);  // Lets a blended surface lie right on an opaque one.
    const bool hasShadows = !list.Calls().shadow.empty();
    const GlProgram* last = nullptr;
    for (const DrawCall& call : list.Calls().visible) {
        GlProgram& program = UseSurface(call.surface, hasShadows && call.surface.receivesShadows, softShadows);
        // Uniforms belong to a program and keep their values, so the light is set only when the
        // program differs from the previous call's.
        if (std::exchange(last, &program) != &program) SetLight(program, list);
        program.Set("toViewer", Vec4{-list.GetView().Forward(), call.surface.doubleSided});
        SetStates(call.surface);
        Issue(call);
    }
}

GlProgram& GlPainter::UseSurface(const Surface& surface, bool shadowed, bool softShadows) {
    GlProgram& program = shader.Use({{"LIT", surface.IsLit()},
                                     {"SHADOWED", shadowed},
                                     {"SOFT", shadowed && softShadows},
                                     {"WATER", surface.shading == Shading::Water},
                                     {"GRADIENT", surface.shading == Shading::Gradient},
                                     {"TEXTURED", surface.texture != nullptr}});
    program.Set("mainColor", surface.main);
    program.Set("secondColor", surface.second);
    program.Set("emission", Rgb(surface.emission));
    program.Set("uvTransform", Vec4{surface.uvScale, surface.uvOffset});
    // Opaque gives 1 and 1, Alpha 0 and 1, Additive 0 and 0.
    program.Set("blendWeights", Vec2{surface.blend == Blend::Opaque, surface.blend != Blend::Additive});
    if (surface.texture) uploads.Bind(*surface.texture);
    return program;
}

void GlPainter::SetLight(GlProgram& program, const DrawList& list) const {
    const Lighting& light = list.GetLighting();
    program.Set("viewProjection", list.ViewProjection());
    program.Set("time", list.Seconds());
    program.Set("toSun", -light.sunDirection);
    program.Set("sunLight", Linear(light.sunColor) * std::max(light.sunIntensity, 0.0f) * sunExposure);
    program.Set("skyLight", Linear(light.skyColor));
    program.Set("groundLight", Linear(light.groundColor));
    // Nothing is missed by leaving here: without shadow calls, Draw never asks for a shadowed
    // variant.
    if (list.Calls().shadow.empty()) return;

    const ShadowFit& shadow = list.Shadow();
    program.Set("shadowMap", shadowUnit);
    // Moves clip space, -1 to 1, into the 0 to 1 of texture coordinates and depth: -1 * 0.5 + 0.5
    // = 0 and 1 * 0.5 + 0.5 = 1.
    program.Set("worldToShadow", Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * shadow.viewProjection);
    program.Set("shadowNormalOffset", shadow.texelSize * normalOffsetTexels);
    program.Set("shadowSampling", Vec3{Vec2{1.0f / float(shadow.resolution)}, light.shadowStrength});
}

void GlPainter::Issue(const DrawCall& call) {
    // A call without a mesh of its own has its triangles in the merged buffers.
    PointAtVertices<DrawVertex>(call.mesh ? uploads.Of(*call.mesh) : merged);
    PointAtMatrices(call.firstMatrix);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(call.indexCount), GL_UNSIGNED_INT,
                            Offset(call.firstIndex * sizeof(std::uint32_t)), GLsizei(call.matrixCount));
}

// Instanced draws in OpenGL ES 3.0 start at instance 0, so the attributes are moved to the call's
// first matrix instead. With first = 3, column 2 begins at byte 3 * 64 + 2 * 16 = 224.
void GlPainter::PointAtMatrices(std::uint32_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, matrices);
    for (GLuint column = 0; column < 4; ++column) {
        PointAt(Matrix + column, 4, GL_FLOAT, sizeof(Mat4), first * sizeof(Mat4) + column * sizeof(Vec4));
        // Steps once per instance instead of once per vertex.
        glVertexAttribDivisor(Matrix + column, 1);
    }
}

void GlPainter::DrawOverlay(const TriangleList& overlay, Vec2 screenSize) {
    if (overlay.Batches().empty()) return;
    // A layout of its own keeps the scene's matrix and normal attributes out of these draws.
    glBindVertexArray(overlayLayout);
    FillBuffer(GL_ARRAY_BUFFER, merged.vertices, overlay.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, merged.indices, overlay.Indices(), GL_STREAM_DRAW);
    PointAtVertices<TriangleList::Vertex>(merged);
    SetStates({.blend = Blend::Alpha, .doubleSided = true, .depthTest = false});
    // SetStates switched this on because the surface is blended.
    glDisable(GL_POLYGON_OFFSET_FILL);

    for (const TriangleList::Batch& batch : overlay.Batches()) {
        overlayShader.Use({{"TEXTURED", batch.texture != nullptr}}).Set("screenSize", screenSize);
        if (batch.texture) uploads.Bind(*batch.texture);
        SetClip(batch.clip);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // A clip left on would also cut the clears and passes of the next frame.
    SetClip({});
}

}  // namespace Engine
