/*
 * Compiles and links GLSL programs and hands failures back as text instead of throwing. Build
 * makes the drawing program and keeps its name and vertex source, from which BuildCounting can
 * later link the twin; both go through Link, which compiles the two stages with Compile.
 */
#include "engine/render/GlShader.h"

#include <GLES3/gl3.h>

#include <vector>

namespace rr {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so that an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the object is deleted.
        error = ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Every fragment adds the blend colour to the counting framebuffer (see GlState).
constexpr const char* kCountingFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

GLuint Link(const std::string& name, const char* vertexSource, const char* fragmentSource,
            std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0) {
        error = name + " vertex shader: " + error;
        return 0;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + error;
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so both live on until the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        error = name + " link: " + log.data();
        return 0;
    }
    return program;
}

}  // namespace

// The checks let a shader that was never built be destroyed without any GL call.
GlShader::~GlShader() {
    if (program_ != 0)
        glDeleteProgram(program_);
    if (countingProgram_ != 0)
        glDeleteProgram(countingProgram_);
}

std::string GlShader::Build(const std::string& name, const char* vertexSource,
                            const char* fragmentSource) {
    std::string error;
    const GLuint program = Link(name, vertexSource, fragmentSource, error);
    if (program == 0)
        return error;
    // The old programs go only once the new one has linked, so a failed Build leaves the shader
    // usable as it was. The twin goes too, since it was linked from the old vertex source. Uniform
    // locations read earlier belong to the deleted programs and must be asked for again.
    if (program_ != 0)
        glDeleteProgram(program_);
    if (countingProgram_ != 0)
        glDeleteProgram(countingProgram_);
    program_ = program;
    countingProgram_ = 0;
    name_ = name;
    vertexSource_ = vertexSource;
    return {};
}

std::string GlShader::BuildCounting() {
    if (countingProgram_ != 0 || program_ == 0)
        return {};
    std::string error;
    // Link gives 0 on failure, so a later call tries again.
    countingProgram_ = Link(name_ + " (counting)", vertexSource_.c_str(), kCountingFragment, error);
    return error;
}

int GlShader::CountingUniform(const char* name) const {
    // Each program numbers its own uniforms, so a location from Uniform must not be used with the
    // twin.
    return countingProgram_ != 0 ? glGetUniformLocation(countingProgram_, name) : -1;
}

int GlShader::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void GlShader::Use() const {
    glUseProgram(program_);
}

}  // namespace rr
