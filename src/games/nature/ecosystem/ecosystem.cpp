/*
 * Asks which animal lives in the place on show, over a single level of questions. Prepare() draws
 * the animals to ask about, Deal() moves currentOption on, and Ask() plays the intro or travels.
 * PlayNewOptionSound() speaks the question and then lays out the answer cards one by one. A click
 * goes through AnimalButton::Clicked() to WrongAnswer() or CorrectAnswer(); a right answer puts
 * the animal into the scene and brings up the next button, which leads by way of an optional tip
 * to StartGame(). Options are passed around as pointers into kAnimals, so the same animal means
 * the same address.
 */
#include "games/nature/ecosystem/ecosystem.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/praise.h"
#include "content/word_objects.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::NAT_VIS_1_Ecosystem {
namespace {

using Game = Challenge_NAT_VIS_1_Ecosystem;
using enum Ecosystem;

constexpr CardSet kCards{
    "CAC_RLASSE",
    {{"UAC_RACDS", 3}, {"UAC_RACSA", 5}, {"UAC_RACSE", 2}, {"UAD_RACMA", 2}, {"UAC_RACPO", 2}}};

EcosystemAnimal Row(std::string id, Ecosystem ecosystem, UniqueCard card, float scale,
                    Vec3 position, Vec3 rotation, std::vector<Ecosystem> alsoLivesIn = {}) {
  EcosystemAnimal animal;
  animal.modelId = animal.iconId = animal.i18nId = std::move(id);
  animal.acchievementId = card;
  animal.ecosystem = ecosystem;
  animal.scale = Vec3(scale);
  animal.position = position;
  animal.rotation = rotation;
  animal.alsoLivesIn = std::move(alsoLivesIn);
  return animal;
}

// A wolf is no desert animal, and lives in the tundra, which the quiz also shows: the desert's
// third animal is the camel. Seals and penguins swim in the sea as well as living at the poles.
const std::vector<EcosystemAnimal> kAnimals = {
    Row("lizard", DESERT, kCards["UAC_RACDS"], 0.7f, {-0.122f, 0.25f, 2.757f}, {0, 106.39f, 0}),
    Row("rabbit", DESERT, kCards["UAC_RACDS"], 0.4f, {0, 0, 3.03f}, {0, 0, 0}),
    Row("camel", DESERT, kCards["UAC_RACDS"], 0.5f, {0.45f, 0, 2.4f}, {0, 150, 0}),
    Row("elephant", SAVANNA, kCards["UAC_RACSA"], 3, {0, 0.088f, 3.28f}, {0, -10, 0}),
    Row("lion", SAVANNA, kCards["UAC_RACSA"], 0.5f, {0, 0.08f, 3.28f}, {0, 0, 0}),
    Row("giraffe", SAVANNA, kCards["UAC_RACSA"], 0.5f, {0.2f, 0.081f, 2.6f}, {0, 145, 0}),
    Row("rhino", SAVANNA, kCards["UAC_RACSA"], 0.6f, {0, 0.08f, 3.17f}, {0, 0, 2.53f}),
    Row("zebra", SAVANNA, kCards["UAC_RACSA"], 0.4f, {0, 0.084f, 3.28f}, {0, 0, 0}),
    Row("monkey", JUNGLE, kCards["UAC_RACSE"], 0.8f, {0, 0.139f, 3.53f}, {0, 0, 0}),
    Row("frog", JUNGLE, kCards["UAC_RACSE"], 0.8f, {0, 0.132f, 3.69f}, {0, 0, 0}),
    Row("turtle", MARINE, kCards["UAD_RACMA"], 2, {0, -24, -3}, {0, 0, 0}),
    Row("dolphin", MARINE, kCards["UAD_RACMA"], 4, {0, -22.2f, -3}, {50, 20, 0}),
    Row("penguin", POLAR, kCards["UAC_RACPO"], 0.4f, {-0.24f, 0, 2}, {0, -42.38f, 0}, {MARINE}),
    Row("seal", POLAR, kCards["UAC_RACPO"], 1, {-0.52f, 0, 1.16f}, {0, -45, 0}, {MARINE}),
};

// Indexed by the Ecosystem value, as kNames is in NameOf(): savanna, polar, jungle, marine,
// desert. Reordering one list without the enum would give a place the tips of another.
const std::vector<std::string> kTips[] = {
    {"companion_tips_ecosystem_savannas_scarce_vegetation",
     "companion_tips_ecosystem_many_animals_migrate_out"},
    {"companion_tips_ecosystem_poles_susface_planet",
     "companion_tips_ecosystem_northern_polar_called_arctic",
     "companion_tips_ecosystem_polar_habitants_very_cold"},
    {"companion_tips_ecosystem_rainforests_called"},
    {"companion_tips_ecosystem_ocenas_cover_70_earths_surface",
     "companion_tips_ecosystem_did_you_know_70_oxygen",
     "companion_tips_ecosystem_ocenas_two_thirds_our_planet"},
    {"companion_tips_ecosystem_deserts_most_challenging",
     "companion_tips_ecosystem_deserts_good_location"},
};

constexpr std::string_view INTRO_CLIP = "companion_intro_help_me_find_ecosystem_animal";
constexpr std::string_view QUESTION_1_CLIP = "companion_what_animal_live_this_place";

struct Anchors {
  Vec2 min;
  Vec2 max;
};
// Anchors are fractions of the container. The cards stand in two bands, 0.6 to 1 and 0.1 to 0.5,
// and the columns touch, so the offsets set on each card make the gaps between neighbours.
const std::vector<Anchors> kTwoButtons = {{{0.25f, 0.6f}, {0.5f, 1}},
                                          {{0.5f, 0.1f}, {0.75f, 0.5f}}};
const std::vector<Anchors> kThreeButtons = {{{0.125f, 0.6f}, {0.375f, 1}},
                                            {{0.375f, 0.1f}, {0.625f, 0.5f}},
                                            {{0.625f, 0.1f}, {0.875f, 0.5f}}};
const std::vector<Anchors> kFourButtons = {{{0.1f, 0.6f}, {0.3f, 1}},
                                           {{0.3f, 0.6f}, {0.5f, 1}},
                                           {{0.5f, 0.1f}, {0.7f, 0.5f}},
                                           {{0.7f, 0.1f}, {0.9f, 0.5f}}};
// Indexed by difficult, which rises by one per right answer: 0 to 2 show two cards, 3 to 5 three,
// and 6 to 8 four. CorrectAnswer() stops it at kLastDifficult, here 8.
const std::vector<Anchors>* const optionsByDifficult[] = {
    &kTwoButtons,   &kTwoButtons,  &kTwoButtons,  &kThreeButtons, &kThreeButtons,
    &kThreeButtons, &kFourButtons, &kFourButtons, &kFourButtons};
constexpr int kLastDifficult = std::size(optionsByDifficult) - 1;

/// The animation that each animal plays when it appears.
int AnimationOf(std::string_view id) {
  if (id == "dolphin" || id == "penguin") return 1;
  if (id == "lion" || id == "zebra") return 2;
  return 0;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  game.cameraEye = board.camera.object;
  game.optionsButtonsContainer = theme::AddBox(board.area, "Options", {.y = 0.22f, .spanY = 0.44f});
  game.buttonNext = theme::AddIconButton(board.area, "ButtonNext", "next",
                                         {.x = 0.86f, .y = 0.5f, .w = 36, .h = 36});
  game.buttonNext->object->SetActive(false);
  game.buttonNext->onClick.Bind(game, &Game::ContinueNextOption);
}

}  // namespace

