/*
 * Has the child join words to their definitions with lines, three pairs on each of two boards. The
 * paired-terms controller lays out the cards and reports lines and pairs through lineFrom and
 * pairId; the handlers here say the sounds, record the answers and count the pairs. The third
 * right pair locks the board and runs ShowSummary, where a robot gives the spelling rule with the
 * words just joined, and then the next start is asked for. Handlers do nothing while the game is
 * not asking.
 */
#include "games/reading/rules_nv_dv_bv/rules_nv_dv_bv.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/matching/paired_terms_connector.h"
#include "challenges/widgets/matching/paired_terms_controller.h"
#include "core/texts.h"
#include "platform/model/model.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::rules_nv_dv_bv {
namespace {

using Game = Challenge_LIN_VIS_Apply_Rules_NV_DV_BV_Venir;
using PairedTerms::PairedColumn;
using PairedTerms::PairedType;

constexpr std::string_view kSlug = "LIN_VIS_Apply_Rules_NV_DV_BV_Venir";
constexpr std::string_view kInstruction = "companion_join_definitions";
// One rule for each level, in level order.
constexpr std::string_view kSummaries[] = {"companion_good_remember_NVDV",
                                           "companion_good_remember_BVV"};
// Used both for the pairs laid out and for the count that ends the board; were they to differ, the
// board would end early or not at all. Each level has six words, so a board shows half of them.
constexpr int kPairs = 3;
constexpr std::string_view kRobot = "tq_wyj40_pumbi";
constexpr Color kWordColor = theme::kSky;
constexpr Color kDefinitionColor = theme::kYellow;

constexpr PairWord kWords[] = {{1, "invention"}, {1, "invisible"},    {1, "warning"},
                               {1, "adversary"}, {1, "talk"},         {1, "winter"},
                               {2, "obvious"},   {2, "agreement"},    {2, "subvalorate"},
                               {2, "prevent"},   {2, "to_intervene"}, {2, "grant"}};

// Serves as text key and as clip id: invention gives invention_desc.
std::string Desc(std::string_view value) {
  return fmt::format("{}_desc", value);
}

PairedTerms::PairedTermsDataset Level(int level) {
  PairedTerms::PairedTermsDataset items;
  for (const PairWord& word : kWords) {
    if (word.level != level) continue;
    // Both items of a word have the same id, which makes them a pair, and only the column tells
    // them apart. Six words give twelve items.
    const Text name = Texts::GetTextNameCharacter(word.value);
    items.push_back({.type = PairedType::TEXT,
                     .column = PairedColumn::LEFT,
                     .id = std::string(word.value),
                     .value = name.First().ToUpper() + name.Substring(1),
                     .colorBg = kWordColor});
    items.push_back({.type = PairedType::TEXT,
                     .column = PairedColumn::RIGHT,
                     .id = std::string(word.value),
                     .value = Texts::GetTextActivities(Desc(word.value)),
                     .colorBg = kDefinitionColor});
  }
  return items;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.pairs = PairedTerms::AddPairedTerms(board.area, {}, {.y = 0.54f, .h = 210});
  game.pairs->OnCorrectPair.Bind(game, &Game::OnPairCorrect);
  game.pairs->OnFailedPair.Bind(game, &Game::OnPairFailed);
  game.pairs->OnLineBegun.Bind(game, &Game::OnLineBegun);
  game.pairs->OnLineEntered.Bind(game, &Game::OnLineEntered);
  // Over the board, which is hidden while the reminder is said.
  Object& summary =
      theme::AddBox(*board.canvas.object, "Summary", {.y = 0.45f, .w = 170, .h = 260});
  game.robot = theme::AddView3D(summary, "Robot", {.y = 0.62f, .w = 150, .h = 170}).object;
  Image& panel = theme::AddPanel(summary, "Panel", {.y = 0.12f, .w = 0, .h = 70});
  game.summaryText = theme::AddLabel(*panel.object, "Text", Text(), {.w = -12, .h = -8},
                                     {.size = 12, .font = Typeface::PrintBold});
  game.summary = summary;
  summary.SetActive(false);
}

}  // namespace

std::span<const PairWord> Words() {
  return kWords;
}

// The level counts from 1, and the list must have at least one word: the cut at the end takes off
// the last comma and space, and with no words it would reach into the rule itself.
Text Summary(int level, const std::vector<std::string>& words) {
  Text text = Texts::GetTextActivities(kSummaries[level - 1]) + " ";
  for (const std::string& word : words) {
    text = text + Texts::GetTextNameCharacter(word).ToLower() + ", ";
  }
  // With the words a and b, the text ends in "a, b, " before the cut and in "a, b." after it.
  return text.Substring(0, text.Length() - 2).Trim() + ".";
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (int level = 1; level <= 2; ++level) {
    // A round stands for a whole level, not for a board: six options, of which three are needed,
    // and 2 + 6 * 2 = 14 clips.
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {}", level),
                       .needed = kPairs,
                       .clips = {std::string(kInstruction), std::string(kSummaries[level - 1])}});
    for (const PairWord& word : kWords) {
      if (word.level != level) continue;
      // Every word is joined to its own definition.
      round.options.emplace_back(word.value);
      round.right.emplace_back(word.value);
      round.clips.emplace_back(word.value);
      round.clips.push_back(Desc(word.value));
    }
  }
  return rounds;
}

