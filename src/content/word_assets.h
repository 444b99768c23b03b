#pragma once

#include <string>
#include <string_view>

#include "content/need.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object_template.h"

namespace brinko {

class VFS;

/// The templates and pictures of words, letters and numbers.
namespace WordAssets {

/// Under "Prefabs/", and under "Prefabs/Letters Numbers/".
Asset<ObjectTemplate> GetPrefab(std::string_view name, Need need = Need::Required);
Asset<ObjectTemplate> GetLetterPrefab(std::string_view name, Need need = Need::Required);

Asset<ObjectTemplate> GetExperiencePrefab(std::string_view word, Need need = Need::Required);
Asset<ObjectTemplate> GetExperienceEnvironment(std::string_view name, Need need = Need::Required);
Asset<Sprite> GetExperienceCardSprite(std::string_view name, Need need = Need::Required);
Asset<Texture> GetExperienceCardTexture(std::string_view name, Need need = Need::Required);
/// One of a word's cards; a negative number takes one at random.
Asset<Sprite> GetExperienceCard(std::string_view word, const VFS& vfs, int cardNum = -1,
                                Need need = Need::Required);
/// The card of a word that begins with the capital letter: that word, or else one at random.
Asset<Texture> GetLetterTexture(std::string_view letter, std::string_view word = "");

/// With the country's suffix, where that country writes the letter its own way.
std::string GetLetterImageName(std::string_view name);
/// These take the most specific variant: for the country and product, the country, the language.
Asset<Texture> GetLetterImageVariant(std::string_view name, std::string_view folder = "",
                                     Need need = Need::Required);
Asset<Sprite> GetLetterImageVariantSprite(std::string_view name, std::string_view folder = "",
                                          Need need = Need::Required);
Asset<TextAsset> GetLetterPatternVariant(std::string_view path, Need need = Need::Required);

/// The card of a number or shape, and of a sign.
Asset<Texture> GetNumberTexture(std::string_view name, Need need = Need::Required);
Asset<Sprite> GetNumberSprite(std::string_view name, Need need = Need::Required);
Asset<Sprite> GetSymbolSprite(std::string_view name, Need need = Need::Required);
/// The blank card in one of `Palette::cubeColors`.
Asset<Texture> GetColorNumberTexture(int paletteIndex);
std::vector<Asset<Texture>> GetListColorTextureNumbers();
/// The blank card in a number's colour; absent for a number that no cube shows.
Asset<Texture> GetNumberTextureColor(int number);

Asset<Sprite> GetIconIntelligenceBySlug(std::string_view key);

/// The built-in "<root>/Cube <k>/<path>" of the first cube that has one, or absent.
template <class T>
Asset<T> FindInCubes(std::string_view root, std::string_view path) {
  constexpr int kCubes = 9;
  for (int cube = 1; cube <= kCubes; ++cube) {
    if (Asset<T> asset = Resources::Load<T>(fmt::format("{}/Cube {}/{}", root, cube, path)))
      return asset;
  }
  return nullptr;
}

}  // namespace WordAssets
}  // namespace brinko
