/*
 * Runs a game in which a child hears an instrument and taps its name, and then watches it played
 * on a stage. BuildScene makes the board, Prepare the stage; Deal picks the instrument and its
 * buttons, and Ask plays a sample and unlocks. A right tap starts AnimateCorrectAnswer, a timed
 * show that ends by winning the turn. What is shown and played follows Current(), so
 * PickInstrument has to run first in a deal. PutAway runs on its own and may still be busy when
 * the turn is won.
 */
#include "games/music/theatre/instruments_theatre.h"

#include "challenges/framework/companion/companion_eyes.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/widgets/cameras/camera_moves.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "games/music/stage/music_player.h"
#include "games/music/stage/music_theatre_controller.h"
#include "games/music/theatre/audio_button.h"
#include "games/music/theatre/dj_mixer_light.h"
#include "games/music/theatre/simple_button.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::theatre {
namespace {

using Game = Challenge_MUS_VIS_Musical_Instruments_1;
using enum MusicalInstrumentType;

constexpr std::string_view INTRO_CLIP = "companion_intro_help_me_discover_musical_instrument";
constexpr std::string_view QUESTION_1_CLIP = "companion_what_musical_instrument";
// CorrectAnswer stops raising `difficult` here.
constexpr int kMostDifficult = 5;
// SlotsFor and ButtonsAt both compare with this, so that the change from two buttons to four comes
// together with the change from one family to the whole list.
constexpr int kTwoButtonsUpTo = 2;
constexpr float kButtonGap = 0.25f;
// The camera during the questions, and farther back during a piece.
const Vec3 CAMERA_POS_2(0, 0, -10);
const Vec3 CAMERA_POS_3(0, 0, -11);
// Depths in the world: behind the curtain, where a piece is played, and where the platform is put
// away and first shows.
constexpr float behindScenePosition = 0.6f;
constexpr float standScenePosition = -1.4f;
constexpr float PLATFORM_BACK = 1.2f;
constexpr float PLATFORM_BACK_CURTAIN = 0.7f;
constexpr float PLATFORM_FRONT = -1.3f;
constexpr float kTravelSeconds = 4;
// The stage, the companion, the platform, the curtain and the audience are all placed from this
// height.
constexpr float kStageFloor = -1.75f;
constexpr float kCurtainDown = 0.35f;
constexpr float kCurtainUp = 8;
constexpr float kPlayerSize = 0.85f;
constexpr float kSeatedSize = 0.72f;

/// Seats of the audience, as (x, depth) in the world, in the two rows of seat backs before the
/// stage; a few seats stay free.
constexpr Vec2 kAudienceSeats[] = {{-2.1f, -1.92f},  {-1.26f, -1.92f}, {0.42f, -1.92f},
                                   {1.26f, -1.92f},  {2.1f, -1.92f},   {-1.68f, -2.72f},
                                   {-0.84f, -2.72f}, {0.84f, -2.72f},  {2.52f, -2.72f}};
constexpr std::string_view kAudienceFigures[] = {"dobo", "lirra", "grum", "quelu", "pumbi"};
/// The audience faces the stage, so the camera never sees these, which are most of what it draws.
constexpr std::string_view kFaceParts[] = {"eye_left", "eye_right", "brow_left", "brow_right",
                                           "mouth"};

// Lower and upper corner of a button, as shares of the options container: 0.475 to 0.525 is the
// gap between the columns. The number of entries also decides how many options SlotsFor draws.
const std::pair<Vec2, Vec2> kTwoButtons[] = {{{0, 0.2f}, {0.475f, 0.75f}},
                                             {{0.525f, 0.2f}, {1, 0.75f}}};
const std::pair<Vec2, Vec2> kFourButtons[] = {{{0, 0.6f}, {0.475f, 1}},
                                              {{0.525f, 0.6f}, {1, 1}},
                                              {{0, 0.1f}, {0.475f, 0.5f}},
                                              {{0.525f, 0.1f}, {1, 0.5f}}};

// The companion faces the audience, so a positive x is on the audience's left.
constexpr HeldPlace kHeldPlaces[] = {
    // A recorder, from the lips down before the body.
    {"flute", {0.06f, 0.48f, 0.55f}, 0.7f, {0, 0, 12}},
    // Upright before the mouth, the tops of its pipes at the lips.
    {"pan_flute", {0, 0.6f, 0.5f}, 0.7f, {0, 0, 0}},
    // Its mouthpiece at the lips and its bell out to the side, a little up.
    {"trumpet", {0.45f, 0.76f, 0.5f}, 0.85f, {0, 0, 32}},
    // The body at the hip, the neck up across the chest.
    {"electric_guitar", {0.1f, 0.42f, 0.42f}, 1.05f, {0, 0, 0}},
    {"acoustic_guitar", {0.1f, 0.42f, 0.42f}, 1.05f, {0, 0, 0}},
    // Under the chin on the shoulder, the neck out to the side.
    {"fiddle", {-0.42f, 0.8f, 0.42f}, 0.8f, {0, 180, 35}},
    // Hanging from the strap before the belly, for the sticks in both hands.
    {"drum", {0, 0.42f, 0.5f}, 0.72f, {0, 0, 0}},
    // Raised in one hand.
    {"tambourine", {0.9f, 0.95f, 0.3f}, 0.8f, {0, 0, 0}},
    // Standing on the platform beside the player, who reaches to it.
    {"harp", {-0.2f, 0.95f, 0}, 1.35f, {0, 0, 0}},
    {"cello", {-0.1f, 0.92f, 0.15f}, 1.3f, {0, 0, 0}},
    {"xylophone", {-0.1f, 0.6f, 0.45f}, 1, {0, 0, 0}},
    // Their keys to the audience, the player beside them.
    {"organ", {-0.3f, 0.85f, 0}, 1.2f, {0, 180, 0}},
    {"piano", {-0.3f, 0.85f, 0}, 1.2f, {0, 180, 0}},
};

// `nameId` is the key for the music, the held place and the animation; `word` is the key for the
// model, the written name and, but for the fiddle, the voice.
struct InstrumentRow {
  std::string_view nameId;
  bool specialAnimation;
  MusicalInstrumentType type;
  UniqueCard card;
  std::string_view word;
  /// Held by a strap across the chest, and played with a stick in each hand.
  bool strap = false;
  bool sticks = false;
};

constexpr CardSet kCards{
    "CAC_RIPST", {{"UAC_RIPSTV", 3}, {"UAC_RIPSTC", 5}, {"UAC_RIPSTP", 2}, {"UAC_RIPSTT", 3}}};

// An instrument here needs a row in kHeldPlaces as well, since ShowPerformer uses its place
// unconditionally, and a special one needs a player prefab. A family needs at least two members,
// or SlotsFor could not fill two buttons; percussion has just the drum and the tambourine.
constexpr InstrumentRow kInstruments[] = {
    {"flute", false, WIND, kCards["UAC_RIPSTV"], "flute"},
    {"pan_flute", false, WIND, kCards["UAC_RIPSTV"], "panflute"},
    {"trumpet", false, WIND, kCards["UAC_RIPSTV"], "trumpet"},
    {"electric_guitar", false, STRINGS, kCards["UAC_RIPSTC"], "electric_guitar", true},
    {"fiddle", false, STRINGS, kCards["UAC_RIPSTC"], "fiddle"},
    {"acoustic_guitar", false, STRINGS, kCards["UAC_RIPSTC"], "guitar", true},
    {"drum", false, PERCUSSION, kCards["UAC_RIPSTP"], "drum", true, true},
    {"tambourine", false, PERCUSSION, kCards["UAC_RIPSTP"], "tambourine"},
    {"harp", true, STRINGS, kCards["UAC_RIPSTC"], "harp"},
    {"cello", true, STRINGS, kCards["UAC_RIPSTC"], "cello"},
    {"xylophone", true, KEYS, kCards["UAC_RIPSTT"], "xylophone"},
    {"organ", true, KEYS, kCards["UAC_RIPSTT"], "organ"},
    {"piano", true, KEYS, kCards["UAC_RIPSTT"], "piano"},
};

// Creates the board's objects and hands them to the game. Prepare relies on the lights and the
// audio button set here.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Night);
  Game& game = board.Add<Game>();
  game.world = Object::Create("World");
  game.animateCamera = board.camera.object->Add<AnimateCamera>();
  for (int i = 0; i < 4; ++i) {
    Image& beam =
        theme::AddPicture(board.area, fmt::format("Light{}", i), {},
                          {.x = 0.14f + 0.24f * static_cast<float>(i), .y = 1, .w = 46, .h = 150});
    // The pivot is at the top edge, so the beam swings from there when DJMixerLight turns it.
    beam.object->Rect().SetPivot({0.5f, 1});
    // The four beams fan out at 18, 6, -6 and -18 degrees.
    beam.object->SetLocalEuler({0, 0, (static_cast<float>(i) - 1.5f) * -12});
    beam.takesTouches = false;
    beam.color = theme::kStrongColors[i % theme::kStrongColors.size()].WithAlpha(0.6f);
    DJMixerLight& light = beam.object->Add<DJMixerLight>();
    light.image = beam;
    beam.object->SetActive(false);
    game.lights.push_back(light);
  }
  game.confetis = AddStarBurst(board.area, "Confetti", {.y = 0.75f, .w = 1, .h = 1});
  game.audioButton = AddAudioButton(board.area, {.y = 0.66f, .w = 64, .h = 64});
  game.optionsButtonsContainer =
      theme::AddBox(board.area, "Options", {.y = 0.13f, .w = -16, .h = 86});
  // A template that CreateButtonOptions copies for its options.
  game.optionButtonReference = AddSimpleButtonTemplate(*game.optionsButtonsContainer);
  // Outside the board, which the show locks.
  Button& next = theme::AddIconButton(*board.area.Parent(), "ButtonNext", "next",
                                      {.x = 1, .y = 0.36f, .w = 44, .h = 44, .dx = -30});
  next.onClick.Bind(game, &Game::OnNextButtonClick);
  // The fade in starts from this alpha, once ShowNextButtonOnTimeout makes the button active.
  next.object->GetOrAdd<CanvasGroup>().alpha = 0;
  next.object->SetActive(false);
  game.buttonNext = next.object;
  AudioSource& music = game.object->Add<AudioSource>();
  music.playOnWake = false;
  game.musicPlayer = game.object->Add<MusicPlayer>();
  game.musicPlayer->audioSource = music;
}

