/*
 * Shows a syllable on a lettered plate and asks for the card whose word has it at the start, in
 * the middle or at the end. One class plays all the variants, which Prepare tells apart by slug.
 * Each turn, Deal chooses the word, spells its syllable on the plate and deals the cards unseen,
 * then Ask writes and speaks the question and unlocks once the cards have been named. wordsHistory
 * is kept from turn to turn, so that ChooseWord can avoid what was asked before.
 */
#include "games/syllables/positions/positions.h"

#include <numeric>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/app_modes.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::syllable_positions {
namespace {

using Game = Challenge_LIN_VIS_Positions_Syllable_1;
using enum SYLLABLE_LOCATION;

/// How the cards look until they can be touched.
constexpr float kWaitingAlpha = 0.45f;

// From one of the worm's three segments to the next, in design units.
constexpr float kSegment = 34;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  game.object->Add<SyllableController>();
  Object& header = theme::AddBox(board.area, "Header", {.y = 0.8f, .w = 180, .h = 100});
  game.wormStick = theme::AddPicture(header, "Stick", {}, {.w = 8, .h = 40, .dy = -4});
  game.wormObject = theme::AddPicture(header, "Worm", {}, {.w = 128, .h = 52, .dy = -24});
  game.plate = AddLetterPlate(header, {.w = 108, .h = 46, .dy = 27});
  game.plate->letterPrefab->onTouch.Bind(game, &Game::OnTouchLetter);
  game.cards =
      kit::AddAnswerCards(board.area, {.y = 0.29f, .w = -12, .spanY = 0.56f}, *game.object);
}

}  // namespace

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = Levels(variant->timesToWin);
  const Content content = variant->draw();
  words = syllable_games::WordsByLevel(content.targets);
  wordsFill = syllable_games::WordsByLevel(content.distractors);
  // Set on the model letter before the first Deal, so that the tiles made from it have this font.
  if (variant->location == initial)
    plate->letterPrefab->object->Get<Label>()->font = Typeface::Print;
  PlaceMascot();
}

void Game::PlaceMascot() {
  if (AppModes::IsVKT45()) {
    wormObject->object->SetActive(false);
    wormStick->object->SetActive(false);
    auto& helper =
        Companion_In_Canvas::AddView(*plate->object->Parent(), {.w = 90, .h = 90, .dx = -52});
    helper.needIntelligenceAccesories = false;
    helper.SetCompanionIntelligence("Linguistic");
    plate->object->Rect().SetAnchoredPosition(theme::Units({kSegment, 0}));
    return;
  }
  const int segment = static_cast<int>(variant->location);
  wormObject->sprite = Picture(fmt::format("textures/worm_{}", segment + 1));
  wormStick->sprite = Picture("textures/stick");
  for (const Ref<Object>& held : {plate->object, wormStick->object}) {
    RectTransform& rect = held->Rect();
    // Segments 0, 1 and 2 give offsets of -34, 0 and 34, so the plate and its stick stand at the
    // first, middle or last part of the worm. The height stays as BuildScene set it.
    rect.SetAnchoredPosition({theme::Units((segment - 1) * kSegment), rect.AnchoredPosition().y});
  }
}

SylWord Game::ChooseWord() {
  const SYLLABLE_LOCATION location = variant->location;
  std::vector<SylWord> candidates = words;
  std::erase_if(candidates, [&](const SylWord& word) { return word.level != currentLevel + 1; });
  // A copy, since the erasing below can move or remove the element. It is the answer when the
  // filters leave nothing, so a level needs at least one word.
  const SylWord firstOfLevel = At(candidates, 0);
  for (const SylWord& asked : wordsHistory) {
    std::erase_if(candidates, [&](const SylWord& word) {
      // Two words of one level with the same asked syllable would put the same question twice, so
      // the second is passed over. Initial syllables may repeat, and so may those asked at another
      // level.
      const bool repeatsSyllable = location != initial && asked.level == word.level &&
                                   SyllableAt(word, location) == SyllableAt(asked, location);
      return word.id == asked.id || repeatsSyllable;
    });
  }
  return candidates.empty() ? firstOfLevel : Random::Pick(candidates);
}

