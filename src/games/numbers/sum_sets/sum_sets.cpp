/*
 * Plays an addition question in two phases: first both sets take their number cards, then the sum
 * box takes the card of the total. Deal lays out the question, Ask opens the first phase, and the
 * second right drop starts PhaseTwo, which deals new cards and opens the sum box. The right total
 * starts FinalPhase and wins the turn. currentPhase decides how drops, misses and banner touches
 * are taken, and ClearGame puts the shared state back between questions.
 */
#include "games/numbers/sum_sets/sum_sets.h"

#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::sum_sets {
namespace {

using Game = Challenge_MAT_VIS_1_Sum_Sets;

constexpr const char* kScene = "Challenge_MAT_VIS_1_Sum_Sets";
constexpr const char* kCountSets = "companion_count_sets_elements_and_drag";
constexpr const char* kCheckSum = "companion_good_now_check_set_addition";
constexpr int kCards = 5;
/// The total is said and shown, then the next question comes.
constexpr float kFinalSeconds = 8.5f;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  sets::BuildSetsParts(board, game, 2);
  Label& plus = theme::AddLabel(board.area, "Plus", "+", {.y = 0.72f, .w = 18, .h = 30},
                                {.size = 28, .color = theme::kInk, .font = Typeface::PrintBold});
  game.plusGroup = plus.object->Add<CanvasGroup>();
  Image& box =
      theme::AddDropZone(board.area, "Sum", {.y = 0.38f, .w = 70, .h = 46}, theme::kPurple);
  game.sumBox = box.object;
  game.sumGroup = box.object->Add<CanvasGroup>();
  game.sumNumber =
      theme::AddLabel(*box.object, "Number", "?", {}, {.size = 20, .font = Typeface::PrintBold});
  theme::AddLabel(*box.object, "Equals", "=", {.x = 0, .w = 20, .h = 30, .dx = -24},
                  {.size = 26, .font = Typeface::PrintBold});
  kit::Piece& card = kit::MakePiece(*game.cards->model);
  card.onDrop.Bind(game, &Game::OnDrop);
  card.onMiss.Bind(game, &Game::OnMiss);
}

/// A card for each activity, which expects a question for each addend of its table.
int Questions(const Variant& variant) {
  // A set counts an addend once however often it comes: the first activity uses 0 to 5, which
  // makes 6.
  std::set<int> addends;
  for (const NumberEquation& equation : variant.equations) {
    addends.insert({equation.first, equation.second});
  }
  return Count(addends);
}

}  // namespace

void Game::Prepare() {
  // The game holds a copy, so shuffling its objects below leaves the shared tables as they are.
  variant = Edition(kit::VariantOf(Variants(), Slug(), &Variant::slug));
  complexity = Complexity::High;
  levels = {2, 2, 2, 2};
  equations = kit::Deck<NumberEquation>(variant.equations);
  Random::Shuffle(variant.objects);
  ListenToBanner();
}

void Game::ListenToBanner() {
  Object& banner = *Banner().bannerMessage;
  banner.GetOrAdd<Button>().onClick.Connect(*this, [this] { TouchBanner(); });
}

void Game::OnDestroy() {
  // The banner outlives the scene: it is left at its size, and its button without this game.
  if (Banner().bannerMessage) Banner().UnscaleBanner();
}

void Game::ClearGame() {
  SetsGame::ClearGame();
  // PhaseTwo or FinalPhase may still be waiting; left running, it would go on to change the next
  // question's cards, phase or plus sign.
  phase.Stop();
  currentPhase = 0;
  correctCount = 0;
  oneTime = false;
  lastCorrectOptionsNumbers.clear();
  plusGroup->alpha = 1;
}

void Game::Deal() {
  current = equations.Take(currentLevel + 1);
  // The swap comes before the groups are set, so that they and `current` keep the same order. It
  // is asked for on 51 to 99, 49 draws in 100.
  if (Random::Range(0, 100) >= 51) current.Swap();
  NextObject(variant.objects);
  groups[0]->Set(current.first);
  groups[0]->Fill(objectId, current.first, vfs, variant.normalizeId);
  groups[1]->Set(current.second);
  groups[1]->Fill(objectId, current.second, vfs, variant.normalizeId);
  sumBox->name = std::to_string(current.GetResponse());
  sumNumber->text = "?";
  sumGroup->alpha = 0;
  DealCards(sets::OptionsPool(variant.countFrom, variant.countTo, {current.first, current.second},
                              kCards));
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  for (const Ref<sets::SetGroup>& group : groups) {
    // Both groups get the larger count, so with 2 and 5 each is framed for 5.
    group->Frame(std::max(current.first, current.second));
  }
  cards->Freeze();
  ShowBoard(0.5f);
  co_await Seconds(Instruct(kCountSets));
  ShrinkBanner(true);
  // The phase opens only once the instruction has been said; until then OnDrop and OnMiss do
  // nothing.
  currentPhase = 1;
  Unlock();
}