/// Faces the audience and takes the height of `size`.
void Fit(Object& model, float size) {
  // The larger of width and height becomes `size`: a model 2 wide and 1 high, fitted to 0.8, is
  // scaled by 0.4. A model without bounds keeps its scale.
  if (const std::optional<Bounds> bounds = theme::DrawnBounds(model)) {
    const float scale = size / std::max(bounds->Size().x, bounds->Size().y);
    model.SetLocalScale(model.LocalScale() * scale);
  }
}

}  // namespace

// The result points into a constant table, so it stays valid; it is null for a name that has no
// row.
const HeldPlace* HeldPlaceOf(std::string_view nameId) {
  const auto* held = std::ranges::find(kHeldPlaces, nameId, &HeldPlace::nameId);
  return held == std::end(kHeldPlaces) ? nullptr : held;
}

// An id without a row is its own word. With one, "pan_flute" gives "panflute" and
// "acoustic_guitar" gives "guitar".
std::string WordOf(std::string_view nameId) {
  const auto* row = std::ranges::find(kInstruments, nameId, &InstrumentRow::nameId);
  return row == std::end(kInstruments) ? std::string(nameId) : std::string(row->word);
}

HeldWith HoldersOf(std::string_view nameId) {
  const auto* row = std::ranges::find(kInstruments, nameId, &InstrumentRow::nameId);
  if (row == std::end(kInstruments)) return {};
  return {.strap = row->strap, .sticks = row->sticks};
}

