/*
 * Puts Spanish in place of the app's language while a word game plays, keeping the old one in a
 * static slot that all word games share.
 */
#include "challenges/kit/word_game/word_game.h"

#include "challenges/kit/word_table/word_table.h"
#include "core/country.h"
#include "core/language.h"
#include "platform/render/sprite.h"

namespace brinko::kit {

void WordGame::PlayInSpanish() {
  // Only the first call saves the language: a second one before it is given back would save
  // Spanish as the app's own.
  if (!languageBefore) languageBefore = Language::Current();
  Language::SetLanguage(LANGUAGE::ES);
}

void WordGame::OnDestroy() {
  GiveLanguageBack();
}

// The results and the next activity that they offer are the app's, in its own language.
Task WordGame::CelebrateLevel(bool last) {
  if (last) GiveLanguageBack();
  co_await TurnGame::CelebrateLevel(last);
}

void WordGame::GiveLanguageBack() {
  // The slot is emptied as it is read, so OnDestroy after a finished last level changes nothing.
  if (languageBefore) Language::SetLanguage(*std::exchange(languageBefore, std::nullopt));
}

Text WordGame::Name(std::string_view id) {
  return WordTable::SpanishText(id);
}

Asset<Sprite> WordGame::WordPicture(std::string_view id) const {
  return Picture(fmt::format("{}_1", id));
}

float WordGame::PlayRightWord(std::string_view id) {
  return PlayRight({Sound(id)});
}

float WordGame::PlayWrongWord(std::string_view id) {
  return Say({Effect("Touch/card_wrong"), Sound(id)});
}

std::string ForCountry(std::string_view key) {
  return Country::FromChile() ? std::string(key) : fmt::format("{}_latam", key);
}

}  // namespace brinko::kit
