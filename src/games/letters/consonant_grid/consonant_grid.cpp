/*
 * Runs the consonant game: a grid of letters with stars and padlocks, then turns in which the
 * child finds two pictures for the chosen letter. HandleActionTQ stores the choice and hands over
 * to the pick-then-play base; PlayPicked then starts NextTurn, which deals the cards, presents the
 * letter, names the pictures and only then unlocks them. The touch handlers record the answers,
 * and the second right card schedules another turn. The running turn is held in `turn`, which is
 * stopped before a touch or a new pick replaces it. `picked` remembers what has been used since
 * the choice, across both levels.
 */
#include "games/letters/consonant_grid/consonant_grid.h"

#include <map>
#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/sound/audio_player.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "core/country.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::consonant_grid {
namespace {

using Game = Challenge_LIN_VIS_Grid_Positions_Consonantal;

constexpr char kChoose[] = "companion_choose_consonant";
constexpr char kSecond[] = "companion_now_select_second_object";
/// Wrong answers recorded in a turn, at most.
constexpr int kAttempts = 2;
// Indexed by currentLevel, which counts from 0, so a further level in HandleActionTQ needs a
// further entry here. The two right pictures are part of the number: 4 leaves room for two
// fillers, 6 for four.
constexpr int kCardsPerLevel[] = {4, 6};
/// How long Tovi takes to hold up what it shows.
constexpr float kLetterShown = 2.8f;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  Object& play = theme::AddBox(board.area, "Play");
  // Header and cards are both children of this box, so the alpha and the touch flags of this one
  // group govern the whole play. The cards also have a group of their own, which lets them stay
  // hidden while the header is seen.
  game.playView = play.Add<CanvasGroup>();
  Object& header = theme::AddBox(play, "Header", {.y = 0.8f, .w = 180, .h = 104});
  Object& tovi = theme::AddBox(header, "Tovi", {.x = 0.24f, .w = 84, .h = 108});
  tovi.Add<Image>(kClear);
  tovi.Add<Button>().onClick.Bind(game, &Game::OnToviTouched);
  game.tovi = Companion_Tovi::AddView(tovi, {});
  Object& worm = theme::AddBox(header, "Worm", {.x = 0.7f, .w = 100, .h = 100});
  game.wormStick = theme::AddPicture(worm, "Stick", {}, {.w = 6, .h = 36, .dy = -2});
  game.wormObject = theme::AddPicture(worm, "WormBody", {}, {.w = 100, .h = 40, .dy = -28});
  game.uiTextLetter =
      theme::AddPill(worm, "Letter", {}, {.w = 44, .h = 40, .dy = 24}, {.size = 26}).label;
  game.cards = kit::AddAnswerCards(play, {.y = 0.3f, .w = -12, .spanY = 0.58f}, *game.object);
  game.gridGeneric = AddGridGeneric(*board.canvas.object);
}

/// The 3D letter that Tovi holds up.
Asset<ObjectTemplate> LetterPrefab(const std::string& letter) {
  // Asset names are in lower case while the tables hold capitals: "M" becomes "letter_m".
  return WordAssets::GetLetterPrefab("letter_" + Text(letter).ToLower().Utf8());
}

// Chile is tested first, so it wins even when the app is also in the book mode.
Edition EditionOfApp() {
  if (Country::FromChile()) return Edition::Chile;
  return AppModes::IsBook(TQMODE::ZUQ2) ? Edition::Workbook : Edition::Other;
}

}  // namespace

// The namespace must be spelled out: inside the member the plain name finds the member itself, not
// the free function of the tables.
std::vector<std::string> Game::FairFillers(const std::string& consonant) const {
  return consonant_grid::FairFillers(wordsFill, consonant, variant->position);
}

