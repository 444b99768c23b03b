/*
 * Makes materials in code or from an asset, and gives access to their properties by name. A few
 * names stand for plain fields: `ColorField` and `kMainTexture` pick these out in the colour and
 * texture accessors, so that a field and its name cannot disagree there. Other names go to one map
 * that holds values of several types, which the getters read through `Read`.
 */
#include "platform/render/material.h"

#include "platform/assets/asset_entry.h"
#include "platform/storage/json.h"

namespace brinko {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

// Null means that the name has no field of its own and belongs in the map.
Color Material::* ColorField(std::string_view property) {
  if (property == "_Color" || property == "_TintColor") return &Material::color;
  return property == "_EmissionColor" ? &Material::emission : nullptr;
}

template <class T>
T Read(const Material& material, std::string_view property) {
  const auto found = material.Properties().find(property);
  if (found == material.Properties().end()) return T{};
  // A value stored as another type counts as not set: after `SetFloat`, `GetVector` of the same
  // name does not convert the number.
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : T{};
}

}  // namespace

Asset<Material> Material::Lit(Color color, Asset<Texture> texture) {
  auto material = MakeAsset<Material>();
  material->color = color;
  material->texture = std::move(texture);
  return material;
}

Asset<Material> Material::Unlit(Color color, Asset<Texture> texture, BlendMode blend) {
  auto material = Lit(color, std::move(texture));
  material->lit = false;
  material->blend = blend;
  return material;
}

Asset<Material> Material::Decode(const AssetEntry& entry) {
  const auto json = entry.Kind() == AssetKind::Material ? Json::Parse(entry.Read()) : std::nullopt;
  // An entry of another kind and JSON that does not parse both end here with no material; a
  // missing or unreadable colour only falls back to white.
  if (!json) return nullptr;
  const Color paint = Color::Parse((*json)["color"].AsString()).value_or(kWhite);
  const Asset<Material> material = Lit(paint, LoadFirst<Texture>(entry.Siblings(entry.Key())));
  material->name = entry.Name();
  material->lit = (*json)["lit"].AsBool(true);
  material->doubleSided = (*json)["doubleSided"].AsBool();
  if ((*json)["fade"].AsBool()) material->blend = BlendMode::Fade;
  return material;
}

int Material::Queue() const {
  // Zero is a queue like any other; any negative number leaves it to the blend mode. With -1,
  // `Cutout` gives 2450, while `Fade`, `Transparent` and `Additive` share 3000.
  if (renderQueue >= 0) return renderQueue;
  if (blend == BlendMode::Opaque) return kOpaqueQueue;
  return blend == BlendMode::Cutout ? kCutoutQueue : kTransparentQueue;
}

void Material::SetFloat(std::string_view property, float value) {
  properties[std::string(property)] = value;
}

void Material::SetColor(std::string_view property, Color value) {
  if (const auto field = ColorField(property)) {
    this->*field = value;
  } else {
    // `Property` has no colour type, so a colour is kept as a vector, and `GetVector` reads the
    // same four numbers that `GetColor` turns back into a colour.
    SetVector(property, {value.r, value.g, value.b, value.a});
  }
}

void Material::SetVector(std::string_view property, Vec4 value) {
  properties[std::string(property)] = value;
}

void Material::SetMatrix(std::string_view property, const Mat4& value) {
  properties[std::string(property)] = value;
}

void Material::SetTexture(std::string_view property, Asset<Texture> value) {
  if (property == kMainTexture) {
    texture = std::move(value);
  } else {
    properties[std::string(property)] = std::move(value);
  }
}

float Material::GetFloat(std::string_view property) const {
  return Read<float>(*this, property);
}

Color Material::GetColor(std::string_view property) const {
  if (const auto field = ColorField(property)) return this->*field;
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const {
  return Read<Vec4>(*this, property);
}

Mat4 Material::GetMatrix(std::string_view property) const {
  return Read<Mat4>(*this, property);
}

Asset<Texture> Material::GetTexture(std::string_view property) const {
  return property == kMainTexture ? texture : Read<Asset<Texture>>(*this, property);
}

}  // namespace brinko
