/*
 * Turns the names of words, letters and numbers into asset paths and loads them. Word objects and
 * their cards go through `LoadContent`, which asks the activity's bundles first; prefabs, number
 * cards and symbols are read only from the built-in resources. Letter pictures and patterns
 * instead walk the list from `Variants` and take the first file that exists. Most lookups end in
 * `Checked`, so `need` decides whether absence is logged.
 */
#include "content/word_assets.h"

#include "content/ab_manager.h"
#include "content/content_lookup.h"
#include "content/vfs.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/intelligence_facts.h"
#include "core/language.h"
#include "core/letter_experiences.h"
#include "core/palette.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/model/model.h"
#include "platform/render/ahead.h"

namespace brinko::WordAssets {
namespace {

constexpr char kNumberCards[] = "Images/Challenges/Cards/Numbers/";
constexpr char kSymbolCards[] = "Images/Challenges/Cards/Symbols/";

// Joins without a separator: a folder must bring its own "/". The same function appends suffixes
// to names.
std::string In(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}", folder, name);
}

struct Variant {
  /// Of a built-in picture.
  std::string subfolder;
  // Ends the file name, in bundles and built-in resources alike.
  std::string suffix;
};

/// The most specific first.
std::vector<Variant> Variants() {
  // For the country "CO" outside TQ mode the suffixes are "_brinko_co", "_co", the language's and
  // none. Without a country only the last two remain.
  std::vector<Variant> variants;
  if (Country::HaveCountry()) {
    const std::string country = AsciiLower(Country::Code());
    variants.push_back({country + "/", (AppModes::IsTqMode() ? "_tq_" : "_brinko_") + country});
    variants.push_back({country + "/", "_" + country});
  }
  variants.push_back({"", "_" + Language::LowerCode()});
  // The plain name, with neither subfolder nor suffix, must stay last, or it would hide the
  // variants after it.
  variants.emplace_back();
  return variants;
}

}  // namespace

Asset<ObjectTemplate> GetPrefab(std::string_view name, Need need) {
  return LoadBuiltIn<ObjectTemplate>(In("Prefabs/", name), need);
}

Asset<ObjectTemplate> GetLetterPrefab(std::string_view name, Need need) {
  // A board that shows a letter shows others in its later rounds: from the first, all of them are
  // made on a worker, so that no round decodes one as it deals.
  if (Ahead::ForBoardsNow())
    Model::DecodeAlsoAhead(Resources::FindUnder("Prefabs/Letters Numbers"));
  return GetPrefab(In("Letters Numbers/", name), need);
}

Asset<ObjectTemplate> GetExperiencePrefab(std::string_view word, Need need) {
  // For "cat" the bundles are asked for "Objects/cat" and the built-in resources for
  // "AssetBundle/Objects/cat".
  return LoadContent<ObjectTemplate>(In("Objects/", word), need);
}

Asset<ObjectTemplate> GetExperienceEnvironment(std::string_view name, Need need) {
  return LoadContent<ObjectTemplate>(In("Objects Environments/", name), need);
}

Asset<Sprite> GetExperienceCardSprite(std::string_view name, Need need) {
  return LoadContent<Sprite>(In("Objects Cards/", name), need);
}

Asset<Texture> GetExperienceCardTexture(std::string_view name, Need need) {
  return LoadContent<Texture>(In("Objects Cards/", name), need);
}

Asset<Sprite> GetExperienceCard(std::string_view word, const VFS& vfs, int cardNum, Need need) {
  const bool atRandom = cardNum < 0;
  // Only a random draw strips "_pelota"; a card asked for by number keeps the word as given.
  const std::string id = atRandom ? ReplaceAll(word, "_pelota", "") : std::string(word);
  std::string name;
  // The range shrinks with each miss: 1 to 3, then 1 to 2, then 1 alone. A word with a single
  // card, numbered 1, is thus found by the third try at the latest. A given number is tried once.
  for (int cards = atRandom ? 3 : 1; cards > 0; --cards) {
    name = fmt::format("{}_{}", id, atRandom ? Random::Range(1, cards + 1) : cardNum);
    // `Get` warns of each miss, and returns the default sprite if `vfs` has one, which ends the
    // tries at once.
    if (Asset<Sprite> card = vfs.Get<Sprite>(name)) return card;
  }
  // Names only the last card tried.
  if (need == Need::Required) vfs.ReportMissing(name);
  return nullptr;
}

