#pragma once

#include <string>
#include <vector>

#include "games/space_time/room/room_game.h"

namespace brinko::space_time {

/// The concept and thing of a question at a place, from a draw of 0 to 99 and the things in the
/// order walked: at the toy box inside asks for a toy, outside for a thing that is not one; over
/// and under elsewhere ask for a thing that is not a toy.
LocationQuestion ChooseQuestion(const RoomPlace& place, int draw,
                                const std::vector<RoomObject>& things);
/// The thing asked for first, then as many others as the level has spots: toys for outside the
/// toy box, else things that are not toys.
std::vector<RoomObject> BoardOf(const LocationQuestion& question, const RoomPlace& place,
                                const std::vector<RoomObject>& things);
/// The card of a concept: "UAC_ICDU_" and DEN, FUE, ENC or DEB.
std::string CardOfLocation(std::string_view location);

/// Inside, outside, over and under in a 3D room: the camera glides to a place, and the child drags
/// the thing named there from the level where it stands to the one asked for.
class Challenge_MAT_VIS_Identify_Location_Concepts final : public RoomGame {
 public:
  static constexpr std::string_view kOption = "ROOM_OBJECT";

  int lvlFinalStep = 0;
  int wrongCount = 0;

  void OnDropCorrect(const std::string& id, Object& obj, Object& box) override;
  void OnDropWrong(const std::string& id) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  std::vector<Ref<Object>> glows;
  bool showGlows = true;
  bool andNow = false;
};

}  // namespace brinko::space_time
