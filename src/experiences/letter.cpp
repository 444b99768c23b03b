/*
 * Chooses the word that a target shows and keeps its id, text and initial in step. The id has to
 * be set before SetWord, which looks the text up by it, and the initial is then taken from that
 * text. The last choice is shared through the World, so letters on different targets avoid
 * repeating each other.
 */
#include "experiences/letter.h"

#include <algorithm>

#include "core/letter_experiences.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace brinko {
namespace {

struct LastChoice final : Service {
  std::string lastWordId;
};

Text InitialOf(const Text& word) {
  return word.IsEmpty() ? Text() : word.First().ToUpper();
}

}  // namespace

void Letter::SetWord(WORD_FROM from) {
  wordFrom = from;
  sub = from == WORD_FROM::TEXT_WORD ? Texts::GetTextWords(wordId)
                                     : Texts::GetTextNameCharacter(wordId);
}

void Letter::SetNamedWord(std::string id, WORD_FROM from) {
  wordId = std::move(id);
  SetWord(from);
  cha = InitialOf(sub);
}

void Letter::SetExperience(const std::string& idExperience, TYPE_EXP type, WORD_FROM from) {
  wordId = type == TYPE_EXP::LETTER ? ChooseWord(idExperience) : idExperience;
  // With no word chosen, sub keeps its former text.
  if (!wordId.empty()) SetWord(from);
  World::Get<LastChoice>().lastWordId = wordId;
}

const std::vector<std::string>& Letter::GetExperiencesEnabledForLetter() const {
  return LetterExperiences::GetExperiencesEnabledForLetter(cha);
}

void Letter::Translate() {
  if (wordId.empty()) return;
  SetWord(wordFrom);
  // A number such as "7" stays as it is, while an initial follows the translated word.
  if (!cha.IsEmpty() && cha.First().IsLetter()) cha = InitialOf(sub);
}

std::string Letter::ChooseWord(const std::string& wanted) const {
  const std::vector<std::string>& enabled = GetExperiencesEnabledForLetter();
  // A wanted word outside the letter's list gives an empty id, not a random replacement.
  if (!wanted.empty()) return std::ranges::count(enabled, wanted) > 0 ? wanted : "";
  if (enabled.empty()) {
    LogMissing(fmt::format("an experience for the letter {}", cha));
    return {};
  }
  // Works on a copy, as the enabled list is shared. From {ant, bee} after ant it picks bee; from
  // {ant} after ant nothing is left, so ant comes again.
  std::vector<std::string> fresh = enabled;
  std::erase(fresh, World::Get<LastChoice>().lastWordId);
  return fresh.empty() ? enabled.front() : Random::Pick(fresh);
}

}  // namespace brinko
