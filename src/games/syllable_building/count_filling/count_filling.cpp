/*
 * Has the child paint as many circles as a word has syllables, in order from the first. Game deals
 * five Holes per word and keeps currentCircleToPaint, counted from 1, as the state they share. A
 * Hole turns a press into a drag, and its Update lays stamps of paint until there are enough, then
 * calls OptionGood; a drag on any circle but the current one calls OptionBad. OptionGood moves the
 * current circle on and wins the round after the last syllable. Deal must come before Ask, which
 * speaks the question and hints at the first circle.
 */
#include "games/syllable_building/count_filling/count_filling.h"

#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "content/word_objects.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/texts.h"
#include "games/syllable_building/word_levels.h"
#include "games/syllable_building/word_stage.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/queries.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::count_filling {
namespace {

using Game = Challenge_LIN_MAT_Count_Syllables_Filling_1;
using Hole = Count_Syllable_Filling_Hole;

// Both names serve twice: as keys of the banner's text and as names of the spoken clips.
constexpr std::string_view kPart1 = "companion_syllables_filling_question_part_1";
constexpr std::string_view kPart2 = "companion_syllables_filling_question_part_2";
// This is also the longest word the game can take, in syllables. With six, OptionGood would wait
// for a sixth circle that is never dealt, and the round could not be won.
constexpr int kCircles = 5;
constexpr float kSpacing = 6;

// The first lists of each variant are its words by level, three levels to match `levels` in
// Prepare. The second lists are the Latin American ones, filled in only where they differ: the
// second variant has a microphone there in place of the gramophone.
const Variant kVariants[] = {
    {"LIN_MAT_Count_Syllables_Filling_1",
     "UAC_CSF1",
     {{"monkey", "pig", "bear"}, {"penguin", "horse", "rabbit"}, {"elephant", "bat", "butterfly"}},
     {},
     "ZUQ1_INS1"},
    {"LIN_MAT_Count_Syllables_Filling_2",
     "UAC_CSF2",
     {{"harp", "drum", "fiddle", "piano"},
      {"maracas_cl", "guitar", "triangle"},
      {"xylophone_cl", "trumpet", "gramophone", "tambourine"}},
     {{"harp", "drum", "fiddle", "piano"},
      {"maracas_cl", "guitar", "triangle"},
      {"xylophone_cl", "trumpet", "microphone", "tambourine"}},
     "ZUQ2_INS2"},
    {"LIN_MAT_Count_Syllables_Filling_3",
     "UAC_CSF3",
     {{"fish", "blackboard", "shoe", "cup", "leaf", "ball_pelota"},
      {"guitar", "ghost", "apple", "heart", "pencil"},
      {"dinosaur", "elephant", "killer_whale", "zeppelin", "carrot"}},
     {},
     {},
     CatalogueList::hubsWYJ12,
     TQMODE::WYJ12},
    {"LIN_MAT_Count_Syllables_Filling_4",
     "UAC_CSF4",
     {{"flower", "clock", "island", "sun", "monkey", "map", "cat", "boat", "bear", "dolphin", "bed",
       "volcano"},
      {"trumpet", "rocket", "star", "jupiter", "horse", "turtle"},
      {"chocolate", "bat", "butterfly", "xylophone", "unicorn"}},
     {},
     {},
     CatalogueList::hubsJQV1,
     TQMODE::JQV1},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  const syllable_building::CountingBoard stage = syllable_building::AddCountingBoard(board);
  game.syllables = stage.syllables;
  game.objectView = stage.view;
  stage.tapObject.onClick.Bind(game, &Game::OnClickExperience);
  game.row = stage.row;
  game.row->onTouch.Bind(game, &Game::AnimateSyl);

  // As wide as five fit on the board, up to the size of a card.
  const float side = std::min(
      52.0f,
      (board.area.Rect().Size().x / theme::Units(1) - 12 - kSpacing * (kCircles - 1)) / kCircles);
  // With five circles and four gaps of 6, an area 236 units wide gives (236 - 12 - 24) / 5 = 40
  // units a circle; from 296 units on, the cap of 52 holds. The row is 4 units taller than its
  // circles.
  Object& row = *theme::AddRow(board.area, "Circles", {.y = 0.17f, .h = side + 4}, kSpacing).object;
  Image& circle = theme::AddPanel(row, "Circle", {.w = side, .h = side},
                                  {.color = kWhite, .radius = theme::kRound});
  circle.takesTouches = true;
  theme::AddBorder(*circle.object, theme::kSoftInk, theme::kRound, 2);
  Hole& hole = circle.object->Add<Hole>();
  hole.background = circle;
  Image& mask = theme::AddPanel(*circle.object, "Paint", {}, {.radius = theme::kRound});
  // The stamps are laid inside this panel, so the mask cuts them to the round shape. Its own
  // graphic stays hidden, which leaves the circle's background in view until it is painted.
  mask.object->Add<Mask>().showGraphic = false;
  hole.maskContainer = mask.object;
  hole.hint = theme::AddBorder(*circle.object, theme::kOrange, theme::kRound, 4).object;
  hole.hint->name = "Hint";
  // The circle built above becomes the dealer's model, whose width Deal reads to size the brush.
  game.holes = kit::AddDealer(*circle.object);
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

std::vector<kit::WordRound> Rounds(const Variant& variant, bool chile) {
  return syllable_building::RoundPerWord(
      variant.ForCountry(chile), [](int, const SylWord& word, kit::WordRound& round) {
        // Each circle is an option by its number, and the right ones are those up to the word's
        // count: for three syllables the options are 1 to 5, the right ones 1, 2 and 3, and three
        // are needed.
        for (int circle = 1; circle <= kCircles; ++circle) {
          round.options.push_back(std::to_string(circle));
          if (circle <= word.GetSyllablesCount()) round.right.push_back(std::to_string(circle));
        }
        round.needed = word.GetSyllablesCount();
        round.clips = {word.id, std::string(kPart1), std::string(kPart2)};
      });
}

void Hole::Set(float ratio, int pos, bool tablet) {
  circlePosition = pos;
  holeRatio = ratio;
  // `ratio` is the circle's side, not a fraction. For a side of 200 the brush is 50, so a stamp is
  // 80 wide, stamps lie more than 12.5 apart, and a touch counts up to 400 from the circle's
  // origin.
  brushSize = ratio * 0.25f;
  // The number of stamps that fill the circle, not an area; tablets ask for more strokes.
  totalToFill = tablet ? 43 : 27;
  object->name = fmt::format("Circle_{}", pos);
  hint->SetActive(false);
}

void Hole::ShowHint() {
  hint->SetActive(false);
  hint->SetActive(true);
  Tween::Scale(hint, Vec3(1.12f), 0.3f).PingPong(3);
}

void Hole::OnPointerDown(const PointerEvent&) {
  // The press only marks the drag. Update judges whether it is the right circle, so a mistake is
  // reported from there.
  if (!game->Blocked() && !complete) drag = true;
}

void Hole::OnPointerUp(const PointerEvent&) {
  if (game->Blocked() || complete) return;
  game->StopPencilSound();
  drag = false;
}

// Follows the pointer frame by frame while a drag lasts. The order of the checks matters: a full
// circle finishes before anything else is judged, and a wrong circle is turned down before any
// paint is laid.
void Hole::Update() {
  if (!drag || complete) return;
  if (progressFill >= totalToFill) return Complete();
  if (game->currentCircleToPaint != circlePosition) {
    // Cleared before the mistake is reported, so that one press on a wrong circle counts once and
    // not on every frame it is held.
    drag = false;
    game->OptionBad();
    return;
  }
  const std::optional<Vec2> at = Ui::ScreenToLocal(*object, Input::PointerPosition());
  // A pointer too far off lays no paint but doesn't end the drag, so the stroke goes on when it
  // comes back.
  if (!at || glm::length(*at) > 2 * holeRatio) return;
  // A finger held still adds nothing; the circle fills only as the pointer moves on from the last
  // stamp.
  if (glm::distance(*at, lastPos) <= brushSize * 0.25f) return;
  lastPos = *at;
  game->PlayePencilSound();
  Stamp(*at);
}

void Hole::Stamp(Vec2 at) {
  Image& stamp = theme::AddPanel(*maskContainer, "Stamp", {},
                                 {.color = fillCollor, .radius = theme::kRound, .shadow = false});
  // Paint must not catch the touches meant for the circle beneath it.
  stamp.takesTouches = false;
  RectTransform& rect = stamp.object->Rect();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(Vec2(brushSize * 1.6f));
  rect.SetAnchoredPosition(at);
  stamp.object->SetLocalEuler({0, 0, static_cast<float>(Random::Range(0, 360))});
  ++progressFill;
}

void Hole::Complete() {
  // Set first, as the pointer handlers and Update all test it: a finished circle takes no more
  // paint and is reported once.
  complete = true;
  drag = false;
  background->color = fillCollor;
  // The background now has the paint's colour, so the stamps are no longer needed to show it.
  maskContainer->DestroyChildren();
  game->OptionGood();
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {2, 2, 2};
  words.Reset(variant->ForCountry(Country::FromChile()));
  currentCircleToPaint = 1;
}

void Game::ClearGame() {
  WordGame::ClearGame();
  row->Hide();
  row->Clear();
}

Ref<Hole> Game::HoleAt(int position) const {
  const std::vector<Ref<Object>> dealt = holes->Dealt();
  // Positions count from 1 and the dealt list from 0, so HoleAt(1) is dealt[0]. Outside the dealt
  // circles the result is null.
  return position >= 1 && position <= Count(dealt) ? dealt[position - 1]->Get<Hole>() : nullptr;
}

void Game::Deal() {
  const SylWord& word = words.Draw(LevelNumber());
  row->SetWord(word);
  obj3d = syllable_building::ShowWordObject(*objectView, word.id, vfs);
  currentCircleToPaint = 1;
  const float side = holes->model->Rect().Size().x;
  for (int circle = 1; circle <= kCircles; ++circle) {
    Object& hole = holes->Deal("Circle");
    // The circle's handlers and Update reach the game through this reference, so each dealt copy
    // is given it here.
    hole.Get<Hole>()->game = *this;
    hole.Get<Hole>()->Set(side, circle, BrinkoInfo::IsTablet());
  }
  holes->Freeze();
}

Task Game::Ask() {
  ShowBoard();
  // A little inside its view, as an animal that stirs or hops leaves its resting outline.
  objectView->FrameThing(0.75f);
  const Text name = Name(CurrentWord().id).ToLower();
  Banner().SetLinesByLeght(fmt::format("{} {}? {} {}.", Texts::GetTextActivities(kPart1).Utf8(),
                                       name.Utf8(), Texts::GetTextActivities(kPart2).Utf8(),
                                       name.Utf8()));
  Banner().ShowMessage(0);
  const kit::Clip word = Sound(CurrentWord().id);
  // Waits for as long as the question takes to say, so the hint and the syllables don't talk over
  // it.
  co_await Seconds(Say({Sound(kPart1), word, Sound(kPart2), word}, 0.05f));
  // HoleAt isn't tested for null here, which relies on Deal having laid out the circles.
  Hint(HoleAt(1)->object, HoleAt(1)->object, HHMode::SCRAP);
  if (visualHelpAtBeginning) row->Show();
  // Unlocking is left to the callback that SayAll is given, and doesn't happen merely because Ask
  // has come to its end.
  row->SayAll([this] { Unlock(); });
}

void Game::OptionGood() {
  EndHint();
  Record(CurrentWord().idNormalized, true, kit::CardNamed(variant->card));
  // Said before the count moves on, so that the syllable heard is the one of the circle just
  // painted.
  AnimateSyl();
  // For a word of two syllables, the first circle raises the count to 2 and play goes on; the
  // second raises it to 3, past the word, and the round is won.
  if (++currentCircleToPaint <= CurrentWord().GetSyllablesCount()) {
    PlayRight();
    return;
  }
  Lock();
  PlayRight();
  // Left past the end, the count would make a touch on the row ask for a syllable the word doesn't
  // have.
  currentCircleToPaint = 1;
  Win(WordObjects::AnimateExperience(obj3d) + 1.5f);
}

void Game::OptionBad() {
  Record(CurrentWord().idNormalized, false, kit::CardNamed(variant->card));
  Say({kit::Effect("Touch/card_wrong")});
  row->Show();
  // The level bar goes back only in normal mode; in others a mistake leaves it as it is.
  if (AppModes::IsNormalMode()) LevelBar().ResetLevelBar();
  // A mistake doesn't move the count, so the hint falls on the circle that was due.
  if (const Ref<Count_Syllable_Filling_Hole> next = HoleAt(currentCircleToPaint)) next->ShowHint();
  AnimateSyl();
  words.PutBackOthers();
}

void Game::AnimateSyl(const Text&) {
  // SaySyllable counts from 0 and the circles from 1. The text that a touch on the row passes is
  // ignored: the syllable said is always that of the current circle.
  row->SaySyllable(currentCircleToPaint - 1);
}

void Game::PlayePencilSound() {
  // Called for every stamp, so a noise that is still playing is left to run and not started again.
  if (sounds[0]->IsPlaying()) return;
  sounds[0]->clip = kit::Effect("Effects/Pencil_Noise2");
  sounds[0]->Play();
}

void Game::StopPencilSound() {
  // The source has no clip until the first stroke sets one.
  if (sounds[0]->clip) sounds[0]->Stop();
}

void Game::OnClickExperience() {
  if (!IsAsking() || !obj3d) return;
  Tween::Scale(obj3d, obj3d->LocalScale() * 1.2f, 0.2f).PingPong(1);
  PlaySound(CurrentWord().id);
}

// The index is a template argument, so each variant has a plain function of its own to register.
template <int index>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(kVariants[index], Country::FromChile());
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // A set, as the two countries' lists overlap: the second variant has 11
                          // words in each, but 12 different ones in all.
                          std::set<std::string_view> questions;
                          for (const auto& level : variant.words)
                            questions.insert(level.begin(), level.end());
                          for (const auto& level : variant.latam)
                            questions.insert(level.begin(), level.end());
                          entry.cards = syllable_building::CardOf(variant.card, Count(questions));
                          if (!variant.hub.empty())
                            entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)}};
                          if (variant.hubs) {
                            // Added to whatever the line above set, so a variant may stand in both
                            // catalogues.
                            entry.hubs.push_back({*variant.hubs, std::string(variant.slug)});
                            entry.books = {variant.book};
                          }
                        });
  // One line for each entry of kVariants, by its place; a variant added to the table needs its own
  // here.
  kit::WordRounds::Register(std::string(kVariants[0].slug), RoundsOf<0>);
  kit::WordRounds::Register(std::string(kVariants[1].slug), RoundsOf<1>);
  kit::WordRounds::Register(std::string(kVariants[2].slug), RoundsOf<2>);
  kit::WordRounds::Register(std::string(kVariants[3].slug), RoundsOf<3>);
}

// Stands below kVariants on purpose of order: objects in one source file are built from top to
// bottom, so the table is ready before this one is built.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::count_filling
