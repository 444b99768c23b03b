/*
 * Shows a work object over two professions and lets the child press the one that uses it. Deal
 * takes a match of the level, puts the object back in its place and deals the pictures of the two
 * professions from PickProfessions; Ask gives the instruction and names the object before it
 * unlocks the board. OnPress compares the option's name with the match that Deal left in current.
 * A wrong press leaves the round open; a right one removes the other option, brings object and
 * profession together in the middle and wins.
 */
#include "games/reading/professions/professions.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::professions {
namespace {

using Game = Challenge_LIN_VIS_Vocabulary_Professions_1;

constexpr CardCode kCard{"DVOPR1"};
constexpr std::string_view kInstruction = "companion_which_character_uses_this_element";

// Each profession answers one object. Its id also names its sticker and its clip, so a new row
// needs both.
constexpr ProfessionMatch kMatches[] = {{1, "pet_carrier", "vet"},
                                        {1, "brush", "artist"},
                                        {1, "police_hat", "police"},
                                        {2, "stethoscope", "doctor"},
                                        {2, "blackboard", "teacher"},
                                        {2, "bread", "baker"},
                                        {3, "ruler", "architect"},
                                        {3, "wrench", "plumber"},
                                        {3, "firefighter_hose", "firefighter"}};

// The pool for the wrong option. A profession of kMatches that is missing here could still be the
// right option, which PickProfessions adds by itself, but would not turn up as a wrong one.
constexpr std::string_view kProfessions[] = {
    "vet", "artist", "police", "doctor", "teacher", "baker", "architect", "plumber", "firefighter"};

// Used by BuildScene and Deal alike, so the object returns to the place where it was built.
constexpr theme::Place kElementPlace{.y = 0.7f, .w = 110, .h = 110};

// Objects and professions share this pattern: "vet" gives "sticker_vet_1".
std::string Sticker(std::string_view id) {
  return fmt::format("sticker_{}_1", id);
}

/// The fire hose says only "hose".
std::string ClipOfElement(std::string_view id) {
  return std::string(id == "firefighter_hose" ? "hose" : id);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Town);
  Game& game = board.Add<Game>();
  // Marks the point where the star burst sits and to which OnPress moves the two cards.
  game.center = theme::AddBox(board.area, "Center", {.y = 0.5f, .w = 10, .h = 10});
  game.element = theme::AddCard(board.area, "Element", kElementPlace).object;
  Object& row = *theme::AddGrid(board.area, "Options", {.y = 0.24f, .w = -8, .h = 100},
                                {.cell = {78, 90}, .columns = 2, .spacing = 10})
                     .object;
  Object& option = theme::AddCard(row, "Option").object;
  // OnPress reads the profession from the option's object name, so that name has to stay the id.
  option.Add<Button>().onClick.Bind(game, &Game::OnPress, Ref<Object>(option));
  game.options = kit::AddDealer(option);
  game.burst = AddStarBurst(*game.center);
}

}  // namespace

std::span<const ProfessionMatch> Matches() {
  return kMatches;
}

std::span<const std::string_view> Professions() {
  return kProfessions;
}

// Shuffles the nine professions and takes the first that isn't the right one, whatever its level.
// For "police" and a shuffle that begins with police and vet, the loop passes over police, takes
// vet and stops.
std::vector<std::string> PickProfessions(std::string_view right) {
  std::vector<std::string_view> pool(std::begin(kProfessions), std::end(kProfessions));
  Random::Shuffle(pool);
  std::vector<std::string> picked;
  for (const std::string_view id : pool) {
    if (id != right) {
      picked.emplace_back(id);
      break;
    }
  }
  picked.emplace_back(right);
  return picked;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  matches = kit::Deck<ProfessionMatch>(kMatches);
}

void Game::Deal() {
  // currentLevel counts from 0 and the matches count their levels from 1.
  current = matches.Take(currentLevel + 1);
  // Back from the middle, where the last right answer took it.
  Tween::Cancel(element);
  // The tweens are cancelled first, since one still running would overwrite the scale and place
  // set here. The last right answer shrinks the object to 0.01, so without the reset it would be
  // all but invisible.
  element->SetLocalScale(Vec3(1));
  theme::PlaceAt(*element, kElementPlace);
  kit::SetPicture(*element, Picture(Sticker(current.element)));
  for (const std::string& id : PickProfessions(current.correct))
    kit::SetPicture(options->Deal(id), Picture(Sticker(id)));
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  options->Freeze();
  ShowBoard(0.5f);
  // Waits for the full length of the instruction, then names the object. The board unlocks half a
  // second after that clip starts, so the child has the whole question before answering.
  co_await Seconds(Instruct(kInstruction));
  PlaySound(ClipOfElement(current.element));
  co_await Seconds(0.5f);
  Unlock();
}

void Game::OnPress(Ref<Object> option) {
  const std::string id = option->name;
  const bool right = id == current.correct;
  Record(id, right, kCard.Unique());
  // The wrong option stays and nothing is locked here, so the child can try again.
  if (!right) {
    PlayWrong({Sound(id)});
    return;
  }
  // Comes before the animations, so that the round is closed while the cards are moving.
  Lock();
  for (const Ref<Object>& other : options->Dealt()) {
    if (other->name != id) other->Destroy();
  }
  PlayRight({Sound(id)});
  Banner().HideMessageNow();
  burst->Play();
  // The object goes into the profession that uses it, over the row.
  element->SetAsLastSibling();
  // Read once, so both cards end at the same point. The profession arrives after 1.5 seconds and
  // the object after 1.8, while it goes on shrinking until 2.5 and so seems to vanish into the
  // profession.
  const Vec3 middle = center->Position();
  Tween::Move(option, middle, 1.5f).Easing(Ease::InOutSine);
  Tween::Scale(option, Vec3(1.5f), 1).Easing(Ease::InOutSine);
  Tween::Move(element, middle, 1.8f).Easing(Ease::OutSine);
  Tween::Scale(element, Vec3(0.01f), 2.5f).Easing(Ease::InOutSine);
  Win(4);
}

namespace {

void Register() {
  Activities::Register({.slug = "LIN_VIS_Vocabulary_Professions_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsJQV1, "LIN_VIS_Vocabulary_Professions_1"}},
                        .books = {TQMODE::JQV1}});
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::professions