// The animation name made here, such as "play_harp", is the trigger that AnimateCorrectAnswer
// sends when the piece begins.
std::vector<MusicalInstrument> Instruments() {
  std::vector<MusicalInstrument> instruments;
  for (const InstrumentRow& row : kInstruments) {
    instruments.emplace_back(std::string(row.nameId), fmt::format("play_{}", row.nameId),
                             row.specialAnimation, row.card, row.type);
  }
  return instruments;
}

// Starts with the asked instrument and draws others at random, dropping repeats, until the buttons
// are filled. The pool must hold enough different names, or the drawing would not end. For the
// drum at difficulty 2 the pool is the tambourine alone, which becomes the wrong option.
std::vector<MusicalInstrument> SlotsFor(const std::vector<MusicalInstrument>& options,
                                        const MusicalInstrument& asked, int difficult) {
  // `currentIndex` points into `options`, so a copy is shuffled and the game's own order is kept.
  std::vector<MusicalInstrument> copy = options;
  Random::Shuffle(copy);
  const size_t buttons = ButtonsAt(difficult).size();
  std::vector<MusicalInstrument> pool = copy;
  if (difficult <= kTwoButtonsUpTo) {
    pool = MusicalInstrument::GetAllByType(copy, asked.instrumentType);
    std::erase_if(pool, [&](const MusicalInstrument& each) { return each.nameId == asked.nameId; });
    LogInfo("<challenge> - Current Option: {}", asked.nameId);
    LogInfo("<challenge> - Instruments: {}", pool.size());
  }
  std::vector<MusicalInstrument> slots{asked};
  while (slots.size() < buttons) {
    const MusicalInstrument& drawn = pool[Random::Range(0, Count(pool))];
    if (std::ranges::count(slots, drawn.nameId, &MusicalInstrument::nameId) == 0)
      slots.push_back(drawn);
  }
  // Without this the right answer would be the first button.
  Random::Shuffle(slots);
  return slots;
}

