/*
 * Runs a game in which the child picks a kind of noun and selects nouns in a paragraph. Prepare
 * turns each paragraph into a level and sends finished selections to TestRange, which hands them
 * to OnRight or OnWrong. Which nouns are found is asked of the marks, while the game itself keeps
 * the count of misses and the last noun found.
 */
#include "games/agreement/common_proper_nouns/common_proper_nouns.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::common_proper_nouns {
namespace {

using Game = Challenge_LIN_VIS_Recognize_Common_Proper_Nouns_1;

// The order follows the Kind enum, common before proper, because a kind is also the index of its
// button.
constexpr KindMarks::Kind kModes[] = {{"noun_common", Color::Hex(0x35CF87)},
                                      {"noun_proper", Color::Hex(0xFF8AB0)}};
// The numbers are the nouns of each kind in the paragraphs: 2 + 1 + 3 common and 1 + 2 + 2 proper.
// They have to change along with the texts.
constexpr CardSet kCards{"CAC_RCPN1", {{"UAC_RCPN1C", 6}, {"UAC_RCPN1P", 5}}};
constexpr std::string_view kInstruction = "LIN_VIS_Recognize_Common_Proper_Nouns_1_Instruction";
/// In characters, at each end of a selection.
constexpr int kMaxError = 2;
constexpr int kMistakesBeforeHint = 3;

const Paragraph kParagraphs[] = {
    {"Ana juega con su gato en el patio.",
     {{"Ana", kProper, "n_ana"}, {"gato", kCommon, "n_gato"}, {"patio", kCommon, "n_patio"}}},
    {"Pedro vive en Santiago y tiene una bicicleta roja.",
     {{"Pedro", kProper, "n_pedro"},
      {"Santiago", kProper, "n_santiago"},
      {"bicicleta", kCommon, "n_bicicleta"}}},
    {"Mi amiga Lucía fue a Valparaíso con su abuela y vio el mar.",
     {{"amiga", kCommon, "n_amiga"},
      {"Lucía", kProper, "n_lucia"},
      {"Valparaíso", kProper, "n_valparaiso"},
      {"abuela", kCommon, "n_abuela"},
      {"mar", kCommon, "n_mar"}}},
};

UniqueCard CardOf(const Word& word) {
  return word.kind == kProper ? kCards["UAC_RCPN1P"] : kCards["UAC_RCPN1C"];
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& row = *theme::AddRow(board.area, "Modes", {.y = 0.8f, .h = 40}, 4).object;
  game.marks = AddKindMarks(row, kModes, {.w = 84, .h = 40}, 13);
  Object& page = *theme::AddPanel(board.area, "Page", {.y = 0.38f, .w = -12, .h = 150}).object;
  game.marks->selector = AddSelectableText(page, {.w = -16, .h = -12}, 19);
}

}  // namespace

std::span<const Paragraph> Paragraphs() {
  return kParagraphs;
}

void Game::Prepare() {
  std::vector<int> wins;
  for (const Paragraph& paragraph : Paragraphs()) {
    // A level takes one win for each noun, here 3, 3 and 5. Levels and paragraphs must stay equal
    // in number, since the current level is the index of the paragraph.
    wins.push_back(Count(paragraph.words));
  }
  levels = Levels(wins);
  firstDelay = 0;
  marks->selector->onSelectionEnd = [this](int first, int last) { TestRange(first, last); };
}

void Game::Deal() {
  mistakes = 0;
  // Each paragraph begins with no kind chosen.
  marks->Choose(kNoKind);
  marks->selector->SetText(CurrentPattern().text);
}

// The board is unlocked before the instruction and nothing waits for it, so the child may start
// marking while it is being said.
Task Game::Ask() {
  ShowBoard();
  Unlock();
  Instruct(kInstruction);
  co_return;
}

void Game::TestRange(int first, int last) {
  if (!IsAsking()) return;
  const Paragraph& paragraph = CurrentPattern();
  // Either end may be off by up to two characters, so a selection that starts two letters early
  // can still take its noun.
  if (const Word* word = marks->Taken(paragraph.text, paragraph.words, first, last, kMaxError)) {
    // A noun already marked counts once: marking it again neither wins nor loses.
    if (!IsFound(*word)) OnRight(*word);
    return;
  }
  OnWrong();
}

void Game::OnRight(const Word& word) {
  Record(word.audioId, true, CardOf(word));
  // The pointer leads into the constant paragraphs, so it stays valid when the level changes.
  lastWord = &word;
  mistakes = 0;
  // The mark must be set before the test for completion below, or the noun just found would still
  // count as missing.
  marks->selector->MarkText(StretchOf(word).first, StretchOf(word).last);
  Say({kit::Effect("Touch/card_success")});
  sounds[1]->clip = Sound(word.audioId);
  // The noun is spoken by a second source, half a second later, so that it follows the success
  // effect.
  sounds[1]->PlayDelayed(0.5f);
  LevelBar().IncreaseLevelBar();
  if (std::ranges::all_of(CurrentPattern().words,
                          [this](const Word& each) { return IsFound(each); })) {
    Lock();
    StartGame(1);
  }
}

// Counts misses since the last right answer. From the third on, every further miss highlights a
// noun that is still unmarked, until one is found. The last noun is kept across paragraphs, so a
// miss early in a level may be filed under a noun of the level before.
void Game::OnWrong() {
  Say({kit::Effect("Touch/card_wrong")});
  if (++mistakes >= kMistakesBeforeHint) {
    if (const Word* unmarked = marks->Unmarked(CurrentPattern().text, CurrentPattern().words))
      marks->selector->SetHL({StretchOf(*unmarked)});
  }
  // A miss has no noun of its own, so it goes against the last one found.
  Record(lastWord ? lastWord->audioId : "", false, lastWord ? CardOf(*lastWord) : kNoCard);
}

// Every noun is both an option and a right answer, and all of them are needed, so the first
// paragraph gives a round of three.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Paragraph& paragraph : Paragraphs()) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{.label = paragraph.text.Utf8()});
    for (const Word& word : paragraph.words) {
      round.options.push_back(word.audioId);
      round.right.push_back(word.audioId);
      round.clips.push_back(word.audioId);
    }
    round.needed = Count(paragraph.words);
    round.clips.emplace_back(kInstruction);
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Recognize_Common_Proper_Nouns_1", Rounds);
  Activities::Register({.slug = "LIN_VIS_Recognize_Common_Proper_Nouns_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::common_proper_nouns
