/*
 * Builds and runs a game of matching shapes in three levels, counted from 0 in currentLevel. In
 * the first two, Deal takes an unused question, Ask presents it, and a touch reaches Validate,
 * where one right option wins the round. In the last, the paired-terms widget reports joined pairs
 * through OnPairCorrect and OnPairFailed, and three right pairs are needed. Both routes meet in
 * OnDropCorrect and OnDropWrong, which record the answer on the card that SolidCard works out from
 * the question set by Deal or from the pair's shape.
 */
#include "games/space_time/solid_figures/solid_figures.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Figures_3D;
using PairedTerms::PairedColumn;

constexpr CardSet kCards{
    "CAC_IAFG",
    {{"UAC_IAFG_CUB", 4}, {"UAC_IAFG_CIC", 7}, {"UAC_IAFG_PIR", 4}, {"UAC_IAFG_PRI", 1}}};
constexpr std::string_view kPrefix = "mvif3d";

// Each row holds the level, the thing shown, the right option, two wrong ones, the picked flag and
// the card code. Levels here count from 1, so Deal compares them with currentLevel + 1. The same
// thing may stand in both levels, as "building" does, with its own flag in each row.
const SimilImage kQuestions[] = {
    {1, "building", "rubik", {"party_hat", "battery"}, false, "CUB"},
    {1, "sun", "ball", {"box", "pyramid"}, false, "CIC"},
    {1, "pyramid", "indian_tent", {"can", "orange"}, false, "PIR"},
    {1, "orange", "earth", {"party_hat", "pyramid"}, false, "CIC"},
    {1, "prism_box", "pyramid", {"can", "ball"}, false, "PRI"},
    {1, "can", "cylinder_ice_cream", {"pyramid", "party_hat"}, false, "CIC"},
    {2, "pyramid", "triangle", {"circle", "square"}, false, "PIR"},
    {2, "building", "square", {"oval", "rectangle"}, false, "CUB"},
    {2, "earth", "circle", {"triangle", "rectangle"}, false, "CIC"},
    {2, "orange", "circle", {"square", "rectangle"}, false, "CIC"},
    {2, "indian_tent", "triangle", {"circle", "square"}, false, "PIR"},
};

/// Pairs of the last level: its shape's id names the card.
constexpr std::string_view kPairIds[] = {"circle", "cylinder", "cone", "triangle", "square"};

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Town);
  Game& game = board.Add<Game>();
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levels3.emplace_back(theme::AddBox(board.area, name));
  }
  // The first two levels share the target and the options.
  Object& shared = theme::AddBox(board.area, "Question");
  theme::Card target = theme::AddCard(shared, "Target", {.y = 0.7f, .w = 120, .h = 120});
  game.uiImageTarget = target.object;
  Object& row = *theme::AddGrid(shared, "Options", {.y = 0.22f, .w = 176, .h = 62},
                                {.cell = {50, 50}, .columns = 3, .spacing = 6})
                     .object;
  Object& option = theme::AddCard(row, "Option").object;
  option.Add<Button>().onClick.Bind(game, &Game::Validate, Ref<Object>(option));
  game.options = kit::AddDealer(option);
  game.m_pairedTerms = PairedTerms::AddPairedTerms(*game.levels3[2], {SolidPairs()});
  game.m_pairedTerms->OnCorrectPair.Bind(game, &Game::OnPairCorrect);
  game.m_pairedTerms->OnFailedPair.Bind(game, &Game::OnPairFailed);
}

}  // namespace

std::vector<std::string> SimilImage::GetOptions() const {
  std::vector<std::string> all{correct};
  all.insert(all.end(), options.begin(), options.end());
  Random::Shuffle(all);
  return all;
}

std::span<const SimilImage> SolidQuestions() {
  return kQuestions;
}

// Each id gives one entry in either column, ten in all for the five ids; the shared id is what
// makes two entries a pair. The list is built on the first call and lives as long as the program,
// so the reference stays valid.
const PairedTerms::PairedTermsDataset& SolidPairs() {
  static const PairedTerms::PairedTermsDataset items = [] {
    PairedTerms::PairedTermsDataset pairs;
    for (const std::string_view id : kPairIds) {
      pairs.push_back(
          {.column = PairedColumn::LEFT, .id = std::string(id), .imgVariant = Id("solid_")});
      pairs.push_back(
          {.column = PairedColumn::RIGHT, .id = std::string(id), .imgVariant = Id("thing_")});
    }
    return pairs;
  }();
  return items;
}

