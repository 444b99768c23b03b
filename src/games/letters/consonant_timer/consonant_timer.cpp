/*
 * Runs a timed round in which picture cards surround a letter. Deal picks the words and lays
 * everything out invisible, Ask speaks the instruction while it fades the cards in, and only then
 * starts the clock. From there the turn ends either in OnTouchCorrectCard, with enough right
 * touches, or in OnCountdownComplete. The `playing` flag marks that stretch for Update, and
 * ClearGame resets what a turn has changed.
 */
#include "games/letters/consonant_timer/consonant_timer.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/words/letters_3d.h"
#include "core/country.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::consonant_timer {
namespace {

using Game = Challenge_LIN_VIS_Initial_Consonant_Timer_1;

constexpr CardCode kCard{"LISICP1"};
constexpr char kHelpMe[] = "companion_help_me_select_objects_start_with";
constexpr char kBeforeTime[] = "companion_before_time_ends";
constexpr char kTimesUp[] = "companion_oh_no_times_up_try_again";
// With the letter card these fill a grid of three by three. The indices in `fadeSecuence` and the
// place of the letter in Deal both rest on this number.
constexpr int kPictureCards = 8;
constexpr float kCardSpacing = 6;

void BuildScene(Scene& scene) {
  using namespace theme;
  const kit::Board board(scene, Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& header = AddBox(board.area, "Header", {.y = 0.89f, .w = 170, .h = 62});
  Object& clock = AddBox(header, "Clock", {.x = 0.32f, .w = 58, .h = 58});
  game.clockGroup = clock.Add<CanvasGroup>();
  Image& face = AddPanel(clock, "Face", {}, {.color = kWhite, .radius = 29});
  AddBorder(*face.object, kBlue, 29, 3);
  ClockBehaviour& behaviour = clock.Add<ClockBehaviour>();
  // Goes through the addresses of the clock's two fields, so that each arm made here can be stored
  // in the field it belongs to.
  for (Ref<Object>* hand : {&behaviour.H, &behaviour.M}) {
    Object& arm = AddBox(*face.object, hand == &behaviour.H ? "H" : "M");
    Image& stick =
        AddPanel(arm, "Hand", {.y = 0.5f, .w = 4, .h = hand == &behaviour.H ? 16.0f : 24.0f},
                 {.color = hand == &behaviour.H ? kInk : kRed, .radius = 2, .shadow = false});
    // The pivot is at the stick's foot, so it reaches outward from the middle of its arm, and
    // turning the arm swings it round the centre of the face.
    stick.object->Rect().SetPivot({0.5f, 0});
    *hand = arm;
  }
  AddPanel(*face.object, "Pin", {.w = 7, .h = 7}, {.color = kInk, .radius = 3.5f, .shadow = false});
  behaviour.audioSource = clock.Add<AudioSource>();
  game.clock = behaviour;
  game.countdownText = AddLabel(header, "Countdown", "", {.x = 0.7f, .w = 60, .h = 44},
                                {.size = 26, .font = Typeface::PrintBold});
  game.penaltyText = AddLabel(header, "Penalty", "", {.x = 0.7f, .y = 0, .w = 50, .h = 20},
                              {.size = 14, .color = kRed, .font = Typeface::PrintBold});
  GridLayout& grid = AddGrid(board.area, "Cards", {.y = 0.41f, .w = -8, .spanY = 0.76f},
                             {.columns = 3, .spacing = kCardSpacing});
  grid.alignLastLine = true;
  game.cards = kit::AddDealer(*AddAnswerCard(*grid.object).object);
  Card letter = AddCard(*grid.object, "LetterCard");
  theme::AddBorder(letter.object, kYellow, 10, 3);
  game.currentLetterCard = letter.object;
  game.letterView = AddView3D(letter.object, "Letter", {.w = -8, .h = -8});
  // The start colour belongs to an empty clock and the end colour to a full one, because Update
  // blends by the share of time left: 1 gives ink, 0 gives red.
  game.colorTextStart = kRed;
  game.colorTextEnd = kInk;
}

}  // namespace

// Each row is a letter, the number of right cards and the seconds. Deal indexes the rows from 0
// but asks WordsOf for the level counted from 1.
std::vector<LevelCustom> LevelOptions() {
  return {{"B", 3, 60}, {"F", 3, 50}, {"R", 3, 40}};
}

// Gives four right words, of which Deal keeps three, and eight fillers, of which it needs five.
// The ids need not begin with the letter themselves, since Deal judges by the name that Texts
// returns for them.
LevelWords WordsOf(int level, bool chile) {
  switch (level) {
    case 1:
      return {{"whale", "boat", "bill", "bottle"},
              {"wing", "shrimp", "bee", "door_knob", "grater", "honey", "cactus",
               chile ? "avocado" : "calculator"}};
    case 2:
      return {{"fire", "ghost", "seal", "flower"},
              {"calculator", "silver", "salt", "rose", "rainbow", "panda", "ludo", "keychain"}};
    default:
      return {{"frog", "clock", "rhino", "mouse"},
              {"key", "giraffe", "face_skin", "dove_white", "candy", "chicken", "crab", "grape"}};
  }
}

// In the order of dealing, without the letter card, which the dealer did not deal. Index 4 is
// therefore the picture just after the letter.
std::vector<Ref<ChallengeCard>> Game::CardsInGame() const {
  std::vector<Ref<ChallengeCard>> all;
  for (const Ref<Object>& card : cards->Dealt())
    all.push_back(card->Get<ChallengeCard>());
  return all;
}

void Game::Prepare() {
  options = LevelOptions();
  // One entry for each row of LevelOptions, as `currentLevel` is used to index that table.
  levels = {1, 1, 1};
  soundsVfs.AddLocation(fmt::format("/Sounds Teacher/Phonetics/{}/", Language::Code()));
  // The clock would otherwise start in its default mode and turn its hands to the time of day.
  clock->SetClockMode(ClockBehaviour::ClockMode::Countdown);
  clock->ringClip = Sound("clock_ring");
  tick = object->Add<AudioSource>();
  tick->clip = Sound("clock_tick");
  cardsAudio = object->Add<AudioSource>();
  clockGroup->alpha = 0;
}

void Game::Deal() {
  const LevelCustom& level = options[currentLevel];
  currentLetter = level.targetLetter;
  const LevelWords table = WordsOf(currentLevel + 1, Country::FromChile());
  std::vector<std::string> words = table.words;
  std::vector<std::string> fillers = table.fillWords;
  Random::Shuffle(words);
  Random::Shuffle(fillers);
  // Cut after the shuffle, so which of the four right words is left out changes from turn to turn.
  words.resize(level.correctOptionsAmount);
  optionsToWin = level.correctOptionsAmount;
  currentOptions = 0;
  // Tops the list up to eight: three right words take the first five of the shuffled fillers.
  for (const std::string& filler : fillers) {
    if (Count(words) == kPictureCards) break;
    words.push_back(filler);
  }
  Random::Shuffle(words);

  GridLayout& grid = *cards->object->Get<GridLayout>();
  // Three cells and two gaps share each side: a side of 300 with gaps of 6 leaves 96 a cell. The
  // smaller side wins, so cells stay square, with an upper limit.
  const Vec2 room = (grid.object->Rect().Size() - grid.spacing * 2.0f) / 3.0f;
  grid.cellSize = Vec2(std::min({room.x, room.y, theme::Units(92)}));
  const Text lower = Text(currentLetter).ToLower();
  // Cards join the grid in dealing order. After the first four the letter card is moved to the
  // end, and the other four come behind it, which leaves it fifth of nine.
  for (int index = 0; index < kPictureCards; ++index) {
    // The letter stands in the middle of the grid.
    if (index == 4) currentLetterCard->SetAsLastSibling();
    const std::string& id = words[index];
    Object& card = cards->Deal(id);
    card.GetOrAdd<CanvasGroup>().alpha = 0;
    // The name alone decides whether a card is right, not the list it came from. A new filler must
    // therefore not begin with the letter, or it would count towards `optionsToWin` as well.
    card.Get<ChallengeCard>()->Set(object, id, Picture(id + "_1"),
                                   Texts::GetTextNameCharacter(id).ToLower().StartsWith(lower));
  }
  cards->Freeze();
  currentLetterCard->GetOrAdd<CanvasGroup>().alpha = 0;
  const Ref<Object> letter = Letters3D::Make(currentLetter);
  // Make may give nothing for a letter, and then the card's stage stays empty.
  if (letter) letter->SetParent(letterView->Stage(), Keep::Local);
  letterView->FrameThing(0.85f);
  countdownText->text = std::to_string(level.timeToPlay);
}

Task Game::Ask() {
  ShowBoard();
  Banner().SetLinesByLeght(fmt::format("{} {} {}", Texts::GetTextActivities(kHelpMe), currentLetter,
                                       Texts::GetTextActivities(kBeforeTime)));
  Banner().ShowMessage();
  // Say returns a length in seconds, and waiting for it keeps each part of the sentence from
  // running into the next.
  co_await Seconds(Say({Sound(kHelpMe)}));
  Ui::FadeGroup(currentLetterCard->Get<CanvasGroup>(), 1, 1);
  co_await Seconds(Say({Sound(Text(currentLetter).ToLower().Utf8())}) + 0.2f);
  // Not waited for yet: the cards appear one by one while this part is being spoken.
  const float before = Say({Sound(kBeforeTime)});
  const std::vector<Ref<ChallengeCard>> all = CardsInGame();
  for (const int index : fadeSecuence) {
    const Ref<Object> card = all[index]->object;
    card->SetLocalScale(Vec3(0));
    Ui::FadeGroup(card->Get<CanvasGroup>(), 1, 0.3f);
    Tween::Scale(card, Vec3(1), 0.5f).Easing(Ease::OutSine);
    cardsAudio->PlayOneShot(Sound(fmt::format("card_swipe_{}", Random::Range(0, 4))));
    co_await Seconds(0.1f);
  }
  // The wait begins after the eight steps of 0.1 seconds above, so the first name comes about 0.8
  // seconds after the speech has ended.
  co_await Seconds(before);
  for (const Ref<ChallengeCard>& card : all) {
    // A word without a recording is passed over in silence, but its card is still pinned and keeps
    // its 0.8 seconds.
    if (const kit::Clip name = Sound(card->i18id)) cardsAudio->PlayOneShot(name);
    card->Pin();
    co_await Seconds(0.8f);
  }
  Unlock();
  clock->StartCountdown(options[currentLevel].timeToPlay, countdownText, object);
  // Set to the full time, so the first second that goes already counts as a change in Update and
  // ticks.
  lastTimeLeft = options[currentLevel].timeToPlay;
  Ui::FadeGroup(clockGroup, 1, 1);
  playing = true;
}

void Game::Update() {
  if (!playing) return;
  countdownText->object->SetLocalScale(Vec3(1));
  // The share refers to the first countdown's length: 40 seconds left after a first countdown of
  // 60 give 0.66, a colour already on its way to red.
  countdownText->color = Lerp(colorTextStart, colorTextEnd, clock->GetFloatAbs());
  const int left = clock->GetTimeLeft();
  // The rest runs once per change of the number, not once per frame. A penalty that takes three
  // seconds at once is a single change.
  if (left == lastTimeLeft) return;
  lastTimeLeft = left;
  tick->Play();
  if (left > 10) return;
  // Climbs with each change from ten down: without penalties it goes from 1 to 1.5 by the last
  // second. ClearGame sets it back.
  tick->pitch += 0.05f;
  tick->PlayOneShot(Sound("time_out"));
  Tween::Scale(countdownText->object, Vec3(1.5f), 0.5f).Easing(Ease::OutBounce);
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Record(card.i18id, true, kCard.Unique());
  ++currentOptions;
  Say({kit::Effect("Touch/card_success"), Sound(card.i18id),
       Congratulations::GetAudioClipRandomCongratulation()},
      0);
  if (currentOptions < optionsToWin) return;
  // The clock is stopped before Win, so it cannot run out and call OnCountdownComplete for a turn
  // that is already won.
  playing = false;
  clock->StopCountdown();
  Lock();
  Win(3);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(card.i18id, false, kCard.Unique());
  Say({kit::Effect("Touch/card_wrong"), Sound(card.i18id)}, 0);
  Run(ShowPenalty());
  clock->SubstractTime(kPenalty);
}

Task Game::ShowPenalty() {
  // Cancels the move of an earlier penalty and puts the text back at its origin, so quick wrong
  // touches do not push it further each time.
  ClearPenaltyText();
  penaltyText->text = fmt::format("-{}", kPenalty);
  Tween::MoveLocalAxis(penaltyText->object, 1, theme::Units(30), 0.5f).Easing(Ease::InOutSine);
  co_await Seconds(0.5f);
  ClearPenaltyText();
}

void Game::ClearPenaltyText() {
  Tween::Cancel(penaltyText->object);
  penaltyText->text = "";
  penaltyText->object->SetLocalPosition({0, 0, 0});
}

void Game::OnCountdownComplete(ClockBehaviour&) {
  playing = false;
  // A touch from now on would count in a turn that is over.
  Lock();
  Banner().HideMessageNow();
  Banner().SetLinesByLeght(Texts::GetTextActivities(kTimesUp));
  const float seconds = Say({Sound(kTimesUp)});
  Banner().ShowMessage(seconds + 1);
  currentLetterCard->Get<CanvasGroup>()->alpha = 0;
  clock->Ring();
  Run(ExplodeCards());
  Ui::FadeGroup(clockGroup, 0, 3);
  // The cards wait 0.5 seconds and fly for 4, which fits within the 5 given here.
  StartGame(5);
}

Task Game::ExplodeCards() {
  co_await Seconds(0.5f);
  cardsAudio->volume = 1;
  cardsAudio->PlayOneShot(Sound("cards_falling"));
  for (const Ref<ChallengeCard>& card : CardsInGame()) {
    // One sign serves both the spin and the sideways flight, so a card that leaves to the right
    // turns the opposite way from one that leaves to the left.
    const float d = Random::Range(0, 100) <= 50 ? -1.0f : 1.0f;
    Tween::RotateLocal(card->object, {0, 0, d * Random::Range(360, 720)}, 4).Easing(Ease::OutSine);
    // Measured from where the card lies: between 1000 and 2000 to its side, and as much downwards.
    const Vec3 away = card->object->LocalPosition() +
                      Vec3(d * Random::Range(1000, 2000), -Random::Range(1000, 2000), 0);
    Tween::MoveLocal(card->object, away, 4).Easing(Ease::InOutCirc);
  }
  co_await Seconds(0.5f);
  cardsAudio->volume = 0.5f;
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  tick->pitch = 1;
  clockGroup->alpha = 0;
  optionsToWin = currentOptions = 0;
  currentLetter.clear();
  // Deal adds a new letter model each turn, so the old one has to go or both would stand on the
  // stage.
  letterView->Stage().DestroyChildren();
  ClearPenaltyText();
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Initial_Consonant_Timer_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 12),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_ICT1"}}});
}

// Constructed with the program's static objects, so no other code has to call Register by name.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::consonant_timer
