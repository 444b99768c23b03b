#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/render/texture.h"

namespace brinko {

class AssetEntry;

enum class BlendMode {
  Opaque,
  /// Opaque, with holes where alpha is below `Material::cutoff`.
  Cutout,
  /// Alpha fades everything.
  Fade,
  /// Alpha fades the paint but not its shine, like glass.
  Transparent,
  /// Adds light: glows and sparks.
  Additive,
};

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kCutoutQueue = 2450;
inline constexpr int kTransparentQueue = 3000;

/// How a surface looks. Its paint is `color` times `texture` times the vertex colour.
class Material final {
 public:
  using Property = std::variant<float, Vec4, Mat4, Asset<Texture>>;

  static Asset<Material> Lit(Color color = kWhite, Asset<Texture> texture = {});
  static Asset<Material> Unlit(Color color = kWhite, Asset<Texture> texture = {},
                               BlendMode blend = BlendMode::Opaque);

  /// From a ".material" entry: JSON with "color", "lit", "fade" and "doubleSided". Its texture is
  /// the picture at the same path.
  static Asset<Material> Decode(const AssetEntry& entry);

  /// `renderQueue`, or that of the blend mode.
  int Queue() const;

  /// Named properties reach the uniforms of `surface`. "_Color" and "_TintColor" are `color`,
  /// "_EmissionColor" is `emission` and "_MainTex" is `texture`. One that is not set reads as zero
  /// (a matrix as the identity).
  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, Color value);
  void SetVector(std::string_view property, Vec4 value);
  void SetMatrix(std::string_view property, const Mat4& value);
  void SetTexture(std::string_view property, Asset<Texture> value);
  float GetFloat(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  Vec4 GetVector(std::string_view property) const;
  Mat4 GetMatrix(std::string_view property) const;
  Asset<Texture> GetTexture(std::string_view property) const;
  const std::map<std::string, Property, std::less<>>& Properties() const { return properties; }

  std::string name;
  Color color = kWhite;
  /// Added after lighting; its alpha is ignored.
  Color emission = kBlack;
  Asset<Texture> texture;
  /// A texture that is shifted or scaled repeats, whatever its own `wrap`.
  Vec2 textureOffset{0};
  Vec2 textureScale{1};

  bool lit = true;
  /// From matt (0) to varnished (1).
  float gloss = 0.35f;
  BlendMode blend = BlendMode::Opaque;
  float cutoff = 0.5f;
  /// Lower queues draw first; -1 takes the blend mode's.
  int renderQueue = -1;
  bool doubleSided = false;
  /// Off draws over whatever was drawn before.
  bool depthTest = true;
  /// Draws no colour but hides what is drawn behind it later, as a real object does in AR.
  bool depthOnly = false;

  /// GLSL ES 3 for a special effect; it must be a constant, since it is not copied. It declares its
  /// uniforms (float, vec4, mat4, sampler2D) and `vec4 Surface(vec4 paint)`, which gives the colour
  /// before lighting, with straight alpha. It may read `uv`, and on a mesh `localPosition`.
  std::string_view surface;

 private:
  std::map<std::string, Property, std::less<>> properties;
};

}  // namespace brinko
