#pragma once

#include "engine/host/gl/GlObject.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

// Something to draw into that is not the window. It takes its memory when it is first bound, and anew when it is bound
// at another size.
class GlTarget {
public:
    enum class Kind {
        Picture,    // Colour in a texture.
        Scene,      // The same with a depth buffer. With several samples a pixel there is no texture to read.
        ShadowMap,  // Depth in a texture that compares when it is read.
    };

    explicit GlTarget(Kind kind) : kind(kind) {}

    // What is drawn from now on fills this target.
    void Bind(glm::ivec2 wantedSize, int wantedSamples = 0);
    // Copies the colours into the framebuffer that is bound, stretched to its size. A multisampled target can be copied
    // only at its own size.
    void CopyOut(glm::ivec2 toSize) const;

    glm::ivec2 Size() const { return size; }
    GLuint TextureName() const { return storage->texture; }

private:
    struct Storage {
        GlFramebuffer framebuffer;
        GlTexture texture;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    void Allocate();
    void AttachTexture(GLenum attachment, GLenum format) const;
    void AttachBuffer(GLenum attachment, GLenum format, GLuint buffer) const;

    Kind kind;
    glm::ivec2 size;
    int samples = 0;
    std::optional<Storage> storage;
};

}  // namespace Engine