std::span<const std::pair<Vec2, Vec2>> ButtonsAt(int difficult) {
  if (difficult <= kTwoButtonsUpTo) return kTwoButtons;
  return kFourButtons;
}

void Game::Prepare() {
  levels = {10};
  options = Instruments();
  LogInfo("<challenge> = PrepareOptionToDisplay()");
  Random::Shuffle(options);
  clapsClip = Sound("claps");
  for (const Ref<DJMixerLight>& light : lights)
    light->image->sprite = Picture("ui/light_beam");
  BuildStage();
  // It stays hidden until PlayMusicalInstrumentSound shows it with the first sample.
  audioButton->object->SetActive(false);
}

void Game::BuildStage() {
  Object& theatre = vfs.Require<ObjectTemplate>("prefabs/music_theatre")->Instantiate(world);
  theatre.SetPosition({0, kStageFloor, 0});
  theatre.SetLocalEuler({0, 180, 0});
  musicTheatreController = theatre.Add<MusicTheatreController>();
  musicTheatreController->mainCurtain = theatre.FindDeep("main_curtain");
  // These are world heights: -1.75 + 0.35 = -1.4 when down and -1.75 + 8 = 6.25 when up.
  musicTheatreController->liftDownMainCurtainPosition = kStageFloor + kCurtainDown;
  musicTheatreController->liftUpMainCurtainPosition = kStageFloor + kCurtainUp;
  companion = vfs.Require<ObjectTemplate>("prefabs/theatre_companion")->Instantiate(world);
  companion->SetPosition({0, kStageFloor + 0.3f, behindScenePosition});
  companion->SetLocalEuler({0, 180, 0});
  companion->SetLocalScale(1.1f);
  // Eyes that can be turned to the audience or to the instrument.
  AddEyesOnPupils(*companion, 20);
  // Hidden behind the curtain, it is not drawn until it comes on stage.
  companion->SetActive(false);
  platform = vfs.Require<ObjectTemplate>("prefabs/music_platform")->Instantiate(world);
  platform->SetPosition({0, kStageFloor + 0.3f, PLATFORM_BACK});
  platform->SetLocalEuler({0, 180, 0});
  // AnimateCorrectAnswer brings the platform out for special instruments alone.
  platform->SetActive(false);
  SeatAudience();
}

void Game::SeatAudience() {
  audience.clear();
  for (size_t i = 0; i < std::size(kAudienceSeats); ++i) {
    // There are nine seats and five figures, so the sixth seat begins the figures again.
    const std::string_view figure = kAudienceFigures[i % std::size(kAudienceFigures)];
    Object& seated =
        vfs.Require<ObjectTemplate>(fmt::format("prefabs/audience_{}", figure))->Instantiate(world);
    seated.name = fmt::format("Audience{}", i);
    // Facing the stage, the backs of the seats hide its legs.
    seated.SetPosition({kAudienceSeats[i].x, kStageFloor, kAudienceSeats[i].y});
    // Neighbours are turned by -9, 0 and 9 degrees in rotation, so that they do not all face
    // exactly the same way.
    seated.SetLocalEuler({0, (static_cast<float>(i % 3) - 1) * 9, 0});
    Fit(seated, kSeatedSize);
    for (const std::string_view part : kFaceParts) {
      if (const Ref<Object> face = seated.FindDeep(part)) face->SetActive(false);
    }
    audience.push_back(seated);
  }
}