void Game::MakeReady() {
  complexity = Complexity::Moderate;
  // Two sources, so that a letter's sound or the laugh can overlap speech: sounds[0] carries the
  // sequences of names, effects and praise, sounds[1] the phonetic and the laugh.
  sounds = AddAudioSources(*object, 2);
  vfs = kit::PictureLookup();
  vfs.AddLocation("/Letters/");
  soundsVfs = kit::SoundLookup();
  soundsVfs.AddLocation(fmt::format("/Sounds Teacher/Phonetics/{}/", Language::Code()));
  GetSizesCanvas(*canvas->object);
  Banner().SetBannerBlueColours();
  // Has to come before the tables and the worm picture below, which are all read through
  // `variant`; `edition` is likewise needed before the three lists.
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  edition = EditionOfApp();
  optionsGrid = variant->Letters(edition);
  groups = variant->Groups(edition);
  wordsFill = variant->Fillers(edition);
  wormObject->sprite = vfs.Require<Sprite>(fmt::format("textures/worm_{}", variant->worm));
  wormStick->sprite = vfs.Require<Sprite>("textures/stick");
  playView->SetShown(false);

  // Letters and pictures are filled in step with optionsGrid. RefreshStarsAndLocks later pairs
  // cards with letters by index alone, so the order must stay the same throughout.
  std::vector<std::string> letters;
  std::vector<Asset<Sprite>> pictures;
  for (const GridLetter& each : optionsGrid) {
    letters.push_back(each.letter);
    pictures.push_back(
        vfs.Require<Sprite>("letter_challenge_03_fill_" + Text(each.letter).ToLower().Utf8()));
    tovi->HoldReady(LetterPrefab(each.letter));
  }
  gridGeneric->DealPicks(
      {.options = letters, .pictures = pictures, .cardPrefix = variant->cardPrefix},
      [this](const std::string& option) { HandleActionTQ(option); });
  // Needs the cards dealt just above, since it walks the grid's templates.
  RefreshStarsAndLocks();
  gridGeneric->ShowPicks(true);
}

void Game::Start() {
  BeginPlay();
  Banner().ShowMessageByID(kChoose, soundsVfs, true);
}

// Works in two passes because a padlock depends on the stars of the letters before it: first every
// card gets its stars, then Locks decides for the whole row. Called when the grid is made ready
// and again on the way back from play, when new answers may have changed the stars.
void Game::RefreshStarsAndLocks() {
  std::vector<int> stars;
  for (const Ref<UIGridGenericCard>& card : gridGeneric->templates) {
    // SetStars takes a percentage; the star count that Locks needs is read back from the card
    // afterwards.
    card->SetStars(kit::CardPercentage(card->idAC));
    stars.push_back(card->starsNumber);
  }
  const std::vector<bool> locked = Locks(optionsGrid, stars);
  for (int index = 0; index < Count(locked); ++index) {
    const Ref<UIGridGenericCard>& card = gridGeneric->templates[index];
    locked[index] ? card->EnablePadlock() : card->DisablePadlock();
  }
}

// A choice made while a turn is being played is ignored, so the state reset below can't be pulled
// away from under a running turn.
void Game::HandleActionTQ(const std::string& option) {
  if (IsPlaying()) return;
  // Each choice plays both levels afresh.
  levels = Levels{2, 2};
  currentLevel = 0;
  Controller().finishChallenge = false;
  LevelBar().SetLevelInfo(levels, 0, false);
  Banner().HideMessageNow();
  // Capitals, because the groups are matched by exact comparison with letterLevel and the card ids
  // end in the same letter.
  selectedLetterFromGrid = Text(option).ToUpper().Utf8();
  picked.clear();
  // The first group of the letter is taken here for its sound; NextTurn picks the pair to ask.
  // With variation "1", G plays "g_1", while F, which has none, plays "f".
  const auto group =
      std::ranges::find(groups, selectedLetterFromGrid, &ConsonanticGroup::letterLevel);
  kit::Clip sound;
  if (group != groups.end()) {
    currentGroup = *group;
    sound = soundsVfs.Require<AudioClip>(
        Text(option).ToLower().Utf8() +
        (group->soundVariation.empty() ? "" : "_" + group->soundVariation));
  }
  // The consonant sounds, and half a second after it the turn begins; Back goes to the grid at
  // once.
  Picked(*gridGeneric, option, sound,
         Step{.repick = Repick::Ignored, .pause = 0.5f, .opensAtPick = true});
}