void Game::DealCards() {
  // A distractor with the asked syllable in the asked place would be a right answer scored wrong.
  Ids options = syllable_games::DrawFillers(
      wordsFill, currentLevel + 1, variant->cardsPerLevel[currentLevel] - 1,
      [this](const SylWord& word) {
        // Words for which this is true are left out. Accents are dropped on both sides, so "lá"
        // and "la" count as the same syllable.
        return SyllableAt(word, variant->location).StripAccents() == Syllable().StripAccents();
      });
  options.push_back(currentWord.id);
  cards->Deal(options, vfs, [this](const std::string& id) { return id == currentWord.id; });
}

void Game::Deal() {
  // The word enters the history as it is chosen, so the next turn already passes over it. This
  // comes first because DealCards tells the right card by currentWord.
  currentWord = wordsHistory.emplace_back(ChooseWord());
  plate->AddSyllable(Syllable(), object->Get<SyllableController>()->GetSecuencialColor());
  DealCards();
  cards->object->Get<CanvasGroup>()->alpha = 0;
}

Task Game::Ask() {
  const Ref<CanvasGroup> options = cards->object->Get<CanvasGroup>();
  ShowBoard();

  const std::string instruction =
      fmt::format("companion_select_{}_syllable", NameOf(variant->location));
  Banner().SetLinesByLeght(
      fmt::format("{} {}.", Texts::GetTextActivities(instruction), ShownSyllable()));
  Banner().ShowMessage();
  co_await Seconds(0.5f);
  // Pale while they are named and cannot be touched yet, so that a tap that does nothing has a
  // reason to be seen; they brighten when the child may choose.
  Ui::FadeGroup(options, kWaitingAlpha, 1);
  co_await Seconds(Say({Sound(instruction)}) + 0.2f);
  PlaySyllableSound();
  co_await Seconds(1);
  co_await cards->NameEach(soundsVfs, sounds[0]);
  Ui::FadeGroup(options, 1, 0.25f);
  Unlock();
}

std::string Game::ShownSyllable() const {
  // In capitals but for an i, which the tiles keep small so as not to pass for an l: the
  // instruction writes it so, for the child to find the same letters on the worm.
  std::string shown;
  for (const Ref<Count_Syllables_Letter>& tile : plate->Tiles())
    shown += tile->object->Get<Label>()->text.Utf8();
  return shown;
}

void Game::PlaySyllableSound() {
  Say({SyllableClip(Syllable(), variant->location == initial)});
  Tween::Scale(plate->object, Vec3(1.3f), 0.3f).PingPong(1);
}

void Game::OnTouchLetter() {
  // A touch is ignored while the voice speaks or the plate is still scaling, so it cannot cut the
  // instruction short or start a second scaling on top of the first.
  if (!sounds[0]->IsPlaying() && !Tween::IsTweening(plate->object)) PlaySyllableSound();
}

void Game::OnTouchCorrectCard(ChallengeCard&) {
  Lock();
  Record(currentWord.idNormalized, true, kit::CardNamed("UAC_" + variant->code));
  Tween::ScaleAxis(wormObject->object, 1, 1.1f, 0.2f).Easing(Ease::InOutCirc).PingPong(3);
  PlaySound("kid_laugh");
  // Takes the longer of the two times: 2 s of speech still gives 3 s, and 4.5 s gives 4.5 s.
  Win(std::max(3.0f, PlayRight({Sound(currentWord.id)})));
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  // The miss counts against the asked word, whichever card was touched.
  Record(currentWord.idNormalized, false, kit::CardNamed("UAC_" + variant->code));
  Say({kit::Effect("Touch/card_wrong"), Sound(card.i18id)});
}

void Register() {
  kit::RegisterVariants(
      Variants(), &Variant::slug, {.languages = {LANGUAGE::ES}, .build = BuildScene},
      [](const Variant& variant, Activity& entry) {
        // Set for each variant, as the initial, medial and final ones have scenes of their own
        // though BuildScene builds them all. The wins below are added up over the levels: 2 + 3 +
        // 3 + 3 makes 11 for the second variant.
        entry.scene = variant.scene;
        entry.cards = OneCard(variant.code,
                              std::reduce(variant.timesToWin.begin(), variant.timesToWin.end()));
        entry.hubs = variant.hubs;
        entry.books = variant.books;
      });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::syllable_positions