void Game::AudienceReacts() {
  for (size_t i = 0; i < audience.size(); ++i) {
    const Ref<Object> figure = audience[i];
    // The second, fifth and eighth figures cheer and the others clap.
    const std::string_view how = i % 3 == 1 ? "cheer" : "clap";
    // Delays of 0, 0.12, 0.24 and 0.36 seconds keep the figures from moving in step.
    After(0.12f * static_cast<float>(i % 4), [figure, how] {
      // The figure may be gone by the time the delay has passed.
      if (!figure) return;
      if (const Ref<Animator> animator = figure->GetInChildren<Animator>())
        animator->SetTrigger(std::string(how));
    });
  }
}

// Draws until an instrument qualifies. Below difficulty 3 its family must be new, so after the
// harp no other strings come up; from 3 on the instrument itself must be unplayed. Something in
// `options` has to qualify, or the loop would not end.
void Game::PickInstrument() {
  while (true) {
    const int drawn = Random::Range(0, Count(options));
    const MusicalInstrument& instrument = options[drawn];
    if (difficult < 3 ? std::ranges::count(categoriesPlayed, instrument.instrumentType) > 0
                      : instrument.played)
      continue;
    if (difficult < 3) categoriesPlayed.push_back(instrument.instrumentType);
    currentIndex = drawn;
    break;
  }
  // Marked at the easy levels too, so that the later levels do not ask for it again.
  options[currentIndex].played = true;
}

void Game::CleanEnvironment() {
  // Before the first deal there is no list yet.
  if (!inGameButtons) return;
  for (const Ref<SimpleButton>& button : *inGameButtons) {
    if (button) button->object->Destroy();
  }
  inGameButtons.reset();
}

void Game::Deal() {
  CleanEnvironment();
  PickInstrument();
  CreateButtonOptions();
  // Sent with the board, so that the performer a right answer brings on pays for nothing.
  HoldThePerformerAhead();
}

// Makes the models that ShowPerformer will need, under an inactive object, while the question is
// being dealt. These copies are never shown: ShowPerformer makes its own. What is made here has to
// match what ShowPerformer and GiveHolders use, or the work falls in the show after all.
void Game::HoldThePerformerAhead() {
  if (performerAhead) performerAhead->Destroy();
  performerAhead = world->AddChild("Performer Ahead");
  // Switched off before anything is put in it, so that the copies do not appear on stage.
  performerAhead->SetActive(false);
  // What making them draws by chance is drawn again after, as if they had not been made.
  const Random::Kept chance;
  WordObjects::CreateExperience(WordOf(Current().nameId),
                                {.vfs = &vfs, .container = *performerAhead});
  if (Current().specialAnimation) {
    Object& seated = vfs.Require<ObjectTemplate>("prefabs/player_" + Current().nameId)
                         ->Instantiate(*performerAhead);
    AddEyesOnPupils(seated, 20);
    return;
  }
  const HeldWith with = HoldersOf(Current().nameId);
  if (with.strap) vfs.Require<ObjectTemplate>("prefabs/beltSuit")->Instantiate(*performerAhead);
  if (with.sticks) {
    for (const char* stick : {"prefabs/drum_stick_1", "prefabs/drum_stick_2"})
      vfs.Require<ObjectTemplate>(stick)->Instantiate(*performerAhead);
  }
}

// Makes a button for each slot, hidden and without siblings; Ask shows them and opens them to
// touches. The right one is told by its `nameId`, so ids must differ within `options`.
void Game::CreateButtonOptions() {
  inGameButtons = std::make_shared<std::vector<Ref<SimpleButton>>>();
  const std::span<const std::pair<Vec2, Vec2>> layout = ButtonsAt(difficult);
  const std::vector<MusicalInstrument> slots = SlotsFor(options, Current(), difficult);
  for (size_t i = 0; i < slots.size(); ++i) {
    const MusicalInstrument& instrument = slots[i];
    Object& copyObject = optionButtonReference->object->Copy(optionsButtonsContainer);
    copyObject.name = instrument.nameId;
    SimpleButton& button = *copyObject.Get<SimpleButton>();
    inGameButtons->push_back(button);
    const std::string word = WordOf(instrument.nameId);
    button.SetButtonText(Texts::GetTextNameCharacter(word).Capitalized());
    button.SetButtonRect(Vec2(0), Vec2(0), layout[i].first, layout[i].second);
    copyObject.SetActive(false);
    // The fiddle's voice is the violin's.
    const kit::Clip name =
        Clips::GetExperienceNameAudio(instrument.nameId == "fiddle" ? "violin" : word);
    button.SetAudioClip(name);
    if (instrument.nameId == Current().nameId) {
      button.onCorrectAnswer = [this] { CorrectAnswer(); };
      correctButton = button;
      // AnimateCorrectAnswer waits for the length of this clip, so it is stored with the
      // instrument and not just on the button.
      options[currentIndex].instrumentNameClip = name;
    } else {
      button.onWrongAnswer = [this] { WrongAnswer(); };
    }
  }
}

