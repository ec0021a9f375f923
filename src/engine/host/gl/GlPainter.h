#pragma once

#include "engine/host/gl/GlProgram.h"
#include "engine/host/gl/GlTarget.h"
#include "engine/host/gl/GlUploads.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Carries out draw calls: a camera's, with its shadows, and those of the interface.
class GlPainter {
public:
    // Hands the list's triangles to the device and draws its shadow map. It changes the framebuffer that is bound.
    void Prepare(const DrawList& list);
    // Both draw into the framebuffer that is bound; the list is the one last prepared.
    void Draw(const DrawList& list, bool softShadows);
    void DrawOverlay(const TriangleList& overlay, Vec2 screenSize);

    GlUploads uploads;

private:
    GlProgram& UseSurface(const Surface& surface, bool shadowed, bool softShadows);
    void SetLight(GlProgram& program, const DrawList& list) const;
    void DrawShadowMap(const DrawList& list);
    void Issue(const DrawCall& call);
    void PointAtMatrices(std::uint32_t first) const;

    GlShader shader{"Surface.vert", "Surface.frag"};
    GlShader depthShader{"Surface.vert", "Depth.frag"};
    GlShader overlayShader{"Overlay.vert", "Overlay.frag"};
    GlVertexArray sceneLayout;
    GlVertexArray overlayLayout;
    GlMesh merged;
    GlBuffer matrices;
    GlTarget shadowMap{GlTarget::Kind::ShadowMap};
};

}  // namespace Engine
