#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "challenges/kit/turn_game.h"
#include "core/modes.h"
#include "platform/base/text.h"

namespace brinko::kit {

/// The frame of the games that teach Spanish reading, sounds and spelling. Their answers are worked
/// out from the Spanish names and syllables of words, so they play in Spanish whatever the app's
/// language, which comes back for the results after the last level, or when the game goes. The
/// turn loop is the turn game's.
///
/// `currentLevel` counts from 0 and is the game's own: the level bar's moves on only once its fill
/// has run, so no game reads that one. Rows count levels from 1, as `LevelNumber` does.
class WordGame : public TurnGame {
 public:
  /// For the entry's `prepare`: the activity opens in Spanish.
  static void PlayInSpanish();
  void OnDestroy() override;

  /// The Spanish name of a word, as the word book writes it: what is right is decided by it.
  static Text Name(std::string_view id);
  /// The row's level, from 1.
  int LevelNumber() const { return currentLevel + 1; }

 protected:
  Task CelebrateLevel(bool last) override;

  /// The picture of a word's card, "<id>_1".
  Asset<Sprite> WordPicture(std::string_view id) const;
  /// The success sound, the word's name, and a congratulation, one after another.
  float PlayRightWord(std::string_view id);
  /// The wrong sound, and the name of the word that was chosen.
  float PlayWrongWord(std::string_view id);

 private:
  static void GiveLanguageBack();

  /// The app's, while the activity plays in Spanish.
  static inline std::optional<LANGUAGE> languageBefore;
};

/// The key of a text or clip for the child's country: the "_latam" form outside Chile, where a
/// game has one.
std::string ForCountry(std::string_view key);

}  // namespace brinko::kit