std::vector<std::string> Game::WordsInGame() const {
  std::vector<std::string> words;
  for (const Ref<Object>& card : pairs->currentOptions) {
    // The options hold the cards of both columns; keeping the left one gives each word once. The
    // connector's object is named after the word's id.
    if (card && card->Parent() == pairs->containerL) {
      words.push_back(card->GetInChildren<PairedTerms::PairedTermsConnector>()->object->name);
    }
  }
  return words;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {1, 1};
  // Show picks the set by currentLevel, so level one must come first.
  pairs->datasets = {Level(1), Level(2)};
  pairs->Initialize(canvas->object->Rect().Size().x, vfs);
  theme::View3D& view = *robot->Get<theme::View3D>();
  // Without the model the robot's view stays empty and the game goes on.
  if (const Asset<Model> model = vfs.Require<Model>(kRobot)) {
    Object& figure = model->Instantiate(&view.Stage());
    figure.SetLocalEuler({0, 180, 0});
    view.FrameThing(0.9f);
  }
}

void Game::Deal() {
  // Without this, the second board would start from 3 and end at its first right pair.
  internalCount = 0;
  pairs->Show(currentLevel, kPairs);
}

Task Game::Ask() {
  ShowBoard(0.5f);
  co_await Seconds(0.5f);
  // The words take a line while the instruction is said.
  Unlock();
  Instruct(kInstruction);
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  pairs->Clear();
  // Nothing else takes the reminder down once ShowSummary has put it up.
  summary->SetActive(false);
}

void Game::OnPairCorrect() {
  if (!IsAsking()) return;
  Record(pairs->pairId, true, kNoCard);
  const float said = Say({kit::Effect("Touch/card_success"), Sound(Desc(pairs->pairId))});
  (void)said;
  // The first and second pairs return here; the third ends the board.
  if (++internalCount < kPairs) return;
  Lock();
  // The win is counted without Win, because ShowSummary itself starts what comes next after the
  // reminder.
  CountWin();
  Run(ShowSummary());
}

void Game::OnPairFailed() {
  if (!IsAsking()) return;
  Record(pairs->pairId, false, kNoCard);
  // The card drawn from and the one the line came onto last, which has the same id when it is on
  // the other side.
  const bool fromWord = static_cast<bool>(CardOf(pairs->lineFrom, true));
  Flash(CardOf(pairs->lineFrom, fromWord));
  if (const Ref<PairedTerms::PairedTermsConnector> touched = pairs->Touched()) {
    // Both columns have a card with this id, so the connector's object decides which was touched:
    // a line that ends on the word winter flashes that card and not its definition.
    for (const bool left : {true, false}) {
      const Ref<Object> card = CardOf(pairs->pairId, left);
      if (card && card->Find(pairs->pairId) == touched->object) Flash(card);
    }
  }
  PlayWrong({Sound(pairs->lineFrom)});
}

Ref<Object> Game::CardOf(const std::string& id, bool left) const {
  for (const Ref<Object>& card : pairs->currentOptions) {
    // For the right column, left is false and the test accepts cards whose parent is not
    // containerL. When none matches, the empty reference is returned, which Flash and
    // OnLineEntered allow for.
    if (card && (card->Parent() == pairs->containerL) == left && card->Find(id)) return card;
  }
  return {};
}

void Game::Flash(const Ref<Object>& card) {
  if (!card) return;
  const bool left = card->Parent() == pairs->containerL;
  const Ref<Image> panel = card->Find("Text")->Get<Image>();
  panel->color = theme::Lighter(theme::kRed, 0.4f);
  // The board may be cleared within the second, hence the check on the panel. The colour comes
  // from the card's side and is not read from the panel, so a second flash in that time cannot
  // leave it red.
  After(1, [panel, left] {
    if (panel) panel->color = left ? kWordColor : kDefinitionColor;
  });
}

// A word says itself as a line is drawn from it, and a definition as the line comes onto it.
void Game::OnLineBegun() {
  if (!IsAsking()) return;
  const bool fromWord = static_cast<bool>(CardOf(pairs->lineFrom, true));
  PlaySound(fromWord ? pairs->lineFrom : Desc(pairs->lineFrom));
}

void Game::OnLineEntered() {
  if (!IsAsking()) return;
  const Ref<Object> definition = CardOf(pairs->pairId, false);
  // A definition that is already joined stays silent when another line passes over it. The empty
  // reference has to be ruled out first, as the second test reads through it.
  if (!definition ||
      definition->Find(pairs->pairId)->Get<PairedTerms::PairedTermsConnector>()->IsCompleted()) {
    return;
  }
  PlaySound(Desc(pairs->pairId));
}

Task Game::ShowSummary() {
  // Leaves time for the last definition, which OnPairCorrect has just begun to say.
  co_await Seconds(2);
  Banner().HideMessageNow();
  board->alpha = 0;
  // Read while the pairs are still laid out, since ClearGame empties them.
  const std::vector<std::string> words = WordsInGame();
  summaryText->text = Summary(LevelNumber(), words);
  summary->SetActive(true);
  // The text uses LevelNumber, from 1, and the clip currentLevel, from 0; on the first level both
  // reach kSummaries[0].
  std::vector<kit::Clip> clips{Sound(kSummaries[currentLevel])};
  for (const std::string& word : words)
    clips.push_back(Sound(word));
  const float said = Say(clips);
  // The reminder stays up until the rule and all its words have been said, and one second more.
  co_await Seconds(said + 1);
  StartGame(1);
}

void Register() {
  Activities::Register({.slug = std::string(kSlug),
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
  kit::WordRounds::Register(std::string(kSlug), Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::rules_nv_dv_bv
