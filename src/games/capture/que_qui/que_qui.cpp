/*
 * Asks for spelled words with que in the first level, with qui in the second and with both in the
 * third. AddWords marks each bubble right or wrong as it is made, so NewGame has no target to
 * choose and only allows shooting. Ask plays the level's own instruction before the usual
 * question.
 */
#include "games/capture/que_qui/que_qui.h"

#include "challenges/kit/game.h"
#include "core/texts.h"
#include "games/capture/capture.h"

namespace brinko::capture {
namespace {

constexpr CardSet kCards{"CAC_FOUWQUI1", {{"UAC_FOUWQUI1QUE", 4}, {"UAC_FOUWQUI1QUI", 4}}};

}  // namespace

const Words& QueQuiGame::Que() {
  static const Words kWords{"cheese", "racquet", "block_toy", "goalkeeper", "qu_forest", "qu_park"};
  return kWords;
}

const Words& QueQuiGame::Qui() {
  static const Words kWords{"mosquito",  "sunshade",   "qu_team",
                            "qu_corner", "qu_fifteen", "qu_machine"};
  return kWords;
}

const Words& QueQuiGame::Fillers() {
  static const Words kWords{"house", "coconut", "cradle", "bed", "cube", "crown", "kiwi"};
  return kWords;
}

void QueQuiGame::Prepare() {
  levels = {3, 3, 4};
  eliminateSimilar = true;
}

Task QueQuiGame::Explain() {
  // Levels count from 0 in the code and from 1 in the clip names, so the first plays the one
  // ending in _instruction_1.
  co_await PlayInstruction(fmt::format("{}_instruction_{}", Slug(), currentLevel + 1));
}

Task QueQuiGame::Ask() {
  co_await Explain();
  co_await CaptureGame::Ask();
}

void QueQuiGame::AddWords(const Words& pool, int count, bool correct) {
  constexpr int kObjectRedundancy = 3;
  for (const std::string& word : Draw(pool, count)) {
    const Text text = Texts::GetTextNameCharacter(word).ToUpper();
    // A right word gets three bubbles and a wrong one a single bubble: three right words and five
    // wrong ones make 14.
    for (int copy = 0; copy < (correct ? kObjectRedundancy : 1); ++copy) {
      ObjectBubble& bubble = AddObject(word, Sound(word));
      bubble.Spell(text);
      bubble.rightAnswer = correct;
      // Decided by the spelling alone, so a filler with neither syllable gets the QUE card.
      bubble.ac = text.Contains("QUI") ? kCards["UAC_FOUWQUI1QUI"] : kCards["UAC_FOUWQUI1QUE"];
    }
  }
}

void QueQuiGame::AddObjects() {
  constexpr int kFillerCount = 5;
  // A copy, because the first two levels append the other syllable's words to it.
  Words wrong = Fillers();
  if (currentLevel < 2) {
    AddWords(currentLevel == 0 ? Que() : Qui(), OptionsPerLevel(), true);
    std::ranges::copy(currentLevel == 0 ? Qui() : Que(), std::back_inserter(wrong));
  } else {
    // Half from each list, so the level's number of options should stay even.
    AddWords(Que(), OptionsPerLevel() / 2, true);
    AddWords(Qui(), OptionsPerLevel() / 2, true);
  }
  AddWords(wrong, kFillerCount, false);
}

Task QueQuiGame::NewGame() {
  canShoot = true;
  co_return;
}

namespace {

void Register() {
  RegisterCapture<QueQuiGame>("LIN_VIS_Found_Words_Qui_1", kCards);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
