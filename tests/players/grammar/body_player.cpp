/*
 * Plays the two body games, one by dragging name pills onto a figure and the other by tapping a
 * place on a face.
 */
#include "games/grammar/body/body_parts.h"
#include "games/grammar/body/face_parts.h"
#include "tools/drive/play/player.h"

namespace brinko::body {
namespace {

const drive::Player kBodyPlayer({"LIN_VIS_Body_Parts_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Body_Parts_1>();
  if (!game.IsAsking()) return;
  const std::vector<Ref<Object>> pills = game.pills->Dealt();
  // The front pill is dragged either way and a mistake changes only its target: with pills a, b
  // and c, a goes to the place named c.
  const std::string& label = (play.WantsMistake() ? pills.back() : pills.front())->name;
  play.driver.Drag(pills.front(), game.bodyPartsUI->Find(label));
  play.driver.Wait(1);
});

const drive::Player kFacePlayer({"LIN_VIS_Face_Parts_1"}, [](drive::Play& play) {
  const auto& game = play.Find<Challenge_LIN_VIS_Face_Parts_1>();
  if (!game.IsAsking()) return;
  const std::string other = game.currentWord == "nose" ? "chin" : "nose";
  play.driver.TapAt(
      game.boy->PlaceOf(game.FacePart(play.WantsMistake() ? other : game.currentWord)));
});

}  // namespace
}  // namespace brinko::body
