#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/scene/world.h"

namespace brinko {

/// Which word experiences stand for each letter. That depends on the language: a house is shown
/// for C in Spanish and for H in English.
class LetterExperiences final : public Service {
 public:
  using Slugs = std::vector<std::string>;

  LetterExperiences();
  static LetterExperiences& Instance() { return World::Get<LetterExperiences>(); }

  /// Changes to the table of the app's language, if that is Spanish or one of the account's two.
  static void SetDictionariesExperiences();

  /// Letters are capitals. One without experiences gives an empty list or slug.
  static const Slugs& GetExperiencesEnabledForLetter(std::string_view letter);
  static std::string GetOneExperiencesEnabledForLetter(std::string_view letter);
  static std::string GetFirstExperiencesEnabledForLetter(std::string_view letter);
  /// In the order of the alphabet.
  static Slugs GetAllSlugsExperiences();
  static Slugs GetSlugsExperiencesForPT();

  /// The experience whose surroundings this one is shown in: another's, or its own.
  static std::string GetEnvironment(std::string_view slug);
  /// The target of a picture book's code, in either case; empty for an unknown code.
  static std::string GetNameTrackableBySlugYUVO(std::string_view code);

 private:
  LANGUAGE table;
};

}  // namespace brinko
