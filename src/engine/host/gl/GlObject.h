/*
 * Ties the names that OpenGL hands out to the lives of C++ objects, and adds small helpers for
 * bindings and states. The helpers leave bound what they bind, so a call to BindTexture can be
 * followed by SetSampling, which needs a bound texture.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {

// Owns one thing on the graphics device. It must not outlive the context it was made in.
template <auto generate, auto release> class GlObject {
public:
    GlObject() { generate(1, &name); }
    // The source is left with 0, a name that the delete functions ignore.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    // The argument is a temporary owner: after the swap it releases the old name.
    GlObject& operator=(GlObject other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

inline void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// For the texture that is bound.
inline void SetSampling(GLint shrinking, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

template <class Values> void FillBuffer(GLenum kind, GLuint buffer, const Values& values, GLenum usage) {
    glBindBuffer(kind, buffer);
    // Replaces the buffer's whole store, so the size may differ each time. An empty list is fine,
    // as sizeof does not evaluate its operand.
    glBufferData(kind, GLsizeiptr(values.size() * sizeof(values[0])), values.data(), usage);
}

}  // namespace Engine
