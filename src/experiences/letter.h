#pragma once

#include <optional>
#include <string>

#include "content/experience.h"
#include "platform/base/text.h"
#include "platform/scene/object_template.h"

namespace brinko {

enum class WORD_FROM { TEXT_CHARACTERS, TEXT_WORD };
enum class TYPE_EXP { LETTER, NUMBER, SYMBOL };

/// The base of what the loader attaches to a target: which word it shows, and how its character
/// and surroundings are built. It sets its word in `Wake`.
class Letter : public Experience {
 public:
  /// Empty when no word could be chosen.
  std::string wordId;
  /// The word in the app's language.
  Text sub;
  /// What stands over the word: its initial, a number, or nothing.
  Text cha;
  WORD_FROM wordFrom = WORD_FROM::TEXT_CHARACTERS;
  /// Raises the 3D text, and multiplies its depth.
  std::optional<float> tPY;
  std::optional<float> tPZ;

  void SetWord(WORD_FROM from);
  /// Takes a word of the word book, with its initial.
  void SetNamedWord(std::string id, WORD_FROM from = WORD_FROM::TEXT_CHARACTERS);
  /// For a letter, the word must be one of those of `cha`; an empty id takes one at random, other
  /// than the last that anyone took.
  void SetExperience(const std::string& idExperience, TYPE_EXP type, WORD_FROM from);
  const std::vector<std::string>& GetExperiencesEnabledForLetter() const;
  /// After a change of language.
  void Translate();

  void IncrementYPosition(float y) { tPY = y; }
  void IncrementZPosition(float z) { tPZ = z; }

  /// Each gives a new root, or nothing. The template is the loaded one, and may be absent.
  virtual Ref<Object> GetCharacter(const Asset<ObjectTemplate>& /*model*/) { return {}; }
  virtual Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& /*model*/) { return {}; }
  /// Its whole scene now stands on the target.
  virtual void OnPlaced() {}

 private:
  std::string ChooseWord(const std::string& wanted) const;
};

}  // namespace brinko
