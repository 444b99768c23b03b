/*
 * Maps letters to experience slugs through a fixed table with separate lists for Spanish, English
 * and Portuguese. The `table` member picks the list; it is set from the app's language at
 * construction and later changes only through SetDictionariesExperiences, so it can differ from
 * the current language. The random, first and all-letters queries go through
 * GetExperiencesEnabledForLetter. Two further maps, independent of the language, give a slug's
 * environment and a code's target.
 */
#include "core/letter_experiences.h"

#include <map>

#include "core/data_controller.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "core/records/find_by.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace brinko {
namespace {

using Slugs = LetterExperiences::Slugs;
using Names = std::map<std::string_view, std::string_view>;

struct Row {
  // For a letter whose one slug serves the three languages: {"B", "ball"} puts "ball" in each
  // list.
  Row(std::string_view letter, const char* inAllLanguages)
      : Row(letter, {inAllLanguages}, {inAllLanguages}, {inAllLanguages}) {}
  Row(std::string_view letter, Slugs es, Slugs en, Slugs pt)
      : letter(letter), es(std::move(es)), en(std::move(en)), pt(std::move(pt)) {}

  std::string_view letter;
  Slugs es;
  Slugs en;
  Slugs pt;
};

// Built on the first call and kept until the program ends, so pointers and references into the
// rows stay valid for callers.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"A", "airplane"},
      {"B", "ball"},
      {"C",
       {"house", "colour", "camel", "crocodile"},
       {"colour", "camel", "crocodile"},
       {"colour", "home"}},
      {"D", {"dolphin"}, {"dolphin"}, {"dromedary"}},
      {"E", {"elephant", "star"}, {"elephant"}, {"elephant", "nnandu"}},
      {"F", "flower"},
      {"G", {"guitar_ar"}, {"guitar_ar"}, {"dolphin"}},
      {"H", {"hippopotamus"}, {"house", "hippopotamus"}, {"hippopotamus"}},
      {"I", {"island"}, {"igloo", "island"}, {"island"}},
      {"J", {"jaguar"}, {"jaguar"}, {"crocodile"}},
      {"K", "karate"},
      {"L", {"lizard_ar", "lion"}, {"lizard_ar", "lion"}, {"lizard_ar", "lion"}},
      {"M", "magic"},
      {"N", "nest"},
      {"Ñ", {"nnandu"}, {"nnandu"}, {}},
      {"O", {"organ"}, {"organ"}, {"jaguar", "organ"}},
      {"P", "planet"},
      {"Q", "quixote"},
      {"R", "robot"},
      {"S", "sun"},
      {"T", "turtle"},
      {"U", "unicorn"},
      {"V", {"volcano"}, {"volcano"}, {"guitar_ar", "volcano"}},
      {"W", "windsurf"},
      {"X", "xylophone"},
      {"Y", "yeti"},
      {"Z", "zeppelin"},
  };
  return rows;
}

// Returns its own string, so the result does not depend on how long the caller's key or fallback
// lives.
std::string LookUp(const Names& names, std::string_view key, std::string_view fallback) {
  const auto found = names.find(key);
  return std::string(found == names.end() ? fallback : found->second);
}

}  // namespace

LetterExperiences::LetterExperiences() : table(Language::Current()) {}

// Leaves the earlier table in place when the test fails. With account locales "en" and "es",
// changing the app to Portuguese keeps the old letters, while changing it to English takes the
// English ones.
void LetterExperiences::SetDictionariesExperiences() {
  const User& account = DataController::Account();
  const auto isCurrent = [](std::string_view locale) {
    // Code() is in capitals, so a locale stored as "es" still matches "ES".
    return EqualsIgnoringAsciiCase(locale, Language::Code());
  };
  LetterExperiences& self = Instance();
  if (isCurrent(account.locale) || isCurrent(account.locale2) || Language::Is(LANGUAGE::ES)) {
    self.table = Language::Current();
  }
}

const Slugs& LetterExperiences::GetExperiencesEnabledForLetter(std::string_view letter) {
  // Static because the method returns a reference, which must outlive the call.
  static const Slugs none;
  const Row* row = FindBy(Rows(), &Row::letter, letter);
  if (!row) return none;
  const LANGUAGE language = Instance().table;
  // Whatever is neither Spanish nor Portuguese reads the English list.
  return language == LANGUAGE::ES ? row->es : language == LANGUAGE::PT ? row->pt : row->en;
}

std::string LetterExperiences::GetOneExperiencesEnabledForLetter(std::string_view letter) {
  const Slugs& slugs = GetExperiencesEnabledForLetter(letter);
  // Picks anew on each call, so two calls for "C" in Spanish may differ. An empty list never
  // reaches Pick.
  if (!slugs.empty()) return Random::Pick(slugs);
  LogMissing(fmt::format("an experience for the letter {}", letter));
  return {};
}

std::string LetterExperiences::GetFirstExperiencesEnabledForLetter(std::string_view letter) {
  const Slugs& slugs = GetExperiencesEnabledForLetter(letter);
  return slugs.empty() ? "" : slugs.front();
}

Slugs LetterExperiences::GetAllSlugsExperiences() {
  Slugs all;
  for (const Text& letter : Glyphs::GetAllLetters()) {
    const Slugs& slugs = GetExperiencesEnabledForLetter(letter);
    // Appended as they come, without a check for duplicates. A letter with no row, or "Ñ" in
    // Portuguese, adds nothing.
    all.insert(all.end(), slugs.begin(), slugs.end());
  }
  return all;
}

// A fixed list that depends neither on `table` nor on the rows above, so a change to those does
// not reach it.
Slugs LetterExperiences::GetSlugsExperiencesForPT() {
  return {"ball",   "colour", "home",   "elephant", "nnandu", "flower", "dolphin",
          "island", "yeti",   "lizard", "lion",     "magic",  "nest",   "zeppelin"};
}

std::string LetterExperiences::GetEnvironment(std::string_view slug) {
  static const Names environmentMap = {{"lion", "elephant"},      {"camel", "elephant"},
                                       {"dromedary", "elephant"}, {"dinosaur", "elephant"},
                                       {"gorilla", "elephant"},   {"crocodile", "jaguar"},
                                       {"monkey", "jaguar"},      {"ludo", "xylophone"},
                                       {"cow", "hippopotamus"},   {"snowman", "yeti"}};
  // Takes one step only: "camel" gives "elephant", and "sun", which has no entry, gives itself.
  return LookUp(environmentMap, slug, slug);
}

std::string LetterExperiences::GetNameTrackableBySlugYUVO(std::string_view code) {
  static const Names targets = {
      {"XUHA", "yuvo_marker_girls_bicycle"},  {"XUJE", "yuvo_marker_boys_school"},
      {"XUDE", "yuvo_marker_boys_slick"},     {"XULO", "yuvo_marker_boy_pencil"},
      {"XUKI", "yuvo_marker_boy_girl_swing"}, {"XUFI", "yuvo_marker_girl_boy_plant"},
      {"XUPA", "yuvo_marker_girl_boy_room"},  {"XUGO", "yuvo_marker_girls_book"}};
  // The keys are in capitals, so "xuha" must become "XUHA" to find "yuvo_marker_girls_bicycle".
  return LookUp(targets, AsciiUpper(code), "");
}

}  // namespace brinko
