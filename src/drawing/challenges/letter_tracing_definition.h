#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/formats/letter_paths.h"
#include "platform/storage/json_record.h"

namespace brinko {

/// The writing style of a tracing game. Only `CURSIVE` and `SCRIPT` change the letters' paths and
/// pictures; every other value means print letters, and `SHAPE` means shapes where shapes are
/// traced.
enum class LetterTracingType { _ = 0, NORMAL = 1, CURSIVE = 2, SCRIPT = 3, SHAPE = 4 };

/// What one letter tracing activity offers in one language: its style, its letters ("nn" for ñ,
/// "NN" for Ñ) and the achievement card it records on.
struct LetterTracingGenericDefinition {
  LetterTracingType type = LetterTracingType::_;
  bool cursive = false;
  std::vector<std::string> letters;
  std::string achievementCard;
  /// Each letter has a card of its own: the prefix followed by the letter in upper case.
  bool achievementCardIsPrefix = true;
  /// The instructions come from the companion of the partner workbooks.
  bool queluCompanion = false;

  /// The card that a letter records on.
  std::string CardOf(std::string_view letter) const;

  /// The built-in "Challenges/Definitions/<LANG>/<slug>", or absent.
  static std::optional<LetterTracingGenericDefinition> Load(std::string_view language,
                                                            std::string_view slug);

  void Fields(JsonFields& field) {
    field("type", type);
    field("cursive", cursive);
    field("letters", letters);
    field("achievementCard", achievementCard);
    field("achievementCardIsPrefix", achievementCardIsPrefix);
    field("queluCompanion", queluCompanion);
  }
};

/// Which cursive letters the app shows: those of its own product, of the partner workbooks, or
/// neither.
LetterPaths::CursiveEdition CursiveEditionOfApp();
/// The folder and the name of the letter's picture.
std::pair<std::string, std::string> LetterPicture(LetterTracingType type, std::string_view letter);

}  // namespace brinko