// The option isn't needed: HandleActionTQ has already kept it in selectedLetterFromGrid. The old
// task is stopped first so that two turns never drive the same cards.
void Game::PlayPicked(const std::string& /*option*/) {
  turn.Stop();
  turn = Run(NextTurn());
}

// Leaves the play locked and invisible with no cards and no right answers counted. NextTurn brings
// it back in stages, and BackToPick uses the same reset to leave.
void Game::ClearGame() {
  gridGeneric->ShowGrid(false);
  Lock();
  playView->alpha = 0;
  cards->object->Get<CanvasGroup>()->alpha = 0;
  cards->dealer->Clear();
  currentPhase = 0;
}

// IsAsking reads `interactable`, so it answers false from here until Unlock.
void Game::Lock() {
  playView->interactable = playView->blocksTouches = false;
}

void Game::Unlock() {
  playView->interactable = playView->blocksTouches = true;
}

Task Game::StartGame(float startDelay) {
  co_await Seconds(startDelay);
  co_await NextTurn();
}

// The win is checked at the start of a turn, so the level-completed scene comes after the praise
// of the turn that won it. All per-turn state is cleared before that check, and the cards stay
// untouchable until NameCards ends.
Task Game::NextTurn() {
  correctOptions.clear();
  currentAttempts = 0;
  doneAttempts = false;
  ClearGame();
  if (levels[currentLevel].CheckIfWin()) {
    ++currentLevel;
    Banner().HideMessageNow();
    // currentLevel has just moved on, so after the second of two levels it is 2 and equals the
    // count. Returning below keeps it from being used as an index past the end of the levels and
    // of kCardsPerLevel.
    const bool last = currentLevel >= levels.Count();
    if (last) LogInfo("{} - GAME COMPLETE!!", Slug());
    Controller().finishChallenge = last;
    ChallengeSession::HideUICanvas();
    co_await LevelCompletedAnimation(canvas, currentLevel);
    if (last) co_return;
  }
  ChallengeSession::ShowUICanvas();

  // Keeps the pairs of this letter and level that haven't been asked since the choice. The tables
  // count levels from 1, hence the + 1. A pair is remembered as "seal+fire", which can't be
  // confused with a filler, remembered by its bare id.
  std::vector<ConsonanticGroup> open = groups;
  std::erase_if(open, [&](const ConsonanticGroup& group) {
    const bool used =
        std::ranges::find(picked, group.words[0] + "+" + group.words[1]) != picked.end();
    return group.letterLevel != selectedLetterFromGrid || group.level != currentLevel + 1 || used;
  });
  // When no unused pair is left, currentGroup keeps its value and the same pair is asked again.
  if (!open.empty()) {
    currentGroup = Random::Pick(open);
    picked.push_back(currentGroup->words[0] + "+" + currentGroup->words[1]);
  }
  if (!currentGroup) {
    LogError("{} - no words for the consonant {}", Slug(), selectedLetterFromGrid);
    co_return;
  }
  // A reference into currentGroup that is still read after the waits below; assigning another
  // group while this task is suspended would change the letter in the middle of a turn.
  const ConsonanticGroup& group = *currentGroup;
  uiTextLetter->text = group.letterLevel;

  std::vector<std::string> ids(group.words.begin(), group.words.end());
  correctOptions = ids;
  // Fillers join the two right words until the level's number is reached. Those already used since
  // the choice are skipped, so they don't come back in level two either; if the list runs out,
  // fewer cards are dealt.
  std::vector<std::string> fillers = FairFillers(group.letterLevel);
  Random::Shuffle(fillers);
  for (const std::string& id : fillers) {
    if (Count(ids) == kCardsPerLevel[currentLevel]) break;
    if (std::ranges::find(picked, id) != picked.end()) continue;
    picked.push_back(id);
    ids.push_back(id);
  }
  co_await DealHidden([&] {
    cards->Deal(ids, vfs, [&](const std::string& id) {
      return id == group.words[0] || id == group.words[1];
    });
  });
  // Shows the header only: the cards' own group is still at alpha 0 from ClearGame and fades in
  // after the letter has been sounded.
  playView->alpha = 1;

  const kit::Clip instruction = Sound(variant->instruction);
  Banner().ShowMessageWithAudio(
      fmt::format("{} {}.", Texts::GetTextActivities(variant->instruction), group.letterLevel),
      {instruction}, false);
  // The letter rises halfway through the instruction. The next wait covers the other half plus 0.1
  // s, but at least 2.8 s: a 4 s instruction puts the phonetic at 2 + 2.8 = 4.8 s, a 6 s one at 3
  // + 3.1 = 6.1 s.
  co_await Seconds(LengthOf(instruction) / 2);
  tovi->AnimateShowObject(LetterPrefab(group.letterLevel), true);
  // Tovi holds the letter up a moment later, and then it is sounded.
  co_await Seconds(std::max(LengthOf(instruction) / 2 + 0.1f, kLetterShown));
  co_await Seconds(PlayPhonetic());
  Ui::FadeGroup(cards->object->Get<CanvasGroup>(), 1, 0.5f);
  co_await Seconds(1);
  co_await NameCards();
}

