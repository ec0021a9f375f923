/*
 * Keeps a framebuffer apart from the window and rebuilds its storage on demand. Bind compares the
 * wanted size and sample count with the held ones, has Allocate start over when either differs,
 * and then directs drawing there. CopyOut reads the storage directly, so a Bind must have
 * succeeded before it.
 */
#include "engine/host/gl/GlTarget.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

void GlTarget::Bind(glm::ivec2 wantedSize, int wantedSamples) {
    if (!storage || size != wantedSize || samples != wantedSamples) {
        size = wantedSize;
        samples = wantedSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, storage->framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlTarget::CopyOut(glm::ivec2 toSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, storage->framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      size == toSize ? GL_NEAREST : GL_LINEAR);
}

void GlTarget::Allocate() {
    // The old storage is replaced whole, because glTexStorage2D fixes a texture's size for good
    // and a new size needs a new texture.
    glBindFramebuffer(GL_FRAMEBUFFER, storage.emplace().framebuffer);
    if (kind == Kind::ShadowMap) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (samples > 0) {
        AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, storage->color);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    // Depth takes the same sample count as the colour, since a framebuffer with mixed counts is
    // incomplete.
    if (kind == Kind::Scene) AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, storage->depth);

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // `size` and `samples` already hold the refused request, so only the empty storage makes the
    // next Bind try again.
    storage.reset();
    throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{} pixels", size.x, size.y));
}

void GlTarget::AttachTexture(GLenum attachment, GLenum format) const {
    BindTexture(0, storage->texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, storage->texture, 0);
}

void GlTarget::AttachBuffer(GLenum attachment, GLenum format, GLuint buffer) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace Engine
