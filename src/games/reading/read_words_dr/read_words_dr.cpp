/*
 * Runs a true-or-false game over two blocks, each a phrase beside a picture. Deal takes two unused
 * rows of the current level and hands each to a block, which then judges its own buttons and
 * reports to the game through OnDropCorrect or OnDropWrong. The game records the answers, counts
 * the right ones in correctCount and wins the round at the second. A wrong mark changes nothing in
 * the block, so the child can mark it again.
 */
#include "games/reading/read_words_dr/read_words_dr.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::read_words_dr {
namespace {

using Game = Challenge_LIN_VIS_Read_Words_DR_1;

constexpr CardCode kCard{"RWDR1"};
constexpr std::string_view kQuestion = "UNIQUE_OPT";
constexpr std::string_view kInstruction = "companion_read_phrases_and_mark";
/// What the mark that was not chosen fades to.
constexpr Color kFaded{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 100 / 255.0f};

// A level needs four rows, two rounds of two blocks, and these give 5, 6 and 8. The equal rows of
// level 1 become separate entries in Prepare, so each can be picked once. A row that isn't true
// must name another sprite, as Sprite uses that name when isTrue is false.
constexpr WordDR kWords[] = {
    {1, "two_crocodiles", false, "one_crocodile"},
    {1, "two_crocodiles", false, "one_crocodile"},
    {1, "two_crocodiles", false, "one_crocodile"},
    {1, "two_crocodiles", false, "one_crocodile"},
    {1, "two_crocodiles", false, "one_crocodile"},
    {2, "cylinder_gray", false, "cylinder_orange"},
    {2, "glass_broken", true},
    {2, "green_dragon", true},
    {2, "one_almond", true},
    {2, "cylinder_orange", true},
    {2, "red_dragon", false, "green_dragon"},
    {3, "round_stone", true},
    {3, "blue_square", false, "green_square"},
    {3, "two_crocodiles", false, "one_crocodile"},
    {3, "brick_holes", true},
    {3, "white_drill", false, "yellow_drill"},
    {3, "green_square", true},
    {3, "red_stone", true},
    {3, "green_dragon", true},
};

Button& AddMark(Object& row, std::string name, Text text, float x, Color color) {
  return theme::AddButton(row, std::move(name), std::move(text), {.x = x, .w = 70, .h = 30}, color)
      .button;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& column = *theme::AddGrid(board.area, "Blocks", {.y = 0.5f, .w = 176, .h = 244},
                                   {.cell = {176, 116}, .columns = 1, .spacing = 10})
                        .object;
  Object& model = *theme::AddPanel(column, "Block", {}, {.color = kWhite.WithAlpha(0.9f)}).object;
  LVRW_DR1_Block& block = model.Add<LVRW_DR1_Block>();
  block.game = game;
  const theme::Card card =
      theme::AddCard(model, "Card", {.x = 0.22f, .y = 0.64f, .w = 64, .h = 64});
  block.uiCard = card.picture;
  Object& phrase = theme::AddBox(model, "Phrase", {.x = 0.68f, .y = 0.64f, .w = 96, .h = 64});
  phrase.Add<Image>(kClear);
  block.uiTextPhrase =
      theme::AddLabel(phrase, "Text", {}, {}, {.size = 13, .font = Typeface::PrintBold});
  block.phraseButton = phrase.Add<Button>();
  block.phraseButton->onClick.Bind(block, &LVRW_DR1_Block::OnClickText);
  Object& bottom = theme::AddBox(model, "Bottom", {.y = 0.16f, .w = -8, .h = 32});
  block.btnTrue =
      AddMark(bottom, "True", Texts::GetTextActivities("lvrw_dr1_true"), 0.27f, theme::kGreen);
  block.btnFalse =
      AddMark(bottom, "False", Texts::GetTextActivities("lvrw_dr1_false"), 0.73f, theme::kRed);
  // The marks call the block and not the game, since the block holds the answer that they are
  // compared with.
  block.btnTrue->onClick.Bind(block, &LVRW_DR1_Block::OnTrue);
  block.btnFalse->onClick.Bind(block, &LVRW_DR1_Block::OnFalse);
  block.checkMark = AddCheckmark(model);
  game.blocks = kit::AddDealer(model);
}

}  // namespace