// Speaks the intro once, then the question, then plays the sample to its end before the names are
// said. The board stays locked until the last name is over.
Task Game::Ask() {
  ShowBoard();
  if (!std::exchange(introduced, true)) {
    const float intro = Instruct(INTRO_CLIP);
    co_await Seconds(intro + 1);
  }
  const float question = Instruct(QUESTION_1_CLIP);
  co_await Seconds(question);
  PlayMusicalInstrumentSound(true, MUSIC_SAMPLE_TIME);
  co_await Seconds(static_cast<float>(MUSIC_SAMPLE_TIME));
  // Each name is said as its button shows, for a child who cannot read them.
  for (const Ref<SimpleButton>& button : *inGameButtons) {
    button->ActivateButton();
    button->PlayAudioClip();
    co_await Seconds(std::max(kButtonGap, LengthOf(button->buttonNameClip) + kButtonGap));
  }
  // A loop of its own, so that no button takes a touch while other names are still being said.
  for (const Ref<SimpleButton>& button : *inGameButtons) {
    button->SetSiblings(inGameButtons);
    button->EnableRaycast();
  }
  Unlock();
  co_await NextFrame();
  audioButton->EnableClick();
}

// A `seconds` of 0 means the whole piece, cut to whole seconds: a clip of 42.7 seconds plays for
// 42 and then fades. The volume of 0 passed on stands for the player's volume at start.
void Game::PlayMusicalInstrumentSound(bool showAudioButton, int seconds) {
  const kit::Clip music = vfs.Require<AudioClip>("Sounds/" + Current().nameId);
  const int whole = seconds == 0 ? static_cast<int>(LengthOf(music)) : seconds;
  musicPlayer->PlayClipForSeconds(music, whole, 0);
  if (!showAudioButton) return;
  // Disabled before the pulse starts, since the pulse gives touches back at its end if clicks are
  // enabled. Ask enables them after the names.
  audioButton->DisableClick();
  audioButton->SetAudioButton(music, MUSIC_SAMPLE_TIME);
  audioButton->ShowAudioButton();
  audioButton->StartPlayingAnimation();
}

// Locks the board and leaves the rest to the show, which calls Win at its end. The higher
// difficulty takes effect at the next deal.
void Game::CorrectAnswer() {
  LogInfo("<challenge> - CORRECT {} {}", Current().acchievementId, Current().nameId);
  Record(Current().nameId, true, Current().acchievementId);
  Lock();
  Run(AnimateCorrectAnswer());
  if (difficult < kMostDifficult) ++difficult;
}

// The board is not locked and the turn goes on, so one question can be recorded as wrong several
// times.
void Game::WrongAnswer() {
  LogInfo("<challenge> - INCORRECT {} {}", Current().acchievementId, Current().nameId);
  Record(Current().nameId, false, Current().acchievementId);
  Say({kit::Effect("Touch/card_wrong")});
}

// Clears what the last show left before making anything, as PutAway may not have reached its own
// clearing yet. The instrument hangs under the platform or the companion, so it moves along when
// that walks.
Object& Game::ShowPerformer() {
  PutHoldersAway();
  if (performer) performer->Destroy();
  if (player) player->Destroy();
  const bool special = Current().specialAnimation;
  if (!special) GiveHolders();
  Object& holder = (special ? platform : companion)->AddChild("Instrument");
  Object& model =
      WordObjects::CreateExperience(WordOf(Current().nameId), {.vfs = &vfs, .container = holder});
  const HeldPlace& held = *HeldPlaceOf(Current().nameId);
  // The companion's scale of 1.1 applies to what hangs under it, so it is divided out: the flute's
  // 0.7 is passed as about 0.64. On the platform the size is passed as it is.
  Fit(model, held.size / (special ? 1 : companion->LocalScale().x));
  // Turned after Fit has measured the model, so that a slanted instrument such as the trumpet is
  // not sized by its slanted outline.
  model.SetLocalEuler(model.LocalEuler() + held.turn);
  holder.SetLocalPosition(held.place);
  performer = holder;
  if (special) {
    Object& seated =
        vfs.Require<ObjectTemplate>("prefabs/player_" + Current().nameId)->Instantiate(platform);
    seated.SetLocalPosition({0.6f, 0.3f, 0.1f});
    seated.SetLocalScale(kPlayerSize);
    AddEyesOnPupils(seated, 20);
    player = seated;
  }
  return holder;
}

