#include "challenges/widgets/touch/joystick.h"
#include "games/pets/home_adopt/home_adopt.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/play/player.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Home_Adopt_1;

/// The streets' middles, along z and along x.
constexpr float kStreets[] = {-12, 0, 12};
/// Close enough to tap a pet from.
constexpr float kNear = 5.5f;

struct Walk {
  std::string lastAnswer;
  /// A wrong answer chosen, until it has been given.
  bool mistaking = false;
  bool mapSeen = false;
};

float Nearest(float value) {
  float best = kStreets[0];
  for (float street : kStreets) {
    if (std::abs(street - value) < std::abs(best - value)) best = street;
  }
  return best;
}

/// The next point to walk to on the way to `to`, a point of a street, along the streets.
Vec2 NextPoint(Vec2 at, Vec2 to) {
  if (glm::distance(at, to) < 1) return to;
  const float streetX = Nearest(at.x);
  const float streetZ = Nearest(at.y);
  const bool onAlongZ = std::abs(at.x - streetX) < 1.2f;
  const bool onAlongX = std::abs(at.y - streetZ) < 1.2f;
  const bool toAlongZ = std::abs(to.x - Nearest(to.x)) < 0.01f;
  if (toAlongZ) {
    if (onAlongZ && streetX == to.x) return to;
    // Along a street across to the one it wants, from the nearest crossing.
    return onAlongX ? Vec2(to.x, streetZ) : Vec2(streetX, streetZ);
  }
  if (onAlongX && streetZ == to.y) return to;
  return onAlongZ ? Vec2(streetX, to.y) : Vec2(streetX, streetZ);
}

/// Where on a street the pet is seen from: the nearest point of the nearest street.
Vec2 ApproachOf(Vec2 pet) {
  const float x = Nearest(pet.x);
  const float z = Nearest(pet.y);
  return std::abs(pet.x - x) < std::abs(pet.y - z) ? Vec2(x, pet.y) : Vec2(pet.x, z);
}

/// Pushes the stick towards `push` (its two axes, each -1 to 1) for some frames.
void Steer(drive::Play& play, const Game& game, Vec2 push, int frames) {
  const Vec2 centre = play.driver.PointOn(game.joystick->object);
  play.driver.Press(centre);
  play.driver.MoveTo(centre + push * 120.0f, 0.05f);
  play.driver.Step(frames);
  play.driver.Release();
}

const Game::LostPet* Wanted(const Game& game) {
  const Game::LostPet* best = nullptr;
  float nearest = 1e9f;
  for (int k = 0; k < Game::petsToFind && k < static_cast<int>(game.lostPets.size()); ++k) {
    const Game::LostPet& pet = game.lostPets[k];
    if (!pet.petRealistic || !pet.petRealistic->object->IsActive()) continue;
    if (pet.petRealistic->object->Get<VIS_NAT_Home_Adopt_Pet>()->initiated) continue;
    const float distance =
        glm::distance(pet.petRealistic->object->Position(), game.walker->Position());
    if (distance < nearest) {
      nearest = distance;
      best = &pet;
    }
  }
  return best;
}

void Answer(drive::Play& play, const Game& game, Walk& walk) {
  const VIS_NAT_Home_Adopt_Answer* right = nullptr;
  const VIS_NAT_Home_Adopt_Answer* wrong = nullptr;
  for (Object* option : game.optionsContainer->Children()) {
    if (!option->IsActive()) continue;
    const auto& answer = *option->Get<VIS_NAT_Home_Adopt_Answer>();
    (answer.lostPetQuestion.points > 0 ? right : wrong) = &answer;
  }
  // Where every answer is good, no mistake can be made.
  if (wrong && !walk.mistaking && play.WantsMistake()) walk.mistaking = true;
  const VIS_NAT_Home_Adopt_Answer* chosen = wrong && walk.mistaking ? wrong : right;
  if (!chosen) return;
  // The first tap reads it out; the next, once that is over, answers.
  if (walk.lastAnswer != chosen->lostPetQuestion.id) {
    play.driver.Tap(chosen->object);
    walk.lastAnswer = chosen->lostPetQuestion.id;
    return play.driver.Wait(4);
  }
  play.driver.Tap(chosen->object);
  walk.lastAnswer.clear();
  if (chosen == wrong) walk.mistaking = false;
  play.driver.Wait(1);
}

const drive::Player kPlayer({"VIS_NAT_Home_Adopt_1"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Walk& walk = play.Remember<Walk>();
  if (game.btnTryAgain->object->IsActive()) return play.driver.Tap(game.btnTryAgain->object);
  if (game.inQuestion) {
    if (game.cgQuestions->interactable) Answer(play, game, walk);
    return;
  }
  if (!game.timerIsRunning || !game.walker->Get<VIS_NAT_Home_Adopt_Camera>()->canWalk) return;
  if (!std::exchange(walk.mapSeen, true)) {
    // A look at the map first, where the pets are marked.
    play.driver.Tap(game.btnMap->object);
    play.driver.Wait(1);
    play.driver.Moment("map");
    play.driver.Tap(game.btnMap->object);
    return play.driver.Wait(0.5f);
  }
  const Game::LostPet* wanted = Wanted(game);
  if (!wanted) return;
  const Vec3 pet3 = wanted->petRealistic->object->Position();
  const Vec3 at3 = game.walker->Position();
  const Vec2 pet(pet3.x, pet3.z);
  const Vec2 at(at3.x, at3.z);
  Vec2 target = glm::distance(at, pet) < kNear ? pet : NextPoint(at, ApproachOf(pet));
  // The heading to the target, against the walker's own.
  const Vec2 to = target - at;
  const float heading = glm::degrees(std::atan2(to.x, to.y));
  float turn = heading - game.walker->Euler().y;
  while (turn > 180)
    turn -= 360;
  while (turn < -180)
    turn += 360;
  if (glm::distance(at, pet) < kNear && std::abs(turn) < 12) {
    play.driver.Tap(wanted->petRealistic->object);
    return play.driver.Wait(0.5f);
  }
  if (std::abs(turn) > 8) {
    const int frames = std::clamp(static_cast<int>(std::abs(turn) / 70 * 60), 2, 40);
    return Steer(play, game, {turn > 0 ? 1.0f : -1.0f, 0}, frames);
  }
  const int frames = std::clamp(static_cast<int>(glm::distance(at, target) / 4 * 60), 3, 45);
  Steer(play, game, {0, 1}, frames);
});

}  // namespace
}  // namespace brinko::pets