// The level counts from 0. Below 2 the id is not looked at: for the "sun" question both "ball" and
// "box" give "UAC_IAFG_CIC", so right and wrong answers land on one card. At level 2 the id
// decides, and "cone" gives "UAC_IAFG_PIR".
std::string SolidCard(int level, const SimilImage& question, std::string_view id) {
  std::string code;
  if (level < 2) {
    code = question.ac;
  } else if (id == "circle" || id == "cylinder") {
    code = "CIC";
  } else if (id == "triangle" || id == "cone") {
    code = "PIR";
  } else if (id == "square") {
    code = "CUB";
  }
  return code.empty() ? "" : "UAC_IAFG_" + code;
}

void Game::Prepare() {
  levels = {3, 3, 2};
  // A shuffled copy is worked on, so the picked flags never touch the constant table.
  similImageData.assign(std::begin(kQuestions), std::end(kQuestions));
  Random::Shuffle(similImageData);
  m_pairedTerms->Initialize(canvas->object->Rect().Size().x, vfs);
  PlayMusic("babys_adventure");
}

// For "sun" this tries "sticker_sun_1" first and falls back to the picture "sun_1".
Asset<Sprite> Game::StickerOf(const std::string& name) const {
  Asset<Sprite> sticker = vfs.Get<Sprite>(fmt::format("sticker_{}_1", name));
  return sticker ? sticker : Picture(name + "_1");
}

void Game::Deal() {
  for (int i = 0; i < Count(levels3); ++i)
    levels3[i]->SetActive(i == currentLevel);
  // The target and the options lie in a box of their own outside levels3, so they need hiding
  // separately for the last level.
  uiImageTarget->Parent()->SetActive(currentLevel < 2);
  correctCount = 0;
  if (currentLevel < 2) {
    const auto next = std::ranges::find_if(similImageData, [&](const SimilImage& q) {
      return q.level == currentLevel + 1 && !q.picked;
    });
    if (next != similImageData.end()) {
      // The flag is set on the stored entry, so a later Deal passes it over. With no entry left
      // for the level, current keeps the question before.
      next->picked = true;
      current = *next;
    }
    kit::SetPicture(*uiImageTarget, StickerOf(current.id));
    uiImageTarget->name = current.correct;
    for (const std::string& name : current.GetOptions()) {
      // In the second level the options are plane figures: "circle" is looked up as
      // "circle_shape".
      kit::SetPicture(options->Deal(name), StickerOf(currentLevel == 0 ? name : name + "_shape"));
    }
  } else {
    m_pairedTerms->Clear();
    m_pairedTerms->Show(0, 3, -1);
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  options->Freeze();
  uiImageTarget->SetLocalScale(Vec3(currentLevel < 2 ? 0 : 1));
  ShowBoard(1);
  const float said = Instruct(Id(fmt::format("instruction_{}", currentLevel)));
  if (currentLevel < 2) Tween::Scale(uiImageTarget, Vec3(1), 1.5f).Easing(Ease::InOutSine);
  // Answers open halfway through the spoken instruction, not at its end.
  co_await Seconds(said / 2);
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  m_pairedTerms->Clear();
}

void Game::Validate(Ref<Object> option) {
  if (!IsAsking()) return;
  if (option->name == current.correct) {
    OnDropCorrect(option->name);
  } else {
    OnDropWrong(option->name);
  }
}

void Game::OnPairCorrect() {
  if (IsAsking() && currentLevel == 2) OnDropCorrect(m_pairedTerms->pairId);
}

void Game::OnPairFailed() {
  if (IsAsking() && currentLevel == 2) OnDropWrong(m_pairedTerms->pairId);
}

// In the first two levels a single right answer goes on to Win. In the last, the count goes 1, 2
// and returns early each time; the third pair passes, resets the count and wins the round.
void Game::OnDropCorrect(const std::string& id) {
  RegisterAC(id, true);
  std::vector<kit::Clip> clips;
  if (currentLevel < 2) clips.push_back(Sound(id));
  const float said = PlayRight(std::move(clips)) + 1;
  if (currentLevel == 2 && ++correctCount < 3) return;
  correctCount = 0;
  if (currentLevel < 2) {
    // Only the chosen option stays, larger.
    for (const Ref<Object>& option : options->Dealt()) {
      if (option->name == id) {
        Tween::Scale(option, Vec3(1.5f, 1.5f, 1), 0.5f).Easing(Ease::InOutSine);
      } else {
        option->Destroy();
      }
    }
  }
  // Locked only once the round is decided, so after the first and second pairs the child can go on
  // joining.
  Lock();
  Win(said);
}

// Nothing but the record and the sound happens here, so the same question stays open for another
// try.
void Game::OnDropWrong(const std::string& id) {
  RegisterAC(id, false);
  PlayWrong();
}

void Game::RegisterAC(const std::string& id, bool correct) {
  const std::string card = SolidCard(currentLevel, current, id);
  // A line let go over no dot names no shape, and no card.
  if (card.empty()) return;
  Record(id, correct, kit::CardNamed(card));
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Identify_Figures_3D", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