void Game::GiveHolders() {
  const HeldWith with = HoldersOf(Current().nameId);
  const auto put = [&](std::string_view node, std::string_view prefab) {
    const Ref<Object> on = companion->FindDeep(node);
    // A companion without this node goes without the prop.
    if (!on) return;
    Object& made = vfs.Require<ObjectTemplate>(prefab)->Instantiate(on);
    // The name is the part after the last slash: "prefabs/beltSuit" gives "beltSuit".
    made.name = prefab.substr(prefab.rfind('/') + 1);
    // PutHoldersAway destroys what is listed here, so a prop left out of the list would stay on
    // the companion.
    holders.push_back(made);
  };
  if (with.strap) put("Companion_Body", "prefabs/beltSuit");
  if (with.sticks) {
    put("hand_left", "prefabs/drum_stick_1");
    put("hand_right", "prefabs/drum_stick_2");
  }
}

void Game::PutHoldersAway() {
  for (const Ref<Object>& held : holders) {
    if (held) held->Destroy();
  }
  holders.clear();
}

void Game::LookAt(Ref<Object> target) const {
  // Special instruments are played by the seated player and the others by the companion. Trigger
  // chooses in the same way.
  const Ref<Object> performing = Current().specialAnimation ? player : companion;
  if (!performing) return;
  if (const Ref<CompanionEyes> eyes = performing->Get<CompanionEyes>()) eyes->SetEyesTarget(target);
}

void Game::Trigger(std::string_view name) const {
  const Ref<Object> performing = Current().specialAnimation ? player : companion;
  if (!performing) return;
  if (const Ref<Animator> animator = performing->GetInChildren<Animator>())
    animator->SetTrigger(std::string(name));
}

// Moves along the depth alone, at an even speed, keeping the x and the height the mover had at the
// start. Holding t at 1 makes it stop exactly at `z`.
Task Game::Walk(Ref<Object> mover, float z, float seconds) {
  const Vec3 from = mover->Position();
  const Vec3 to(from.x, from.y, z);
  float t = 0;
  while (t < 1) {
    t = std::min(t + Time::Delta() / seconds, 1.0f);
    mover->SetPosition(Lerp(from, to, t));
    co_await NextFrame();
  }
}