std::string NameOf(Ecosystem ecosystem) {
  static constexpr std::string_view kNames[] = {"savanna", "polar", "jungle", "marine", "desert"};
  return std::string(kNames[static_cast<int>(ecosystem)]);
}

std::span<const EcosystemAnimal> AllOptions() {
  return kAnimals;
}

bool LivesIn(const EcosystemAnimal& animal, Ecosystem ecosystem) {
  return animal.ecosystem == ecosystem || std::ranges::count(animal.alsoLivesIn, ecosystem) > 0;
}

float ClipSeconds(const kit::Clip& clip) {
  return clip ? clip->Length() : 1;
}

std::vector<const EcosystemAnimal*> PrepareOptionsToPlay(int questions) {
  std::vector<const EcosystemAnimal*> drawn;
  while (Count(drawn) < questions) {
    // The first group has five animals, one from each ecosystem, even when 3 are wanted; the
    // second has what remains. That group also shuns the ecosystem of the last animal drawn, which
    // leaves four, so the function can serve at most 9 questions: with 10 the draw below would not
    // end.
    const int size = drawn.empty() ? 5 : questions - Count(drawn);
    std::vector<const EcosystemAnimal*> group;
    for (int place = 0; place < size; ++place) {
      const EcosystemAnimal* animal = nullptr;
      // An animal is refused if it was used before, if its ecosystem is already in this group, or
      // if that ecosystem ended the group before. drawn grows only after a group is full, so the
      // last test holds for the whole group and not just its first place.
      const auto taken = [&](const EcosystemAnimal* candidate) {
        return std::ranges::count(group, candidate) > 0 ||
               std::ranges::any_of(
                   group,
                   [&](const auto* each) { return each->ecosystem == candidate->ecosystem; }) ||
               std::ranges::count(drawn, candidate) > 0 ||
               (!drawn.empty() && drawn.back()->ecosystem == candidate->ecosystem);
      };
      do {
        animal = &kAnimals[Random::Range(0, Count(kAnimals))];
      } while (taken(animal));
      group.push_back(animal);
    }
    drawn.insert(drawn.end(), group.begin(), group.end());
  }
  return drawn;
}

