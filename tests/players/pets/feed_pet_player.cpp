#include "games/pets/feed_pet/feed_pet.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Feed_Pet_1;

struct Memory {
  bool topicHeard = false;
  bool reminded = false;
  /// The food touched once, which the next touch gives.
  Ref<Object> named;
};

/// The food options on the board.
std::vector<Ref<Feed_Pet_Food_Option>> Options(const Game& game) {
  std::vector<Ref<Feed_Pet_Food_Option>> options;
  for (Object* child : game.containerFoods->Children()) {
    if (!child->IsDoomed()) options.push_back(child->Get<Feed_Pet_Food_Option>());
  }
  return options;
}

/// Holds the bag where it pours over the plate until the plate holds the pet's portion.
void Pour(drive::Play& play, const Game& game) {
  Object& bag = *game.m_feedPetWorld->food->object;
  const std::optional<Vec2> from = drive::TouchPoint(bag);
  if (!from) return;
  const Camera& camera = *Camera::Main();
  const float depth = camera.WorldToScreen(bag.Position()).z;
  const Vec3 grip = bag.Position() - camera.ScreenToWorld(Vec3(*from, depth));
  const Vec3 over{0.07f, 0.2f, bag.Position().z};
  const Vec2 to = camera.WorldToScreen(over - grip);
  const Feed_Pet_Scale& scale = *game.m_feedPetWorld->scale;
  play.driver.Press(*from);
  play.driver.MoveTo(to, 0.3f);
  play.driver.Moment("pour");
  play.driver.WaitFor([&] { return scale.IsInCorrectFill() || !game.obj3dPet->followObject; }, 12);
  play.driver.Release();
}

/// Hears a topic, begins; touches each right food twice, or a wrong one as a mistake; then
/// throws the ball and pours the portion.
const drive::Player kPlayer({"VIS_NAT_Feed_Pet_1", "VIS_NAT_Feed_Pet_2"}, [](drive::Play& play) {
  const Game& game = play.Find<Game>();
  Memory& memory = play.Remember<Memory>();
  if (game.intro->object->IsActive()) {
    if (!game.IsAsking()) return;
    if (!std::exchange(memory.topicHeard, true)) {
      play.driver.Tap(game.intro->Buttons().front());
      return;
    }
    play.driver.Tap(game.intro->continueButton->object);
    return;
  }
  if (game.foodLv >= 1 && game.foodLv <= 3) {
    if (game.StageAnswered()) return;
    if (memory.named && !memory.named->IsDoomed()) {
      if (drive::IsReady(memory.named)) play.driver.Tap(std::exchange(memory.named, {}));
      return;
    }
    const std::vector<Ref<Feed_Pet_Food_Option>> options = Options(game);
    if (options.empty()) return;
    const bool mistake = play.WantsMistake();
    for (const Ref<Feed_Pet_Food_Option>& option : options) {
      if (option->good != mistake && drive::IsReady(option->object)) {
        play.driver.Tap(option->object);
        memory.named = option->object;
        return;
      }
    }
    return;
  }
  if (game.foodLv != 4 || game.blockInteraction || game.finished) return;
  const Feed_Pet_World& world = *game.m_feedPetWorld;
  // The portion on the plate is to stand for two seconds.
  if (world.food->foodCompleted) return;
  if (!game.obj3dPet->followObject) {
    if (play.WantsMistake() && !std::exchange(memory.reminded, true)) {
      play.driver.Tap(world.food->object);
      return;
    }
    const std::optional<Vec2> ball = drive::TouchPoint(*world.ball->object);
    if (ball) play.driver.Drag(world.ball->object, *ball + Vec2(0, 40));
    return;
  }
  Pour(play, game);
});

}  // namespace
}  // namespace brinko::pets