void Game::OnDrop(kit::Piece& card, Object& zone) {
  // Copied now, as the card is destroyed before its number is shown in the sum box.
  const std::string number = card.object->name;
  if (currentPhase == 1) {
    const auto group = std::ranges::find(
        groups, &zone, [](const Ref<sets::SetGroup>& g) { return g->zone.Get(); });
    if (group == groups.end() || !card.Fits(zone)) {
      Wrong();
      return;
    }
    ++correctCount;
    (*group)->ShowAnswer();
    card.object->Destroy();
    if (correctCount == 1) {
      kit::RecordSuccess(number, kit::CardNamed(variant.Card()));
      Say({kit::Effect("Touch/card_success")});
      return;
    }
    Lock();
    PlayRight();
    // For 3 + 4 the first right drop returns above with a count of 1, and the second comes here
    // with 2. The addends are kept because the answers to the total are recorded under them.
    for (const int addend : {current.first, current.second}) {
      Record(std::to_string(addend), true, kit::CardNamed(variant.Card()));
      lastCorrectOptionsNumbers.push_back(addend);
    }
    phase = Run(PhaseTwo());
    return;
  }
  if (currentPhase != 2) return;
  if (&zone != sumBox.Get() || !card.Fits(zone)) {
    Wrong();
    return;
  }
  Lock();
  correctCount = 3;
  card.object->Destroy();
  sumNumber->text = number;
  for (const int addend : lastCorrectOptionsNumbers) {
    kit::RecordSuccess(std::to_string(addend), kit::CardNamed(variant.Card()));
  }
  PlayRight();
  // FinalPhase waits and fades for 7 seconds besides ShowTotal, alongside the time given to Win,
  // so a change to one calls for a look at the other.
  phase = Run(FinalPhase());
  Win(kFinalSeconds);
}

void Game::OnMiss() {
  if (currentPhase != 0) Wrong();
}

void Game::Wrong() {
  if (currentPhase == 2) {
    // Only the first wrong total of a question is recorded, once for each addend; wrong drops on
    // the sets are recorded each time.
    if (!std::exchange(oneTime, true)) {
      for (const int addend : lastCorrectOptionsNumbers) {
        Record(std::to_string(addend), false, kit::CardNamed(variant.Card()));
      }
    }
  } else {
    Record(std::to_string(numCard), false, kit::CardNamed(variant.Card()));
  }
  Say({kit::Effect("Touch/card_wrong")});
}

Task Game::PhaseTwo() {
  // Closes the game to drops, misses and banner touches while the cards change.
  currentPhase = 0;
  ShrinkBanner(false);
  co_await Seconds(3);
  for (const Ref<sets::SetGroup>& group : groups) {
    group->ShowLine(*sumBox);
  }
  co_await Seconds(Instruct(kCheckSum));
  cards->Clear();
  DealCards(sets::OptionsPool(variant.countFrom, variant.countTo, {current.GetResponse()}, kCards));
  co_await Seconds(0.5f);
  cards->Freeze();
  Ui::FadeGroup(sumGroup, 1, 0.2f);
  co_await Seconds(0.2f);
  // Opened after the 0.2 second fade, so no drop is judged before the box can be seen.
  currentPhase = 2;
  Unlock();
}

Task Game::FinalPhase() {
  co_await Seconds(3);
  plusGroup->alpha = 0;
  co_await ShowTotal(current.GetResponse(), variant.normalizeId);
  co_await Seconds(3);
  Ui::FadeGroup(finalPanel, 0, 1);
}

void Game::TouchBanner() {
  const Ref<AudioSource> voice = Banner().GetAudioSeqSource();
  if (currentPhase == 0 || (voice && voice->IsPlaying())) return;
  const Ref<Object> banner = Banner().bannerMessage;
  // Only a banner that is small and at rest answers, so a second touch while it grows does not
  // start the voice again.
  if (banner->LocalScale().x < 1 && !Tween::IsTweening(banner)) {
    const float said = Instruct(currentPhase == 1 ? kCountSets : kCheckSum);
    Banner().ScaleBanner(1, 1);
    // The delay is the length of the voice, so the banner stays large while it speaks.
    ShrinkBanner(true, said);
  }
}

void Game::ShrinkBanner(bool shrink, float delay) {
  // 0.4 on a tablet and 0.5 elsewhere. Both must stay under 1, by which TouchBanner knows a small
  // banner.
  const float scale = !shrink ? 1 : BrinkoInfo::IsTablet() ? 1 / 2.5f : 1 / 2.0f;
  Banner().ScaleBanner(scale, 1, delay);
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.scene = std::string(kScene), .build = BuildScene},
                        [](const Variant& variant, Activity& entry) {
                          entry.cards = OneCard(variant.cardCode, Questions(variant));
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::sum_sets
