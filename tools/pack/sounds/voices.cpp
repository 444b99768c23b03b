/*
 * Looks up a character and a language in two fixed tables and joins them into one spoken line. The
 * character sets the variant, rate, pitch and range, and the language sets the base voice, so any
 * listed character can speak any listed language.
 */
#include "tools/pack/sounds/voices.h"

namespace brinko::pack {
namespace {

struct Language {
  std::string_view code;
  std::string_view voice;
};

constexpr Language kLanguages[] = {{"es", "es-419"}, {"en", "en-us"}, {"pt", "pt-br"}};

struct Character {
  std::string_view name;
  std::string_view variant;
  int wordsPerMinute;
  int pitch;
  int range;
};

constexpr Character kCharacters[] = {
    {"teacher", "f3", 125, 50, 60},     {"narrator", "f4", 130, 45, 65},
    {"companion", "f2", 138, 68, 75},   {"tovi", "f4", 140, 85, 80},
    {"quelu", "f3", 135, 72, 75},       {"lirra", "f5", 135, 65, 70},
    {"dobo", "m3", 135, 85, 80},        {"grum", "m1", 125, 40, 65},
    {"pumbi", "klatt4", 130, 75, 15},   {"girl", "f2", 138, 88, 70},
    {"boy", "m2", 138, 95, 70},         {"woman", "f2", 135, 45, 60},
    {"man", "m3", 135, 50, 60},         {"grandma", "grandma", 120, 50, 55},
    {"grandpa", "grandpa", 120, 50, 55}};

}  // namespace

SpokenLine Say(std::string_view character, std::string_view language, std::string_view text) {
  // An alias, resolved before the lookup because the table has no such name.
  if (character == "brinko") character = "companion";
  const auto* who = std::ranges::find(kCharacters, character, &Character::name);
  if (who == std::end(kCharacters))
    throw std::invalid_argument(fmt::format("there is no voice '{}'", character));
  const auto* tongue = std::ranges::find(kLanguages, language, &Language::code);
  if (tongue == std::end(kLanguages))
    throw std::invalid_argument(fmt::format("there is no language '{}'", language));
  // "teacher" in "es" becomes the voice "es-419+f3" at 125 words a minute. The text is copied, so
  // the line does not depend on the caller's view.
  return {.voice = fmt::format("{}+{}", tongue->voice, who->variant),
          .wordsPerMinute = who->wordsPerMinute,
          .pitch = who->pitch,
          .range = who->range,
          .text = std::string(text)};
}

}  // namespace brinko::pack