Asset<Texture> GetLetterTexture(std::string_view letter, std::string_view word) {
  // Without a word, one is picked from the experiences enabled for the letter. Either way it is
  // the word's card number 1 that is loaded.
  const std::string slug = word.empty()
                               ? LetterExperiences::GetOneExperiencesEnabledForLetter(letter)
                               : std::string(word);
  return LoadContent<Texture>("Cards/Letters/" + slug + "_1");
}

std::string GetLetterImageName(std::string_view name) {
  // In "co", "a" becomes "a_co" while "b" stays "b".
  const bool varies =
      EqualsIgnoringAsciiCase(Country::Code(), "co") && (name == "a" || name == "f");
  return In(name, varies ? "_co" : "");
}

Asset<Texture> GetLetterImageVariant(std::string_view name, std::string_view folder, Need need) {
  for (const Variant& variant : Variants()) {
    const std::string file = In(name, variant.suffix);
    // Bundles are asked for the bare file name, and the built-in resources for folder and
    // subfolder too: "a_co", then "co/a_co" under `folder`. Both are tried before the next
    // variant, so a specific built-in picture beats a more general one in a bundle.
    Asset<Texture> texture = ABManager::Instance().GetAsset<Texture>(file);
    if (!texture) texture = Resources::Load<Texture>(In(folder, variant.subfolder + file));
    if (texture) return texture;
  }
  // Nothing was found, so this only logs, under the plain name without a suffix, and returns an
  // absent texture.
  return Checked<Texture>(nullptr, In(folder, name), need);
}

Asset<Sprite> GetLetterImageVariantSprite(std::string_view name, std::string_view folder,
                                          Need need) {
  const Asset<Texture> texture = GetLetterImageVariant(name, folder, need);
  // An absent texture has already been logged by the call above if it was required. Otherwise a
  // sprite is made around it on each call.
  return texture ? MakeAsset<Sprite>(texture) : nullptr;
}

Asset<TextAsset> GetLetterPatternVariant(std::string_view path, Need need) {
  for (const Variant& variant : Variants()) {
    // Patterns use only the suffix, not the subfolder, and are not looked for in bundles.
    if (Asset<TextAsset> pattern = Resources::Load<TextAsset>(In(path, variant.suffix)))
      return pattern;
  }
  return Checked<TextAsset>(nullptr, path, need);
}

Asset<Texture> GetNumberTexture(std::string_view name, Need need) {
  return LoadBuiltIn<Texture>(In(kNumberCards, name), need);
}
Asset<Sprite> GetNumberSprite(std::string_view name, Need need) {
  return LoadBuiltIn<Sprite>(In(kNumberCards, name), need);
}
Asset<Sprite> GetSymbolSprite(std::string_view name, Need need) {
  return LoadBuiltIn<Sprite>(In(kSymbolCards, name), need);
}

Asset<Texture> GetColorNumberTexture(int paletteIndex) {
  // Every index other than 0 and 1 gives the red card, negative ones included.
  return GetNumberTexture(paletteIndex == 0   ? "green_number"
                          : paletteIndex == 1 ? "yellow_number"
                                              : "red_number");
}

std::vector<Asset<Texture>> GetListColorTextureNumbers() {
  // The position in the list is the palette index.
  return {GetColorNumberTexture(0), GetColorNumberTexture(1), GetColorNumberTexture(2)};
}

Asset<Texture> GetNumberTextureColor(int number) {
  // Asked first because `GetColorNumberTexture` rejects no index: an unknown one would come out
  // red.
  if (Palette::IsNumberInCube(number))
    return GetColorNumberTexture(Palette::GetColorNumber(number));
  LogError("No cube shows the number {}", number);
  return nullptr;
}

Asset<Sprite> GetIconIntelligenceBySlug(std::string_view key) {
  return LoadBuiltIn<Sprite>(IntelligenceFacts::GetIconPathIntelligence(key));
}

}  // namespace brinko::WordAssets
