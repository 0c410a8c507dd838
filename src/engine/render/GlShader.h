#pragma once

#include <string>

namespace rr {

// A linked GLSL ES 3.00 program, and on demand its counting twin: the same vertex shader with
// a fragment shader that writes plain white, for a frame that counts the fragments it shades.
// Owns the GL objects. Needs a current GL context.
class GlShader {
  public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; on failure returns the compiler's log headed by name, else empty.
    std::string Build(const std::string& name, const char* vertexSource,
                      const char* fragmentSource);
    unsigned Program() const { return program_; }
    // -1 when the program has no such uniform.
    int Uniform(const char* name) const;
    void Use() const;

    // Builds the counting twin once; empty on success (or when built already), else the log.
    std::string BuildCounting();
    // 0 until BuildCounting succeeded.
    unsigned CountingProgram() const { return countingProgram_; }
    // -1 when the twin has no such uniform (those of the fragment shader).
    int CountingUniform(const char* name) const;

  private:
    unsigned program_ = 0;
    unsigned countingProgram_ = 0;
    std::string name_;
    std::string vertexSource_;
};

}  // namespace rr
