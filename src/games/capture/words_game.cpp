/*
 * Plays levels of written words as levelDefs describes them, leaving a derived game to supply the
 * data. Prepare takes the win counts from it, AddObjects draws the bubbles of the current level,
 * and NewGame opens shooting and then speaks. The content check reads the same data but makes no
 * bubbles.
 */
#include "games/capture/words_game.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/record.h"
#include "challenges/kit/turn_game.h"
#include "core/texts.h"
#include "platform/base/log.h"

namespace brinko::capture {

void Challenge_Capture_Words_Generic::Prepare() {
  // levelDefs has to be complete by now, as later changes to it would not reach `levels`.
  levels = Levels(MathUtils::MapArray(
      levelDefs, [](const WordLevel& level, int) { return level.correctWordsCount; }));
  if (companionType == CompanionType::QUELU) Banner().SetQueluBanner();
  if (companionType == CompanionType::PUMBI) Banner().SetPumbiBanner();
}

void Challenge_Capture_Words_Generic::AddObjects() {
  const auto add = [this](const std::vector<WordDef>& words, bool correct) {
    for (const WordDef& word : words) {
      ObjectBubble& bubble = AddObject(word.audioId, Sound(word.audioId));
      // A word written as a bare id has no text of its own, so it shows the name found by that id.
      bubble.SetText(word.text.IsEmpty() ? Texts::GetTextNameCharacter(word.audioId) : word.text);
      bubble.rightAnswer = correct;
      bubble.ac = kit::CardNamed(word.ac);
    }
  };
  const WordLevel& level = At(levelDefs, currentLevel);
  // Draw gives no more than the pool holds: a count of 4 with 3 right words would leave 3 right
  // bubbles for 4 wins.
  add(Draw(level.correctWords, level.correctWordsCount), true);
  add(Draw(level.incorrectWords, level.incorrectWordsCount), false);
}

Task Challenge_Capture_Words_Generic::NewGame() {
  canShoot = true;
  co_await PlayInstruction(Slug() + "_intro");
}

std::vector<std::string> Challenge_Capture_Words_Generic::Unheard(
    const std::vector<std::string>& ids) const {
  std::vector<std::string> unheard;
  for (const std::string& id : ids) {
    if (soundsVfs.Get<AudioClip>(id)) continue;
    LogError("{} - Audio not found: {}", Slug(), id);
    // The result keeps the order of `ids`, and repeats an id that is repeated there.
    unheard.push_back(id);
  }
  return unheard;
}

std::vector<std::string> Challenge_Capture_Words_Generic::IntegrityCheck() const {
  std::vector<std::string> ids;
  for (const WordLevel& level : levelDefs) {
    for (const auto* words : {&level.correctWords, &level.incorrectWords}) {
      for (const WordDef& word : *words) {
        ids.push_back(word.audioId);
      }
    }
  }
  return Unheard(ids);
}

}  // namespace brinko::capture
