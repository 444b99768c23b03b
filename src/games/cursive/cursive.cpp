/*
 * Registers the cursive tracing activity for capitals and for small letters, and the letter pair
 * activities listed in kPairs. RegisterCursiveGames is the way in. Both kinds build their cards
 * through LetterCards, which joins a prefix and a capital letter. The pair activities share one
 * scene, so each one's prepare step stores its slug to tell the scene which game is played.
 */
#include "games/cursive/cursive.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "games/cursive/cursive_letters.h"
#include "games/cursive/letter_pairs.h"
#include "platform/base/text.h"

namespace brinko {
namespace {

using cursive::Challenge_KIN_LIN_Cursive_Letters_Lower;
using cursive::Challenge_KIN_LIN_Cursive_Letters_Pair;

std::string Upper(std::string_view text) {
  return Text(text).ToUpper().Utf8();
}

/// One card for each letter, under its case's prefix. The card of ñ does not count in the whole.
std::vector<UniqueCardRow> LetterCards(std::string_view prefix,
                                       const std::vector<std::string>& letters, int questions) {
  std::vector<UniqueCardRow> cards;
  for (const std::string& letter : letters) {
    // The letter "a" under "UAC_RLCL" becomes "UAC_RLCLA". The ñ is written "nn", so its card ends
    // in "NN" and is the one marked as not considered.
    cards.push_back({.id = std::string(prefix) + Upper(letter),
                     .questions = questions,
                     .considered = letter != "nn"});
  }
  return cards;
}

void RegisterCursiveLetters(const std::string& slug, const std::string& scene,
                            cursive::CURSIVE_LETTER type) {
  // This one choice sets the card prefix, the picture folder, the general card and the category,
  // which have to agree on the case.
  const bool upper = type == cursive::CURSIVE_LETTER::UPPER;
  const std::string prefix = upper ? "UAC_RLCU" : "UAC_RLCL";
  Activities::Register({
      .slug = slug,
      .scene = scene,
      .build = [type](Scene& s) { cursive::BuildCursiveLettersScene(s, type); },
      .haveTutorial = true,
      .prepare =
          [slug] {
            // The lambda holds its own copy of the slug, as the parameter is only a reference. The
            // first name differs by case, the second is the same for both.
            ChallengeController::SetNameFiles("SE_" + slug + "_Step", "CE_KIN_LIN_Cursive_Letters");
          },
      // The grid of every letter of that case.
      .pictures = {upper ? "AssetBundle/Letters/CursiveTQ/Uppercase/"
                         : "AssetBundle/Letters/CursiveTQ/Lowercase/"},
      .cards = {.general = upper ? "CAC_RLCU" : "CAC_RLCL",
                .unique =
                    LetterCards(prefix, Challenge_KIN_LIN_Cursive_Letters_Lower::lettersES, 1)},
      .category = upper ? CATEGORY_ACTIVITY::UPPER : CATEGORY_ACTIVITY::LOWER,
  });
}

struct PairActivity {
  const char* slug;
  const char* general;
  /// The consonants' sets hold the Spanish alphabet's own letters (ñ, ll, ch), said by their
  /// Spanish sounds; the vowels and the workbook's four letters are every language's.
  bool spanishLetters = false;
};

// The first row has a special part: RegisterLetterPairs gives the scene's builder to that row
// alone.
constexpr PairActivity kPairs[] = {
    {"KIN_LIN_Cursive_Letters_Pair_Vocals", "CAC_RRLV"},
    {"KIN_LIN_Script_Letters_Pair_Vocals", "CAC_RSLV"},
    {"KIN_LIN_Cursive_Letters_Pair_Consonants", "CAC_RRLC", true},
    {"KIN_LIN_Script_Letters_Pair_Consonants", "CAC_RSLC", true},
    {"KIN_LIN_Cursive_Letters_Pair_Consonants_2", "CAC_RRLC2", true},
    {"KIN_LIN_Script_Letters_Pair_Consonants_2", "CAC_RSLC2", true},
    {"KIN_LIN_Cursive_Letters_Pair_DXQ3", "CAC_RLSPCU3"},
    {"KIN_LIN_Script_Letters_Pair_Consonants_DXQ3", "CAC_RSLC3N"},
};

void RegisterLetterPairs() {
  for (const PairActivity& pair : kPairs) {
    const std::string slug = pair.slug;
    // The result is dereferenced at once, so a slug added to kPairs must also be known to SetOf.
    const std::vector<std::string>& set = *Challenge_KIN_LIN_Cursive_Letters_Pair::SetOf(slug);
    // The workbook's own games keep no counts, and so take each card's last rate.
    const int questions = slug.ends_with("_DXQ3") ? 0 : 1;
    std::vector<UniqueCardRow> cards;
    // The capitals' cards come first and the small letters' after them, so a set of five letters
    // gives ten cards.
    for (const char* form : {"A", "a"}) {
      std::vector<UniqueCardRow> more = LetterCards(
          Challenge_KIN_LIN_Cursive_Letters_Pair::CardPrefix(slug, form), set, questions);
      cards.insert(cards.end(), more.begin(), more.end());
    }
    // The rows name the same scene, so the builder goes with the first and the others pass an
    // empty one. Comparing a std::string with the table's slug compares the text, not the pointer.
    Activities::Register({
        .slug = slug,
        .languages = pair.spanishLetters ? std::vector{LANGUAGE::ES}
                                         : std::vector{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT},
        .scene = "Challenge_KIN_LIN_Cursive_Letters_Pair",
        .build = slug == kPairs[0].slug ? Scenes::Builder(cursive::BuildLetterPairsScene)
                                        : Scenes::Builder(),
        .prepare = [slug] { Challenge_KIN_LIN_Cursive_Letters_Pair::activitySlug = slug; },
        .pictures = Challenge_KIN_LIN_Cursive_Letters_Pair::PicturesOf(slug),
        .cards = {.general = pair.general, .unique = std::move(cards)},
    });
  }
}

}  // namespace

void RegisterCursiveGames() {
  RegisterCursiveLetters("KIN_LIN_Cursive_Letters_Uppercase",
                         "Challenge_KIN_LIN_Cursive_Letters_Upper", cursive::CURSIVE_LETTER::UPPER);
  RegisterCursiveLetters("KIN_LIN_Cursive_Letters_Lowercase",
                         "Challenge_KIN_LIN_Cursive_Letters_Lower", cursive::CURSIVE_LETTER::LOWER);
  RegisterLetterPairs();
}

}  // namespace brinko
