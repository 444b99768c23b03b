#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string_view>

#include "platform/render/gl/handle.h"
#include "platform/render/material.h"

namespace brinko::gl {

struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
  /// Goes before both.
  std::string_view shared;
};

/// A name for a shader's `#if`, and its value. A software renderer runs both sides of every branch,
/// so each combination is a program of its own.
struct ShaderOption {
  std::string_view name;
  int value;
};

class Program final {
 public:
  /// The texture units below this are the built-in shaders' own.
  static constexpr int kFirstPropertyUnit = 2;

  /// A source that does not compile logs an error, and the program then draws nothing.
  Program(const ShaderSource& source, std::initializer_list<ShaderOption> options,
          std::string_view surface);

  void Use() const;

  /// These set a uniform of the program in use, if it has one of that name.
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec4 value) const { Set(name, std::span(&value, 1)); }
  void Set(std::string_view name, Color value) const {
    Set(name, Vec4(value.r, value.g, value.b, value.a));
  }
  void Set(std::string_view name, std::span<const Vec4> values) const;
  void Set(std::string_view name, const Mat4& value) const;
  void SetUnit(std::string_view name, int unit) const;
  /// Feeds the uniforms of the material's `surface`.
  void SetProperties(const Material& material) const;

 private:
  struct Uniform {
    int location = -1;
    unsigned type = 0;
    bool ofSurface = false;
  };

  int Location(std::string_view name) const;

  Handle handle;
  std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace brinko::gl
