#pragma once

#include <string>

namespace rr {

// A linked GLSL ES 3.00 program; owns the GL object. Needs a current GL context.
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

  private:
    unsigned program_ = 0;
};

}  // namespace rr
