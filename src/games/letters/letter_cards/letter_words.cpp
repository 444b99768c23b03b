/*
 * Holds the rules of the letter game that need no scene: which words are played, how they are
 * filed by letter, when the repetition mode starts and ends, and which letter comes next.
 * FileByLetter groups words by what JudgedLetter returns, and that lower-case, accent-free letter
 * is the key used for comparisons from then on. AdaptiveController only counts answers and names a
 * Step; LetterOrder has to be told separately, through EnterRepetition and LeaveRepetition, for
 * the two to stay in line.
 */
#include "games/letters/letter_cards/letter_words.h"

#include <algorithm>
#include <string_view>

#include "core/glyphs.h"
#include "platform/base/random.h"

namespace brinko::letter_cards {
namespace {

struct WordRow {
  std::string_view id;
  bool en, es, pt;
};

// Each word is in the languages whose name for it begins with a letter that the list needs.
// Portuguese says golfinho and casa, so its D and H come from dinossauro and hipopótamo.
constexpr WordRow kWords[] = {
    {"airplane", false, true, true},  {"ball", true, true, true},
    {"camel", true, true, false},     {"cat", true, true, false},
    {"colour", true, true, true},     {"crocodile", true, true, true},
    {"dog", true, true, false},       {"dolphin", true, true, true},
    {"elephant", true, true, true},   {"flower", true, true, true},
    {"guitar", true, true, true},     {"hippopotamus", true, true, true},
    {"home", false, false, true},     {"house", true, true, false},
    {"island", false, true, true},    {"jaguar", true, true, true},
    {"karate", true, true, true},     {"lion", true, true, false},
    {"lizard", true, true, true},     {"magic", true, true, true},
    {"nest", true, true, true},       {"nnandu", false, true, true},
    {"organ", false, true, true},     {"planet", true, true, true},
    {"quixote", true, true, true},    {"robot", true, true, true},
    {"sun", true, true, true},        {"turtle", true, true, true},
    {"unicorn", false, true, true},   {"volcano", true, true, true},
    {"windsurf", true, true, true},   {"xylophone", true, true, true},
    {"yeti", true, true, true},       {"zeppelin", true, true, true},
    {"apple", true, true, false},     {"igloo", true, true, false},
    {"ostrich", true, true, false},   {"umbrella", true, true, false},
    {"dinosaur", false, false, true},
};

// The workbook uses this one list for every language, so WordIds does not consult kWords for it.
constexpr std::string_view kWorkbookWords[] = {"guitar",  "turtle", "planet", "elephant",
                                               "quixote", "karate", "yeti",   "xylophone",
                                               "unicorn", "nest",   "nnandu"};

/// Two cats, and two big running birds.
constexpr std::pair<std::string_view, std::string_view> kLookAlike[] = {{"cat", "jaguar"},
                                                                        {"nnandu", "ostrich"}};

}  // namespace

// The pairs are listed once and matched both ways round, so ("jaguar", "cat") is found as well as
// ("cat", "jaguar").
bool LookAlike(std::string_view a, std::string_view b) {
  return std::ranges::any_of(kLookAlike, [&](const auto& pair) {
    return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
  });
}

std::vector<std::string> WordIds(LANGUAGE language, bool workbook) {
  std::vector<std::string> ids;
  if (workbook) {
    ids.assign(std::begin(kWorkbookWords), std::end(kWorkbookWords));
    return ids;
  }
  for (const WordRow& row : kWords) {
    // A language other than these three gets an empty list.
    const bool in = language == LANGUAGE::EN   ? row.en
                    : language == LANGUAGE::ES ? row.es
                    : language == LANGUAGE::PT ? row.pt
                                               : false;
    if (in) ids.emplace_back(row.id);
  }
  return ids;
}

Text JudgedLetter(const Text& name, bool workbook) {
  // An empty name gives an empty letter, which FileByLetter takes as the sign to skip the word.
  if (name.IsEmpty()) return {};
  return Glyphs::ReviewLetterAcent(workbook ? name.Last() : name.First());
}

std::vector<LetterWords> FileByLetter(const std::vector<CardWord>& words, bool workbook) {
  std::vector<LetterWords> filed;
  for (const CardWord& word : words) {
    const Text letter = JudgedLetter(word.name, workbook);
    if (letter.IsEmpty()) continue;
    const auto record = std::ranges::find(filed, letter, &LetterWords::letter);
    if (record == filed.end()) {
      filed.push_back({letter, {word}});
    } else if (std::ranges::find(record->words, word.id, &CardWord::id) == record->words.end()) {
      record->words.push_back(word);
    }
  }
  return filed;
}

AdaptiveController& AdaptiveController::Instance() {
  // One instance serves the whole process, which is how the mode can carry over from one game to
  // the next.
  static AdaptiveController instance;
  return instance;
}

void AdaptiveController::InitializeParameters() {
  *this = {};
}

// With MAA at 2, a first miss lowers RA to 1 and gives hints, and a second lowers it to 0 and
// starts the mode. A right answer in between puts RA back to 2. Inside the mode a miss leaves
// SR_CA as it is, so the two right answers needed to leave need not be in a row.
AdaptiveController::Step AdaptiveController::Answer(bool right) {
  if (!SR_MODE) {
    if (right) {
      RA = MAA;
      return Step::HideHints;
    }
    if (--RA > 0) return Step::GiveHints;
    SR_MODE = true;
    SR_CA = 0;
    return Step::EnterRepetition;
  }
  if (!right) return Step::GiveHints;
  if (++SR_CA < SR_NCA) return Step::HideHints;
  SR_MODE = false;
  RA = MAA;
  return Step::LeaveRepetition;
}

void LetterOrder::Begin(std::vector<Text> all) {
  letters = std::move(all);
  Random::Shuffle(letters);
  next = 0;
  repeated.clear();
  nextRepeated = 0;
  missed = {};
  returning = false;
}

Text LetterOrder::Next(bool repetition) {
  if (letters.empty()) return {};
  if (repetition) {
    // A mode left on by an earlier game has no order of its own yet.
    if (repeated.empty()) EnterRepetition(missed);
    // Skips the missed letter, going round the list by the remainder. Count() fits here because
    // repeated is a copy of letters. The tries are bounded so that a game whose only letter is the
    // missed one ends the loop and returns it.
    for (int tried = 0; tried < Count(); ++tried) {
      const Text& letter = repeated[nextRepeated++ % Count()];
      if (letter != missed) return letter;
    }
    return missed;
  }
  // The flag is used up by this one call, and next does not move, so the returning letter is asked
  // in addition to the current pass. A mode carried over from an earlier game may have no missed
  // letter, and then the normal order simply goes on.
  if (std::exchange(returning, false) && !missed.IsEmpty()) return missed;
  // Each pass asks every letter once: with five vowels, the sixth draw shuffles again and starts
  // over.
  if (next >= Count()) {
    Random::Shuffle(letters);
    next = 0;
  }
  return letters[next++];
}

void LetterOrder::EnterRepetition(const Text& letter) {
  // Next may pass the member itself, which makes this a harmless self-assignment.
  missed = letter;
  repeated = letters;
  Random::Shuffle(repeated);
  nextRepeated = 0;
  returning = false;
}

void LetterOrder::LeaveRepetition() {
  // An empty list tells Next that no repetition order exists. The missed letter is kept, because
  // Next still has to return it.
  repeated.clear();
  returning = true;
}

}  // namespace brinko::letter_cards