// A true row uses its own id: "glass_broken" gives "sticker_glass_broken_1". The false
// "two_crocodiles" shows "one_crocodile" instead and gives "sticker_one_crocodile_swamp_1".
std::string WordDR::Sprite() const {
  const std::string_view name = isTrue ? id : otherSprite;
  // The one crocodile lies in its swamp.
  return fmt::format("sticker_{}{}_1", name, name == "one_crocodile" ? "_swamp" : "");
}

std::span<const WordDR> Words() {
  return kWords;
}

// Restores all that a right mark changes in OnBtn: the buttons, the faded colour and the check
// mark. A new effect added there needs its reset here.
void LVRW_DR1_Block::Set(const WordDR& word, Asset<Sprite> picture) {
  id = word.id;
  correct = word.isTrue;
  uiTextPhrase->text = Texts::GetTextActivities(word.Phrase());
  uiCard->sprite = std::move(picture);
  for (const Ref<Button>& button : {btnTrue, btnFalse, phraseButton})
    button->interactable = true;
  for (const Ref<Button>& button : {btnTrue, btnFalse}) {
    button->object->Get<Image>()->color = button == btnTrue ? theme::kGreen : theme::kRed;
  }
  checkMark->SetActive(false);
}

void LVRW_DR1_Block::OnClickText() {
  if (phraseButton->interactable) game->PlaySound(fmt::format("p_lvrw_dr1_{}", id));
}

// `opt` is what the child says and `correct` is whether the phrase is true. For a false phrase,
// OnTrue compares true with false and reports a wrong mark; OnFalse matches, and fades the True
// button.
void LVRW_DR1_Block::OnBtn(bool opt) {
  if (opt != correct) {
    game->OnDropWrong(id);
    return;
  }
  checkMark->SetActive(true);
  // The buttons go off before the game is told, so that one block can't be counted twice toward
  // the two that win.
  for (const Ref<Button>& button : {btnTrue, btnFalse, phraseButton})
    button->interactable = false;
  (opt ? btnFalse : btnTrue)->object->Get<Image>()->color = kFaded;
  game->OnDropCorrect(id, opt ? "true" : "false");
}

void Game::Prepare() {
  levels = {2, 2, 2};
  words.clear();
  for (const WordDR& word : kWords)
    words.push_back({word});
  Random::Shuffle(words);
}

void Game::Deal() {
  currentWords.clear();
  // Entries are walked by reference so that `picked` stays set for later deals. Two must be found,
  // because OnDropCorrect waits for two right marks.
  for (Entry& entry : words) {
    if (entry.word.level != currentLevel + 1 || entry.picked) continue;
    entry.picked = true;
    currentWords.push_back(entry.word);
    if (currentWords.size() == 2) break;
  }
  for (const WordDR& word : currentWords) {
    blocks->Deal(std::string(word.id), [&](Object& block) {
      block.Get<LVRW_DR1_Block>()->Set(word, Picture(word.Sprite()));
    });
  }
  correctCount = 0;
}

Task Game::Ask() {
  Instruct(kInstruction);
  co_await Seconds(0.1f);
  blocks->Freeze();
  ShowBoard();
  Unlock();
}

void Game::OnDropCorrect(const std::string& id, std::string_view boolean) {
  Record(kQuestion, true, kCard.Unique());
  const std::vector<kit::Clip> clips{Sound(boolean), Sound(fmt::format("p_lvrw_dr1_{}", id))};
  // The first right mark makes the count 1 and plays its clips while the other block stays open;
  // the second makes it 2 and goes on to lock the board and win.
  if (++correctCount < 2) {
    std::vector<kit::Clip> sequence{kit::Effect("Touch/card_success")};
    sequence.insert(sequence.end(), clips.begin(), clips.end());
    Say(sequence);
    return;
  }
  correctCount = 0;
  Lock();
  Win(PlayRight(clips) + 1);
}

void Game::OnDropWrong(const std::string& /*id*/) {
  Record(kQuestion, false, kCard.Unique());
  PlayWrong();
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Read_Words_DR_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, 1),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Read_Words_DR_1"}},
                        .books = {TQMODE::WYJ12}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_words_dr
