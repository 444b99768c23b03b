/*
 * Runs a turn game in which the child picks a question and marks the stretch of a paragraph that
 * answers it. A finished selection goes from the selector to TestRange, which passes it to
 * OnRight, to OnWrong or, for an answer already found, to neither. One board leads through the
 * paragraphs of a level, and its last answer starts the next board. What has been found is not
 * stored in the game but asked of `marks`, so an answer must be marked before anything tests for
 * it.
 */
#include "games/grammar/interrog_phrases/interrog_phrases.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::interrog_phrases {
namespace {

using Game = Challenge_LIN_VIS_Interrog_Phrases_1;

// The order follows `Kind`, whose values are the indexes of the buttons.
constexpr KindMarks::Kind kModes[] = {{"question_who", Color::Hex(0xFFB81F)},
                                      {"question_where", Color::Hex(0x35CF87)},
                                      {"question_when", Color::Hex(0xFF8AB0)}};
constexpr CardCode kCard{"KWD1"};
/// In characters, at each end of a selection.
constexpr int kMaxError = 2;
constexpr int kMistakesBeforeHint = 3;
constexpr float kHandSeconds = 4;

// Counts answers, not the words of the text: the second level has two paragraphs with two answers
// each, which gives 4.
int CountWords(const LevelDef& level) {
  int words = 0;
  for (const Paragraph& paragraph : level.paragraphs) {
    words += Count(paragraph.words);
  }
  return words;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Farm);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card", {.y = 0.84f, .w = 74, .h = 74}).object;
  Object& row = *theme::AddRow(board.area, "Modes", {.y = 0.59f, .h = 34}, 0).object;
  game.marks = AddKindMarks(row, kModes, {.w = 58, .h = 34}, 11);
  Object& page = *theme::AddPanel(board.area, "Page", {.y = 0.3f, .w = -12, .h = 104}).object;
  game.marks->selector = AddSelectableText(page, {.w = -14, .h = -10}, 18);
}

}  // namespace

void Game::Prepare() {
  std::vector<int> wins;
  // A level needs as many wins as it has answers, here 2, 4 and 6, because OnRight raises the
  // level bar once per answer.
  std::ranges::transform(LevelDefs(), std::back_inserter(wins), CountWords);
  levels = Levels(wins);
  firstDelay = 0;
  marks->selector->onSelectionEnd = [this](int first, int last) { TestRange(first, last); };
}

void Game::Deal() {
  paragraphIndex = 0;
  NextParagraph();
  // The level's later paragraphs show their pictures in turn: they are held with its board.
  std::vector<Asset<Sprite>> levelPictures;
  for (const Paragraph& paragraph : LevelDefs()[currentLevel].paragraphs) {
    if (const Asset<Sprite> picture = Picture(paragraph.picture + "_1"))
      levelPictures.push_back(picture);
  }
  kit::HoldPictures(*object, levelPictures);
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  // Not awaited, so the child can already answer while the instruction is spoken.
  Instruct(LevelDefs()[currentLevel].instruction);
  const Ref<Object> hand = UIViewsController::ShowHandHint(marks->buttons[0], marks->buttons[0], 2,
                                                           25, true, HHMode::CLICK);
  Tween::Timer(object, kHandSeconds).Then(*this, [hand] {
    // The hand may be gone before the four seconds are over, so the captured reference is tested
    // first.
    if (hand) UIViewsController::HideHandHint(hand);
  });
  co_return;
}

const Paragraph& Game::CurrentPattern() const {
  return LevelDefs()[currentLevel].paragraphs[paragraphIndex];
}

void Game::NextParagraph() {
  marks->Choose(kNoKind);
  marks->selector->SetText(CurrentPattern().text);
  kit::SetPicture(*card, Picture(CurrentPattern().picture + "_1"));
}

void Game::TestRange(int first, int last) {
  // The selector can report a selection while no answer is being asked for, such as after the last
  // one; it is then ignored.
  if (!IsAsking()) return;
  const Paragraph& paragraph = CurrentPattern();
  if (const Word* word = marks->Taken(paragraph.text, paragraph.words, first, last, kMaxError)) {
    if (!IsFound(*word)) OnRight(*word);
    return;
  }
  OnWrong();
}

void Game::OnRight(const Word& word) {
  Record(word.audioId, true, kCard.Unique());
  // Points into the level definitions, which live until the program ends, so it stays valid across
  // paragraphs and boards.
  lastWord = &word;
  mistakes = 0;
  marks->selector->MarkText(StretchOf(word).first, StretchOf(word).last);
  Say({kit::Effect("Touch/card_success")});
  sounds[1]->clip = Sound(word.audioId);
  sounds[1]->PlayDelayed(0.5f);
  LevelBar().IncreaseLevelBar();
  // The new mark has to be in place by now; before MarkText the answer just given would still
  // count as open.
  if (!std::ranges::all_of(CurrentPattern().words,
                           [this](const Word& each) { return IsFound(each); }))
    return;
  if (paragraphIndex + 1 < Count(LevelDefs()[currentLevel].paragraphs)) {
    ++paragraphIndex;
    NextParagraph();
  } else {
    Lock();
    StartGame(1);
  }
}

void Game::OnWrong() {
  Say({kit::Effect("Touch/card_wrong")});
  ++mistakes;
  for (const Word& word : CurrentPattern().words) {
    // From the third miss in a row on, the open answer to the chosen question is highlighted at
    // each miss. With no question chosen, nothing matches.
    if (mistakes >= kMistakesBeforeHint && word.kind == marks->Chosen() && !IsFound(word))
      marks->selector->SetHL({StretchOf(word)});
  }
  // A miss has no word of its own, so it goes against the last one found.
  Record(lastWord ? lastWord->audioId : "", false, lastWord ? kCard.Unique() : kNoCard);
}

void Register() {
  // Every language asks the same answers, so the Spanish rows count the card's questions.
  int questions = 0;
  for (const LevelDef& level : LevelDefsIn(LANGUAGE::ES)) {
    questions += CountWords(level);
  }
  Activities::Register({.slug = "LIN_VIS_Interrog_Phrases_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, questions)});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::interrog_phrases