// Names the cards not yet found, one after another, and unlocks the play at the very end, so no
// touch can cut into the naming. It serves both the start of a turn and the search for the second
// picture.
Task Game::NameCards() {
  AudioPlayer& player = object->GetOrAdd<AudioPlayer>();
  for (const Ref<ChallengeCard>& card : cards->Cards()) {
    if (card->IsDone()) continue;
    card->Pin();
    const kit::Clip name = Sound(card->i18id);
    // A card without a recorded name is passed over without a pause.
    if (!name) continue;
    player.StopAllSounds();
    co_await Seconds(player.PlaySequence(sounds[0], {name}, 0) + 0.2f);
  }
  Unlock();
}

// Returns how long the sound lasts, for the caller to wait, or 0 when nothing was started: no
// group, the source still busy, or no clip. The plain or varied name is tried first, then
// variation 1: "f", then "f_1".
float Game::PlayPhonetic() {
  if (!currentGroup || sounds[1]->IsPlaying()) return 0;
  const std::string& variation = currentGroup->soundVariation;
  const std::string letter = Text(currentGroup->letterLevel).ToLower().Utf8();
  kit::Clip clip = soundsVfs.Get<AudioClip>(variation.empty() ? letter : letter + "_" + variation);
  if (!clip) clip = soundsVfs.Require<AudioClip>(letter + "_1");
  if (!clip) return 0;
  sounds[1]->PlayOneShot(clip);
  return LengthOf(clip);
}

void Game::OnToviTouched() {
  // Ignoring touches during the animation keeps repeated taps from queuing several delayed sounds.
  if (!IsPlaying() || !currentGroup || tovi->animating) return;
  tovi->AnimateShowObject(LetterPrefab(currentGroup->letterLevel), true);
  After(kLetterShown, [this] { PlayPhonetic(); });
}