std::vector<const EcosystemAnimal*> DrawButtons(const EcosystemAnimal& asked,
                                                std::span<const EcosystemAnimal* const> drawn,
                                                int count) {
  std::vector<const EcosystemAnimal*> slots{&asked};
  while (Count(slots) < count) {
    // Candidates come from the animals drawn for this game, whose first five cover all five
    // ecosystems, so enough different places are at hand for four cards.
    const EcosystemAnimal* candidate = drawn[Random::Range(0, Count(drawn))];
    const bool used = std::ranges::any_of(slots, [&](const EcosystemAnimal* slot) {
      return slot == candidate || slot->ecosystem == candidate->ecosystem;
    });
    // An animal that also lives in the asked place would be a second right answer. For the turtle,
    // penguin and seal are refused, which leaves savanna, jungle and desert: just enough for three
    // wrong cards.
    if (!used && !LivesIn(*candidate, asked.ecosystem)) slots.push_back(candidate);
  }
  // The asked animal went in first, so the slots are mixed, or the answer would stay in the first
  // place.
  for (int i = 0; i < Count(slots); ++i)
    std::swap(slots[i], slots[Random::Range(0, Count(slots))]);
  return slots;
}

void AnimalButton::Clicked() {
  if (!game || !game->buttonsTouchable) return;
  if (animal == game->currentOption) {
    game->CorrectAnswer(*this);
  } else {
    game->WrongAnswer(*this);
  }
}

void Game::Prepare() {
  levels = {questionsToPlay};
  optionsToPlay = PrepareOptionsToPlay(questionsToPlay);
  SetFirstEcosystem();
  HoldWhatTheRoundsShow();
}

void Game::Deal() {
  // The first deal leaves currentOption as it stands; later deals remember it in previousOption
  // and take the next one drawn. Ask() then tells the first round from the rest by previousOption
  // still being null.
  if (!std::exchange(firstAsked, true)) {
  } else {
    previousOption = currentOption;
    currentOption = optionsToPlay[indexOpt++];
  }
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  if (!previousOption) {
    co_await PlayIntro();
  } else {
    co_await TravelToNextEcosystem();
  }
}

void Game::ClearGame() {
  CleanButtons();
}

Task Game::PlayIntro() {
  co_await Seconds(1);
  co_await Seconds(Instruct(INTRO_CLIP) + 1);
  co_await PlayNewOptionSound();
}

Task Game::PlayNewOptionSound() {
  // The started task sets timeInstructionName before its first wait, and the next line reads it,
  // so no co_await may move ahead of that assignment.
  Run(PlayInstructionAndNameEcosystem());
  co_await Seconds(timeInstructionName + 1);
  co_await CreateButtonOptions();
}

Task Game::PlayInstructionAndNameEcosystem() {
  const std::string place = NameOf(currentOption->ecosystem);
  const kit::Clip question =
      soundsVfs.Get<AudioClip>(fmt::format("Instructions/{}", QUESTION_1_CLIP));
  const kit::Clip name = soundsVfs.Get<AudioClip>("Instructions/" + place);
  // Covers the 1 second pause, both clips and 1 second to spare. With clips of 3 s and 1 s this is
  // 6, and the cards start after 7.
  timeInstructionName = 2 + (question ? question->Length() : 0) + (name ? name->Length() : 0);
  co_await Seconds(1);
  if (question) co_await Seconds(Instruct(QUESTION_1_CLIP));
  if (name) co_await Seconds(Instruct(place));
}

