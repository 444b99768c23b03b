#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/space_time/room/room.h"
#include "games/space_time/room/room_object.h"

namespace brinko {
class Label;
}

namespace brinko::space_time {

/// What a question asks: a concept and the thing to put there.
struct LocationQuestion {
  std::string location;
  std::string objectId;
};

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
class Challenge_MAT_VIS_Identify_Location_Concepts final : public kit::TurnGame, public RoomHost {
 public:
  static constexpr std::string_view kOption = "ROOM_OBJECT";

  Ref<Object> world;
  Ref<Object> placeIndicator;
  Ref<Object> placeIndicatorArrow;
  Ref<Label> placeIndicatorText;

  Room room;
  int pIndex = 0;
  LocationQuestion question;
  std::vector<RoomObject> temporalObjects;
  bool firstTime = true;
  int lvlFinalStep = 0;
  int wrongCount = 0;
  bool moveCamera = false;

  const RoomPlace& CurrentPlace() const;

  bool CheckAnswer(const std::string& id) override;
  void OnDropCorrect(const std::string& id, Object& obj, Object& box) override;
  void OnDropWrong(const std::string& id) override;

  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Ref<Object> camera;
  std::vector<Ref<Object>> glows;
  bool showGlows = true;
  bool andNow = false;
  Ref<Object> hand;
};

}  // namespace brinko::space_time
