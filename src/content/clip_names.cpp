#include "content/clip_names.h"

#include "platform/base/strings.h"

namespace brinko::ClipNames {
namespace {

/// Lower case, with the marks that do not change the sound dropped and the others spelt out.
Text Plain(const Text& text) {
  return text.Trim().ToLower().Replace("ü", "uu").StripAccents().Replace("ñ", "nn");
}

struct TwoSounds {
  std::string_view letter;
  /// The variant that the letter alone stands for.
  std::string_view alone;
};

constexpr TwoSounds kTwoSounds[] = {{"c", "_2"}, {"g", "_1"}, {"r", "_1"}, {"y", "_1"}};

}  // namespace

Text Syllable(const Text& syllable, bool trilled) {
  const Text name = Plain(syllable);
  const bool singleR = name.StartsWith("r") && !name.StartsWith("rr");
  return trilled && singleR ? "r" + name : name;
}

Text LetterSound(const Text& letterOrVariant) {
  const Text name = Plain(letterOrVariant);
  const int underscore = name.IndexOf("_");
  const Text letter = underscore < 0 ? name : name.Substring(0, underscore);
  const Text variant = underscore < 0 ? Text() : name.Substring(underscore);
  const auto two = std::ranges::find(kTwoSounds, std::string_view(letter), &TwoSounds::letter);
  if (two == std::end(kTwoSounds)) return letter;
  if (variant == "_1" || variant == "_2") return letter + variant;
  return letter + (variant.IsEmpty() ? Text(two->alone) : Text("_2"));
}

}  // namespace brinko::ClipNames