// The whole show in order: curtain up, performer forward, piece, thanks, applause, curtain down,
// win. The waits in it set the timing, and the tasks started with Run go on beside it.
Task Game::AnimateCorrectAnswer() {
  ++shows;
  const bool special = Current().specialAnimation;
  audioButton->HideAudioButton();
  Say({kit::Effect("Touch/card_success")});
  musicTheatreController->LiftUpMainCurtain();
  Object& played = ShowPerformer();
  companion->SetActive(!special);
  if (special) {
    const Vec3 at = platform->Position();
    // The platform is moved back while inactive, then slides from 1.2 to 0.7 in a quarter of a
    // second; the walk below takes it on to -1.3.
    platform->SetPosition({at.x, at.y, PLATFORM_BACK});
    platform->SetActive(true);
    companion->SetActive(false);
    Run(Walk(platform, PLATFORM_BACK_CURTAIN, 0.25f));
    After(1, [this] { Trigger("greet"); });
    LookAt(animateCamera->object);
  }
  co_await Seconds(LengthOf(Current().instrumentNameClip));

  Say({Congratulations::GetAudioClipRandomCongratulation()});
  for (const Ref<DJMixerLight>& light : lights)
    light->TurnOnLight(1);
  for (const Ref<SimpleButton>& button : *inGameButtons)
    button->ScaleDown();
  if (!special) Trigger("walk");
  // Both ways on cover 2 units in 4 seconds: the companion from 0.6 to -1.4, the platform from 0.7
  // to -1.3.
  co_await Walk(special ? platform : companion, special ? PLATFORM_FRONT : standScenePosition,
                kTravelSeconds);
  if (!special) Trigger("nothing");

  animateCamera->ZoomTo(CAMERA_POS_3, 5);
  Trigger(Current().animationName);
  if (special) LookAt(performer);
  const Ref<Object> swaying = played;
  Tween::Rotate(swaying, {0, 0, 8}, 0.5f).Easing(Ease::InOutSine).PingPong();
  PlayMusicalInstrumentSound(false, 0);
  instrumentSoundLength = LengthOf(musicPlayer->audioSource->clip);
  // A piece no longer than MIN_PLAYBACK_TIME cannot be skipped.
  if (instrumentSoundLength > MIN_PLAYBACK_TIME) Run(ShowNextButtonOnTimeout());
  // The time left is a field and not a local, so that OnNextButtonClick can shorten this wait.
  while (instrumentSoundLength > 0) {
    co_await NextFrame();
    instrumentSoundLength -= Time::Delta();
  }
  // The sway has no end of its own here, so it is cancelled before the performer is put away.
  Tween::Cancel(swaying);

  Trigger("give_thanks");
  LookAt(animateCamera->object);
  if (buttonNextVisible) {
    // Clearing the flag also keeps ShowNextButtonOnTimeout from showing the button after the piece
    // is over.
    buttonNextVisible = false;
    Ui::FadeGroup(buttonNext->Get<CanvasGroup>(), 0, 0.3f);
  }
  co_await Seconds(2);
  Say({clapsClip});
  AudienceReacts();
  co_await Seconds(2);
  confetis->Play();
  co_await Seconds(LengthOf(clapsClip) / 2);
  // Not awaited. With 6 seconds of claps, Win comes 2 + 3 + 1 = 6 seconds from here, while PutAway
  // needs 7.
  Run(PutAway(special));
  co_await Seconds(2);
  // The performer has been walking back for 2 of its 4 seconds. The curtain takes 3, so it is
  // fully down a second after the performer is behind it.
  musicTheatreController->LiftDownMainCurtain();
  animateCamera->ZoomTo(CAMERA_POS_2, 1);
  co_await Seconds(LengthOf(clapsClip) / 2 + 1);
  for (const Ref<DJMixerLight>& light : lights)
    light->TurnOffLight();
  for (const Ref<Object>& figure : audience) {
    if (const Ref<Animator> animator = figure->GetInChildren<Animator>())
      animator->SetTrigger("sit");
  }
  Win(0);
}

// The next question begins while the performer is still going back behind the curtain.
Task Game::PutAway(bool special) {
  if (!special) Trigger("walk");
  co_await Walk(special ? platform : companion, special ? PLATFORM_BACK : behindScenePosition,
                kTravelSeconds);
  if (!special) Trigger("nothing");
  co_await Seconds(3);
  PutHoldersAway();
  if (performer) performer->Destroy();
  if (player) player->Destroy();
  // Both are switched off, whichever performed; the next show switches on the one it needs.
  platform->SetActive(false);
  companion->SetActive(false);
}

Task Game::ShowNextButtonOnTimeout() {
  buttonNextVisible = true;
  co_await Seconds(3);
  // The piece may have ended during the wait, in which case the button is no longer wanted.
  if (!buttonNextVisible) co_return;
  buttonNext->SetActive(true);
  Ui::FadeGroup(buttonNext->Get<CanvasGroup>(), 1, 0.3f);
}

// Ends the piece early, but not before MIN_PLAYBACK_TIME has been heard. If that were 10 seconds,
// a tap at 6 would leave 4 more and then the fade; a tap at 15 fades at once.
void Game::OnNextButtonClick() {
  const float played = musicPlayer->audioSource->Position();
  if (played > MIN_PLAYBACK_TIME) {
    // When less than a fade is left, the piece is allowed to end by itself.
    if (instrumentSoundLength > musicPlayer->toggleVolumeInSeconds) {
      // The show waits as long as a fade from full volume takes, so the thanks do not begin over
      // the music.
      instrumentSoundLength = musicPlayer->toggleVolumeInSeconds;
      musicPlayer->EndPlay(0);
    }
  } else {
    instrumentSoundLength = MIN_PLAYBACK_TIME - played;
    musicPlayer->EndPlay(instrumentSoundLength);
  }
  buttonNextVisible = false;
  Ui::FadeGroup(buttonNext->Get<CanvasGroup>(), 0, 0.3f);
}

void Register() {
  Activities::Register(
      {.slug = "MUS_VIS_Musical_Instruments_1", .build = BuildScene, .cards = kCards});
}

// An object at namespace scope, so Register is handed over during static initialisation, without a
// call from elsewhere in this code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::theatre
