/*
 * Runs a listening game on a printed page: several kites rise, each with a picture and its spoken
 * word, and the child touches the one that fits the instruction. StartSequence loads the bundles
 * and prepares the levels, then StartGame deals a round or ends the game. A kite's press comes
 * back through OnTouchWrong, which leaves the round open, or OnTouchCorrect, whose sequence leads
 * to StartGame again. The task handle holds the step now running, so a retry can stop it, and the
 * app's language is swapped for Spanish until the game ends or goes.
 */
#include "games/phonemes/kites/kite_game.h"

#include "ar/content_choices.h"
#include "ar/tracking_signals.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/words/character_look.h"
#include "challenges/templates/parts/solid.h"
#include "challenges/widgets/sound/audio_player.h"
#include "content/async_asset_loader.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/phonemes/kites/kite.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object_template.h"
#include "platform/text/text_3d.h"
#include "shell/companion_lines.h"
#include "shell/main_scene_link.h"
#include "theme/palette.h"

namespace brinko::kites {
namespace {

using Game = LIN_VIS_Medial_Consonant_Exp_1;

constexpr std::string_view kSlug = "lin_vis_medial_consonant_exp_1";
constexpr std::string_view kInstruction = "companion_touch_kites_medial_sound";
constexpr std::string_view kObjectiveLetter = "M";
/// The height of the kites above the hand, and the room they take about it, in the page's units.
constexpr float kKitesInitialHeight = 1.15f;
// The first kite hangs 1 to one side of the middle and the last 1 to the other.
constexpr float kSkyWidth = 2.0f;
constexpr float kStagger = 0.62f;
constexpr float kClimb = 0.5f;

void AddTree(Object& land, Vec3 at, float size) {
  Object& tree = land.AddChild("Tree");
  tree.SetLocalPosition(at);
  tree.SetLocalScale(size);
  AddSolid(tree, "Trunk", Primitive::Cylinder, Color::Hex(0x9C6B3E), {0, 0.35f, 0},
           {0.16f, 0.35f, 0.16f});
  AddSolid(tree, "Crown", Primitive::Sphere, Color::Hex(0x3FAE5A), {0, 0.95f, 0},
           {0.75f, 0.75f, 0.75f});
}

/// A hill of grass over the page, with trees and flowers, the mascot in the middle.
void Build(Object& root) {
  // Sky and word hang from the holder, not from the landscape, so the landscape's scale of one
  // half does not shrink them. The hand is inside the scaled mascot, which is why MakeKites
  // converts its position.
  Object& holder = root.AddChild("Game");
  Game& game = holder.Add<Game>();
  Object& land = holder.AddChild("Landscape");
  land.SetLocalScale(0.5f);
  AddSolid(land, "Hill", Primitive::Sphere, Color::Hex(0x8BD66B), {0, -0.05f, 0},
           {4.6f, 0.25f, 3.4f});
  AddTree(land, {-1.6f, 0, 0.8f}, 0.9f);
  AddTree(land, {1.7f, 0, 0.6f}, 0.7f);
  for (const auto& [x, z, color] : {std::tuple{-0.9f, -0.9f, theme::kRed},
                                    {1.1f, -0.8f, theme::kYellow},
                                    {0.3f, -1.2f, theme::kPurple},
                                    {-1.8f, -0.3f, theme::kOrange}}) {
    AddSolid(land, "Flower", Primitive::Sphere, color, {x, 0.12f, z}, {0.14f, 0.14f, 0.14f});
  }
  game.enviroment = land;
  Object& tovi = land.AddChild("Tovi");
  tovi.SetLocalScale(0.55f);
  game.toviContainer = tovi;
  Object& hand = tovi.AddChild("Hand");
  hand.SetLocalPosition({0.6f, 1.4f, -0.4f});
  game.companionHand = hand;
  Object& sky = holder.AddChild("Sky");
  game.sky = sky;
  Object& text = holder.AddChild("Word");
  text.SetLocalPosition({0, 0.25f, -1.1f});
  text.SetLocalEuler({0, 180, 0});
  game.uiText = text.Add<Text3D>("", 4, theme::kInk);
  game.uiText->font = Typeface::PrintBold;
  // Hidden until StartSequence has loaded what the game needs.
  land.SetActive(false);
}

SylWord WordOf(std::string_view id) {
  return SylWord(0, std::string(id), true, 0);
}

}  // namespace

int DrawTarget(int count) {
  // The result is used directly as an index, so the count must be above zero; StartGame draws only
  // while targets remain.
  return Random::Range(0, count);
}

Text Highlighted(const Text& word) {
  // Upper case comes first because the letter looked for is a capital: "cama" becomes "CAMA" with
  // its M in yellow.
  return word.ToUpper().Replace(Text(kObjectiveLetter),
                                fmt::format("<color=yellow>{}</color>", kObjectiveLetter));
}

const std::vector<std::string>& Game::Bundles() const {
  // The function returns a reference, so an empty list that outlives the call stands in until
  // there is a loader.
  static const std::vector<std::string> none;
  return loader ? loader->assetBundlesToLoad : none;
}

bool Game::Asking() const {
  // A kite that is not yet shown does not count, even if it is marked as touchable.
  return std::ranges::any_of(kitesInGame, [](const Ref<LIN_VIS_Kite>& kite) {
    return kite && kite->interactable && kite->object->IsActive();
  });
}

void Game::Wake() {
  // The kites find the game through this when they are pressed.
  instance = *this;
  // Which kite is right comes from the Spanish names of its words, so the kites play in Spanish
  // whatever the app's language, which comes back when they end or go.
  if (!languageBefore) languageBefore = Language::Current();
  // The language to return to is saved before this, and only into an empty slot, so waking twice
  // would not store Spanish as the app's own.
  Language::SetLanguage(LANGUAGE::ES);
  TrackingSignals::Instance().kiteGameDestroyed.Connect(*this, [] { DestroyElementsKites(); });
}

void Game::Start() {
  RetryStart();
}

void Game::RetryStart() {
  // Stops whatever step is running, so that two sequences never deal kites at the same time.
  game.Stop();
  game = Run(StartSequence());
}

void Game::OnDestroy() {
  GiveLanguageBack();
  DestroyElementsKites();
  PageGame::OnDestroy();
}

Task Game::StartSequence() {
  co_await Seconds(1);
  // A retry starts again from nothing.
  words.clear();
  fillWords.clear();
  for (const std::string_view id : kTargets)
    words.push_back(WordOf(id));
  for (const std::string_view id : kFillers)
    fillWords.push_back(WordOf(id));
  // A retry finds the loader of the first attempt, and the assignment below replaces its list
  // instead of adding to it.
  loader = object->GetOrAdd<AsyncAssetLoader>();
  std::vector<std::string>& bundles = loader->assetBundlesToLoad;
  bundles = {"sounds/companion/congratulations/*", "sounds/companion/alphabet_phonetics/*",
             fmt::format("ar/{}/*", kSlug), fmt::format("ar/{}/common", kSlug)};
  for (const std::vector<SylWord>* list : {&words, &fillWords}) {
    for (const SylWord& word : *list)
      bundles.push_back("obj/names/*/" + word.id);
  }
  for (const std::vector<SylWord>* list : {&words, &fillWords}) {
    for (const SylWord& word : *list)
      bundles.push_back("obj/cards/" + word.id);
  }
  bundles.emplace_back("obj/prefabs/companion_tovi");
  loadingChanged.Emit(Loading::Begun);
  co_await loader->LoadAssets();
  // The landscape is still hidden here, so a failed load leaves no half-built scene on the page.
  if (loader->Error()) {
    Fail();
    co_return;
  }
  loadingChanged.Emit(Loading::Done);
  enviroment->SetActive(true);

  const std::string language = fmt::format("/{}/", Language::Code());
  // The prefix is read after Wake has set the language, so these folders are the Spanish ones.
  vfs = VFS::InBundles({language, "/"});
  vfs.assetLoader = loader;
  soundsVfs = VFS::InBundles({language + "Sounds/", language});
  soundsVfs.assetLoader = loader;
  Banner().SetBannerBlueColours();
  // Each level takes a single right answer, and there are as many levels as entries in
  // kOptionsLevels.
  challengeLevels = brinko::Levels(std::vector<int>(std::size(kOptionsLevels), 1));
  currentLevel = 0;
  co_await Seconds(0.5f);

  // A retry keeps the mascot it already has.
  if (!m_companionTovi) {
    m_companionTovi = Companion_Tovi::AddTo(*toviContainer);
    CharacterLook::AddTo(*toviContainer, {0, 0, -1});
  }
  kit::BaseGame::BeginPlay(challengeLevels);
  ChallengeSession::ShowExitButton(false);
  // Handing the next step to the same handle comes last in this one, and keeps RetryStart able to
  // stop it.
  game = Run(StartGame(0.5f));
}

void Game::Fail() {
  LogWarning("<error> - ShowErrorMessage()");
  loadingChanged.Emit(Loading::Failed);
  // As everywhere else, the child is asked for the internet only when there is none.
  if (!BrinkoInfo::CheckInternetFast(false, true)) UIViewsController::PlayNeedInternet();
}

Task Game::StartGame(float delay) {
  co_await Seconds(delay);
  ClearGame();
  ContentChoices::Instance().kiteGameCreated = true;
  if (const Ref<CameraView> view = MainSceneLink::Instance().view) view->HideUIInterface();
  ChallengeSession::ShowExitButton(false);
  // Asks about the level of the round just played. In the first round nothing is won yet, so level
  // 0 is dealt.
  if (challengeLevels[currentLevel].CheckIfWin()) {
    if (++currentLevel >= challengeLevels.Count()) {
      LogInfo("<challenge> - GAME COMPLETE!!");
      m_companionTovi->AnimateCongrats();
      Say({Congratulations::GetAudioClipFinishChallenge(&soundsVfs)});
      // The results are the app's, in its own language.
      GiveLanguageBack();
      kit::BaseGame::Controller().finishChallenge = true;
      co_return;
    }
  }

  // These pointers lead into the word lists, which must not grow or shrink while the round is
  // being dealt. The marks set through them last into later rounds, so no word is dealt twice.
  std::vector<SylWord*> targets;
  for (SylWord& word : words) {
    if (!word.picked) targets.push_back(&word);
  }
  std::vector<SylWord*> fillers;
  for (SylWord& word : fillWords) {
    if (!word.picked) fillers.push_back(&word);
  }
  Random::Shuffle(fillers);
  // A target without its picture would leave the level without a right kite: another is taken.
  SylWord* target = nullptr;
  while (!target && !targets.empty()) {
    const int index = DrawTarget(Count(targets));
    if (vfs.Get<Sprite>(targets[index]->id + "_1")) target = targets[index];
    // Marked even when the picture is missing, so later rounds do not try that word again.
    targets[index]->picked = true;
    targets.erase(targets.begin() + index);
  }
  if (!target) {
    LogWarning("the kites have no word with a picture to ask");
    loadingChanged.Emit(Loading::Failed);
    co_return;
  }
  currentWord = *target;
  std::vector<SylWord> level{*target};
  // A level of 3 options gets the target and 2 fillers, or fewer once the unused fillers run out.
  for (int i = 0; i < kOptionsLevels[currentLevel] - 1 && i < Count(fillers); ++i) {
    level.push_back(*fillers[i]);
    fillers[i]->picked = true;
  }
  // The place in this list decides the place in the sky, so without a shuffle the right kite would
  // always come first.
  Random::Shuffle(level);
  MakeKites(level);
  // Set has just made each kite touchable. They are held back until the last one has been
  // introduced, so that nobody can answer early.
  SetInteractable(false);

  const std::string suffix = Country::FromChile() ? "" : "_latam";
  // One key finds both the written and the spoken instruction, so the two stay in step.
  const std::string key = fmt::format("{}{}", kInstruction, suffix);
  Banner().SetLinesByLeght(Texts::GetTextActivities(key));
  const float said = Say({soundsVfs.Require<AudioClip>(fmt::format("Instructions/{}", key))});
  co_await Seconds(0.1f);
  m_companionTovi->AnimateTalk(said, -1);
  Banner().ShowMessage(said);
  co_await Seconds(said);
  for (const Ref<LIN_VIS_Kite>& kite : kitesInGame) {
    // The kites can be destroyed from outside while this task waits, through the signal connected
    // in Wake.
    if (!kite) continue;
    kite->Show();
    Say({soundsVfs.Require<AudioClip>(kite->word.id)});
    co_await Seconds(1);
  }
  SetInteractable(true);
}

void Game::MakeKites(const std::vector<SylWord>& level) {
  // Each kite has a place of its own across the sky, every other one higher, so that none covers
  // another as they wander.
  const int count = Count(level);
  int height = 1;
  for (int i = 0; i < count; ++i) {
    const SylWord& word = level[i];
    const Asset<Sprite> picture = vfs.Get<Sprite>(word.id + "_1");
    // The kite is left out but its place stays empty, since places are counted from the position
    // in the list.
    if (!picture) {
      LogError("{} : Not found texture", word.id);
      continue;
    }
    const Vec3 hand = sky->ToLocal(companionHand->Position());
    // Three kites hang at -1, 0 and 1. A single one is put in the middle, which also avoids
    // dividing by zero.
    const float across = count == 1 ? 0 : (static_cast<float>(i) / (count - 1) - 0.5f) * kSkyWidth;
    // Even places hang 1.15 above the hand and odd ones 1.77.
    const Vec3 at = Vec3(across, hand.y + kKitesInitialHeight + (i % 2) * kStagger,
                         hand.z + Random::Range(-1, 2) * 0.1f);
    LIN_VIS_Kite& kite = MakeKite(*sky);
    const bool right = word.id == currentWord.id;
    // The rising number gives each kite its own wandering height, 0.03 more than the one made
    // before it.
    kite.Set(word, at, companionHand, picture, right, height++);
    if (right) correctKite = kite;
    kitesInGame.push_back(kite);
  }
}

void Game::SetInteractable(bool on) {
  for (const Ref<LIN_VIS_Kite>& kite : kitesInGame) {
    if (kite) kite->interactable = on;
  }
}

float Game::Say(const std::vector<Asset<AudioClip>>& clips) {
  AudioPlayer& player = object->GetOrAdd<AudioPlayer>();
  // Whatever is still being said gives way to the new clips. The length returned is what StartGame
  // waits on before it shows the kites.
  player.StopAllSounds();
  if (sounds.empty()) sounds = AddAudioSources(*object, 1);
  return player.PlaySequence(sounds[0], clips, 0);
}

void Game::OnTouchCorrect() {
  uiText->text = Highlighted(Texts::GetTextNameCharacter(currentWord.id));
  // Closes the round at once, so that a second press cannot raise the level bar again.
  SetInteractable(false);
  Say({kit::Effect("Touch/card_success"), soundsVfs.Require<AudioClip>(currentWord.id),
       Congratulations::GetAudioClipRandomCongratulation(false, &soundsVfs)});
  // Counted before the next StartGame, which asks whether the level is won.
  kit::BaseGame::LevelBar().IncreaseLevelBar();
  game = Run(CorrectOptionSequence());
}

Task Game::CorrectOptionSequence() {
  co_await Seconds(0.5f);
  for (const Ref<LIN_VIS_Kite>& kite : kitesInGame) {
    if (!kite) continue;
    if (kite == correctKite) {
      // The climb of 1 unit takes 6 seconds, the same as the wait below, so the kite finishes
      // rising before the next round is started.
      kite->Fly(kClimb * 2, 6);
    } else {
      kite->FlyAway();
    }
  }
  m_companionTovi->AnimateCongrats();
  co_await Seconds(6);
  game = Run(StartGame(1.5f));
}

void Game::OnTouchWrong(LIN_VIS_Kite& kite) {
  // The kites stay touchable, so the child can try again. The word is shown without the coloured
  // letter.
  m_companionTovi->AnimateIncorrectOption();
  uiText->text = Texts::GetTextNameCharacter(kite.word.id).ToUpper();
  Say({kit::Effect("Touch/card_wrong"), soundsVfs.Require<AudioClip>(kite.word.id)});
  kite.Fly(-1, 3);
}

void Game::GiveLanguageBack() {
  // The exchange empties the slot, so the call from OnDestroy does nothing if the language was
  // already given back at the end of the game.
  if (languageBefore) Language::SetLanguage(*std::exchange(languageBefore, std::nullopt));
}

void Game::ClearGame() {
  if (uiText) uiText->text = {};
  // Must come before the list is cleared, because the kites to destroy are found through it.
  DestroyElementsKites();
  kitesInGame.clear();
  correctKite = nullptr;
}

void Game::DestroyElementsKites() {
  for (const Ref<LIN_VIS_Kite>& kite : kitesInGame) {
    // The signal reaches this without clearing the list, so entries of kites already gone can
    // still be in it.
    if (kite) kite->DestroyKite();
  }
}

void Register() {
  // Makes Build available under the template name that ends in the game's slug.
  Templates::Register(fmt::format("Prefabs/TQ/{}", kSlug), Build);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::kites
