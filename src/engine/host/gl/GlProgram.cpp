/*
 * Builds programs from shader files and chooses between their variants. A GlShader loads both
 * sources once and compiles a variant when its combination of switches is first used; after that
 * Use finds it by key and makes it current. A missing file or a failed link throws.
 */
#include "engine/host/gl/GlProgram.h"

#include "engine/platform/Resources.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

std::string LoadSource(std::string_view file) {
    const auto source = Resources::LoadText(fmt::format("Shaders/{}", file));
    if (!source) throw std::runtime_error(fmt::format("The shader {} is missing from the game's assets", file));
    return source->text;
}

std::string FirstLogLine(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    // The log is cut to fit and ends in a zero, and one without a line break is taken whole.
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

// Returns the compiler's complaint, if it has one.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string complaint = FirstLogLine(shader, glGetShaderInfoLog);
    // Only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return complaint;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    std::string complaints = AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    complaints += AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // A shader that did not compile makes the link fail, so the link status covers all three
    // steps.
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    complaints += FirstLogLine(program, glGetProgramInfoLog);
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(program);
    throw std::runtime_error("The graphics driver refuses a shader: " + complaints);
}

GLint GlProgram::Locate(const char* name) {
    auto known = locations.find(std::string_view(name));
    // A uniform that the program does not use is remembered as -1, which OpenGL ignores when it is
    // set.
    if (known == locations.end()) known = locations.emplace(name, glGetUniformLocation(program, name)).first;
    return known->second;
}

GlShader::GlShader(std::string_view vertexFile, std::string_view fragmentFile)
    : vertexSource(LoadSource(vertexFile)), fragmentSource(LoadSource(fragmentFile)) {}

GlProgram& GlShader::Use(std::initializer_list<Switch> switches) {
    unsigned key = 0;
    // One bit per switch: on, off, on gives 1, 2, then 5. Names are not part of the key, so a
    // shader must be given the same switches in the same order each time.
    for (const Switch& option : switches) key = key * 2 + option.on;

    auto variant = variants.find(key);
    if (variant == variants.end()) {
        std::string header = "#version 300 es\nprecision highp float;\n";
        for (const Switch& option : switches)
            if (option.on) header += fmt::format("#define {}\n", option.name);
        // Makes the compiler count lines from the start of the file, not of this header.
        header += "#line 1\n";
        variant = variants.try_emplace(key, header + vertexSource, header + fragmentSource).first;
    }
    variant->second.Use();
    return variant->second;
}

}  // namespace Engine
