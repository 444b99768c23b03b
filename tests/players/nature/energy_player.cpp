#include "challenges/templates/parts/circle_handle.h"
#include "games/nature/energy/energy_pairing.h"
#include "games/nature/energy/power_plants.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::NAT_VIS_Sources_Energy_1 {
namespace {

/// Joins a source to its plant, or to another one for a mistake.
void Join(drive::Play& play, const Challenge_NAT_VIS_Sources_Energy_1& game) {
  if (!game.IsAsking()) return;
  std::vector<Ref<Object>> ends;
  Ref<CircleHandle> start;
  for (const Ref<CircleHandle>& handle : game.handles) {
    if (handle->completed) continue;
    if (handle->isLeft) {
      start = handle;
    } else {
      ends.push_back(handle->object);
    }
  }
  if (start) play.driver.Drag(start->object, play.Choose(ends, game.PartnerOf(*start).optionId));
}

/// Listens to a source once a stage, and drags a plant that suits the place, or one that does not.
void Place(drive::Play& play, const Challenge_NAT_VIS_Sources_Energy_p2_1& game) {
  struct Heard {
    int stage = 0;
    int explained = 0;
    int built = 0;
  };
  Heard& heard = play.Remember<Heard>();
  // What the companion shows after a drop, once a stage.
  if (game.msgBox->IsActive() && std::exchange(heard.explained, game.count) != game.count)
    play.driver.Moment(fmt::format("explained{}", game.count));
  if (game.plantLoop->IsPlaying() && std::exchange(heard.built, game.count) != game.count)
    play.driver.Moment(fmt::format("built{}", game.count));
  if (!game.IsAsking() || !game.iconsEnabled || game.done || game.Retrying()) return;
  if (heard.stage != game.count && !game.beiList.empty()) {
    heard.stage = game.count;
    play.driver.Tap(game.beiList.front()->object);
  }
  const bool wrong = play.WantsMistake();
  for (const Ref<ButtonPlantIcon>& plant : game.bpiList) {
    const bool ideal = plant->m_energyPlant->type == EnergyPlant::energyType::ideal;
    if (ideal == wrong || !plant->object->IsActive()) continue;
    play.driver.Moment(fmt::format("stage{}", game.count));
    play.driver.Drag(plant->object, game.dropTarget);
    return;
  }
}

const drive::Player kPlayer({"NAT_VIS_Sources_Energy_1"}, [](drive::Play& play) {
  const Ref<Challenge_NAT_VIS_Sources_Energy_p2_1> placing =
      FindComponent<Challenge_NAT_VIS_Sources_Energy_p2_1>();
  if (placing && placing->object->IsActive()) return Place(play, *placing);
  Join(play, play.Find<Challenge_NAT_VIS_Sources_Energy_1>());
});

}  // namespace
}  // namespace brinko::NAT_VIS_Sources_Energy_1