// Locks at once, so a second card can't be touched while this one is being praised; the play opens
// again through NameCards, here or in the next turn. The answer is filed under the touched word,
// on the card of the chosen letter, such as "UAC_RCIPF".
void Game::OnTouchCorrectCard(ChallengeCard& card) {
  tovi->AnimateCorrectOption();
  kit::Record(card.i18id, true, kit::CardNamed(variant->cardPrefix + selectedLetterFromGrid));
  Lock();
  ++currentPhase;
  Tween::ScaleAxis(wormObject->object, 1, 1.1f, 0.2f).Easing(Ease::InOutCirc).PingPong(3);
  sounds[1]->PlayOneShot(Sound("kid_laugh"));
  AudioPlayer& player = object->GetOrAdd<AudioPlayer>();
  player.StopAllSounds();
  const float time = player.PlaySequence(sounds[0],
                                         {kit::Effect("Touch/card_success"), Sound(card.i18id),
                                          Congratulations::GetAudioClipRandomCongratulation()},
                                         0);
  turn.Stop();
  turn = Run(OnTouchCorrectCardCR(time));
}

Task Game::OnTouchCorrectCardCR(float time) {
  LevelBar().IncreaseLevelBar();
  co_await Seconds(time);
  if (currentPhase >= 2) {
    tovi->AnimateCongrats();
    // Replaces the handle of the very task that is running, so it must return straight away and
    // leave the cards to the new turn.
    turn = Run(StartGame(1));
    co_return;
  }
  co_await Seconds(Banner().ShowMessageByID(kSecond, soundsVfs, false));
  co_await NameCards();
}

// Files the mistake under one of the right words, as the question that was missed, not under the
// picture touched. The play stays unlocked and the turn goes on.
void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  tovi->AnimateIncorrectOption();
  const std::string question = correctOptions.empty() ? card.i18id : Random::Pick(correctOptions);
  if (!doneAttempts) {
    kit::Record(question, false, kit::CardNamed(variant->cardPrefix + selectedLetterFromGrid));
    // With a limit of 2, the first miss leaves the flag false and the second sets it. Later misses
    // still sound and animate but aren't recorded until NextTurn resets the count.
    doneAttempts = ++currentAttempts >= kAttempts;
  }
  AudioPlayer& player = object->GetOrAdd<AudioPlayer>();
  player.StopAllSounds();
  player.PlaySequence(sounds[0], {kit::Effect("Touch/card_wrong"), Sound(card.i18id)}, 0);
}

void Game::BackToPick() {
  // Comes first: a turn left suspended could otherwise wake after the clearing and show its cards
  // again.
  StopAllTasks();
  object->GetOrAdd<AudioPlayer>().StopAllSounds();
  ClearGame();
  playView->SetShown(false);
  // Both levels start again at the next choice; a level won before Back counts for nothing.
  for (Level& level : levels) {
    level.finishLevel = false;
    level.ResetWinInLevel();
  }
  currentLevel = 0;
  LevelBar().ResetLevelBarAll();
  LevelBar().HideLevelBar();
  Banner().HideMessageNow();
  RefreshStarsAndLocks();
}

// Cards are registered once for all editions, so the words of the three are merged. The set counts
// a shared word once: R has "frog", "racquet", "mouse", "rhino" and "robot", which makes five
// questions.
void Register() {
  kit::RegisterVariants(
      Variants(), &Variant::slug, {.languages = {LANGUAGE::ES}, .build = BuildScene},
      [](const Variant& variant, Activity& entry) {
        // A card for each consonant of any edition, with a question for each of its words.
        std::map<std::string, std::set<std::string>> words;
        for (const Edition edition : {Edition::Chile, Edition::Workbook, Edition::Other}) {
          for (const ConsonanticGroup& group : variant.Groups(edition))
            words[group.letterLevel].insert(group.words.begin(), group.words.end());
        }
        // Swaps the four leading characters: "UAC_RCIP" gives "CAC_RCIP".
        entry.cards = {.general = "CAC_" + variant.cardPrefix.substr(4)};
        entry.hubs = {{CatalogueList::hubsTQ, variant.hub}};
        for (const auto& [letter, ids] : words)
          entry.cards.unique.push_back({variant.cardPrefix + letter, Count(ids)});
      });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::consonant_grid
