#pragma once

#include "engine/host/gl/GlObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A linked pair of shaders. The setters work on the program in use, and pass over uniforms that it does not have.
class GlProgram {
public:
    // Throws when the shaders do not compile.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }

    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Color value) { Set(name, Vec4{value.r, value.g, value.b, value.a}); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GLuint program = glCreateProgram();
    std::map<std::string, GLint, std::less<>> locations;
};

// The variants of one pair of files in assets/Shaders, each compiled when it is first needed.
class GlShader {
public:
    struct Switch {
        std::string_view name;
        bool on;
    };

    GlShader(std::string_view vertexFile, std::string_view fragmentFile);

    // Puts the variant in use. Every call must list the same switches in the same order.
    GlProgram& Use(std::initializer_list<Switch> switches);

private:
    std::string vertexSource;
    std::string fragmentSource;
    std::map<unsigned, GlProgram> variants;
};

}  // namespace Engine