Task Game::CreateButtonOptions() {
  CleanButtons();
  const std::vector<Anchors>& layout = *optionsByDifficult[difficult];
  const std::vector<const EcosystemAnimal*> slots =
      DrawButtons(*currentOption, optionsToPlay, Count(layout));
  for (int i = 0; i < Count(slots); ++i) {
    const EcosystemAnimal& option = *slots[i];
    theme::Card card =
        theme::AddCaptionedCard(*optionsButtonsContainer, option.modelId, {},
                                Picture(option.iconId + "_1"), kit::WordText(option.i18nId));
    card.object.Rect().SetAnchors(layout[i].min, layout[i].max).SetPivot(Vec2(0.5f));
    card.object.Rect().SetOffsets(theme::Units(Vec2(2, 0)), theme::Units(Vec2(-2, 0)));
    AnimalButton& answer = card.object.Add<AnimalButton>();
    answer.game = *this;
    answer.animal = &option;
    answer.button = card.object.GetOrAdd<Button>();
    answer.button->onClick.Bind(answer, &AnimalButton::Clicked);
    inGameButtons.emplace_back(answer);
    card.object.SetLocalScale(0.01f);
    Tween::Scale(card.object, Vec3(1), 0.3f).Easing(Ease::OutBack);
    const kit::Clip clip = Sound(option.i18nId);
    Banner().PutInTop();
    Banner().SetOneLineExpresion(kit::WordText(option.i18nId));
    Banner().ShowMessage(i + 1 == Count(slots) ? ClipSeconds(clip) + 1 : 0);
    Say({clip});
    co_await Seconds(ClipSeconds(clip) + 0.25f);
  }
  // Touches open here, after the last card has been shown and named; until then Clicked() ignores
  // them.
  buttonsTouchable = true;
}

void Game::WrongAnswer(AnimalButton& button) {
  // The mistake is filed under the animal asked for, not the one touched. Nothing is locked, so
  // the child can try again at once.
  Record(currentOption->modelId, false, currentOption->acchievementId);
  Say({kit::Effect("Touch/card_wrong")});
  theme::MarkWrong(*button.object);
}

void Game::CorrectAnswer(AnimalButton&) {
  // Closed at once, so a second click on a card cannot record the answer twice.
  buttonsTouchable = false;
  Lock();
  Record(currentOption->modelId, true, currentOption->acchievementId);
  Run(AnimateCorrectAnswer());
  difficult = std::min(difficult + 1, kLastDifficult);
}

Task Game::AnimateCorrectAnswer() {
  Say({kit::Effect("Touch/card_success")});
  LevelBar().IncreaseLevelBar();
  co_await Seconds(1);
  Say({Congratulations::GetAudioClipRandomCongratulation()});
  Preview(false);
  CreateAnimal();
  for (const Ref<AnimalButton>& button : inGameButtons)
    Tween::Scale(button->object, Vec3(0.85f), 0.3f);
  co_await Seconds(1);
  // buttonsTouchable is still false, so this does not open the answer cards again; the child goes
  // on with the next button.
  Unlock();
  buttonNext->object->SetActive(true);
  buttonNext->object->SetLocalScale(0.01f);
  Tween::Scale(buttonNext->object, Vec3(1), 0.3f).Easing(Ease::OutBack);
}

void Game::CreateAnimal() {
  Object& created = WordObjects::CreateExperience(currentOption->modelId,
                                                  {.vfs = &vfs, .container = currentEcosystem});
  created.SetLocalScale(currentOption->scale);
  created.SetLocalPosition(currentOption->position);
  created.SetLocalEuler(currentOption->rotation);
  // The animal starts at nothing and grows to the size in its row, which is measured within
  // currentEcosystem, as its place and turn are.
  created.SetLocalScale(0);
  Tween::Scale(created, currentOption->scale, 0.5f).Easing(Ease::OutBack);
  WordObjects::AnimateExperience(created, AnimationOf(currentOption->modelId), true);
  animal = created;
}

void Game::ContinueNextOption() {
  // A second click finds the button inactive and ends here, so the next round is started once.
  if (!buttonNext->object->IsActive()) return;
  buttonNext->object->SetActive(false);
  Run(NextAfterTip());
}

Task Game::NextAfterTip() {
  float timeTips = 0;
  // exchange() returns the old value and stores its opposite, so tips are given on alternate
  // rounds. Without one the wait is just 0.1 s.
  if (std::exchange(playTips, !playTips)) timeTips = PlayTipsEcosystem();
  co_await Seconds(timeTips + 0.1f);
  StartGame(0);
}

float Game::PlayTipsEcosystem() {
  const std::vector<std::string>& tips = kTips[static_cast<int>(currentOption->ecosystem)];
  const std::string& tip = tips[Random::Range(0, Count(tips))];
  return Instruct(tip, true);
}

void Game::CleanButtons() {
  for (const Ref<AnimalButton>& button : std::exchange(inGameButtons, {}))
    button->object->Destroy();
  buttonsTouchable = false;
}

void Register() {
  Activities::Register({.slug = "NAT_VIS_1_Ecosystem", .build = BuildScene, .cards = kCards});
}

// A namespace-scope object hands Register() over during static initialisation, so nothing else
// here needs to call it. kCards is constexpr and therefore ready by then.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::NAT_VIS_1_Ecosystem
