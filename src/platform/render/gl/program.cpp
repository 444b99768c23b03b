/*
 * Builds a GL program from shader text and sets its uniforms by name. The constructor compiles and
 * links, then asks GL once for the active uniforms and keeps their locations in a map that the
 * setters search. Those setters act on whichever program is current, so `Use` must come before
 * them.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::gl {
namespace {

// A failed compile is only logged here: the shader is attached all the same, linking then fails,
// and the constructor deals with that.
void Attach(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    LogError("A shader does not compile: {}", message.data());
  }
  glAttachShader(program, shader);
  // GL only flags an attached shader for deletion, so the program keeps it.
  glDeleteShader(shader);
}

// Matches plain text: in "uniform float a, b;" it finds " a," and " b;". The leading space keeps
// "tint" from matching inside "undertint;".
bool Declares(std::string_view surface, const std::string& uniform) {
  return std::ranges::any_of(std::string_view(";,"), [&](char end) {
    return surface.find(" " + uniform + end) != std::string_view::npos;
  });
}

}  // namespace

Program::Program(const ShaderSource& source, std::initializer_list<ShaderOption> options,
                 std::string_view surface)
    : handle(Handle::Kind::Program) {
  // GLSL wants `#version` ahead of everything else, and the options come before the shared text so
  // that its `#if`s see them.
  std::string head = fmt::format("#version 300 es\nprecision highp float;\n#define SURFACE {:d}\n",
                                 !surface.empty());
  for (const auto& [name, value] : options)
    head += fmt::format("#define {} {}\n", name, value);
  head += source.shared;
  Attach(handle.Id(), GL_VERTEX_SHADER, fmt::format("{}{}", head, source.vertex));
  Attach(handle.Id(), GL_FRAGMENT_SHADER, fmt::format("{}{}{}", head, source.fragment, surface));
  glLinkProgram(handle.Id());
  GLint linked = 0;
  glGetProgramiv(handle.Id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    LogError("A shader program does not link");
    handle = {};
    return;
  }

  GLint count = 0;
  glGetProgramiv(handle.Id(), GL_ACTIVE_UNIFORMS, &count);
  for (int index = 0; index < count; ++index) {
    std::array<char, 128> text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(handle.Id(), index, text.size(), nullptr, &size, &type, text.data());
    const std::string_view fullName = text.data();
    // GL reports an array as "values[0]", which is kept as "values"; a name without a bracket
    // stays whole.
    const std::string name(fullName.substr(0, fullName.find('[')));
    uniforms[name] = {glGetUniformLocation(handle.Id(), text.data()), type,
                      Declares(surface, name)};
  }
}

void Program::Use() const {
  glUseProgram(handle.Id());
}

int Program::Location(std::string_view name) const {
  const auto found = uniforms.find(name);
  // GL ignores a set at location -1, so setting a uniform that the program lacks does nothing.
  return found == uniforms.end() ? -1 : found->second.location;
}

void Program::Set(std::string_view name, float value) const {
  glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
  if (!values.empty()) glUniform4fv(Location(name), Count(values), &values[0].x);
}

void Program::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::SetUnit(std::string_view name, int unit) const {
  glUniform1i(Location(name), unit);
}

void Program::SetProperties(const Material& material) const {
  static const Texture blank(1, 1);
  int unit = kFirstPropertyUnit;
  for (const auto& [name, uniform] : uniforms) {
    // Uniforms that the surface text does not declare keep what the other setters gave them.
    if (!uniform.ofSurface) continue;
    if (uniform.type == GL_FLOAT) Set(name, material.GetFloat(name));
    if (uniform.type == GL_FLOAT_VEC4) Set(name, material.GetColor(name));
    if (uniform.type == GL_FLOAT_MAT4) Set(name, material.GetMatrix(name));
    if (uniform.type == GL_SAMPLER_2D) {
      const auto texture = material.GetTexture(name);
      // The map is sorted by name, so samplers "mask" and "noise" get units 2 and 3. A property
      // without a texture still takes a unit, with the blank one bound.
      TextureStore::Bind(texture ? *texture : blank, unit, Alpha::Straight);
      SetUnit(name, unit++);
    }
  }
}

}  // namespace brinko::gl
