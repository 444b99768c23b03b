#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/space_time/room/room.h"
#include "games/space_time/room/room_object.h"
#include "platform/base/text.h"

namespace brinko {
class Label;
}

namespace brinko::kit {
class Board;
}

namespace brinko::space_time {

/// What a question of the room asks: a concept and the thing to put there.
struct LocationQuestion {
  std::string location;
  std::string objectId;
};

/// What the room games share: the room with its things, the camera's glide to a place, the board
/// of a question, the sign of the concept asked, and the drops that the things report. A right drop
/// counts once: the question is then locked until the next one.
class RoomGame : public kit::TurnGame, public RoomHost {
 public:
  Ref<Object> world;
  Ref<Object> placeIndicator;
  Ref<Object> placeIndicatorArrow;
  Ref<Label> placeIndicatorText;

  Room room;
  std::vector<RoomPlace> places;
  int pIndex = 0;
  LocationQuestion question;
  std::vector<RoomObject> temporalObjects;
  bool firstTime = true;
  bool moveCamera = false;

  const RoomPlace& CurrentPlace() const;
  /// Where the camera stands to look at a place on this screen.
  Vec3 CameraAt(const RoomPlace& place) const;
  bool CheckAnswer(const std::string& id) override;
  void Update() override;

 protected:
  /// Makes the room with these things, starts its music and the sound of the day or the night, and
  /// hears the drops from then on.
  void SetUpRoom(std::span<const RoomThing> things);
  /// Stands the board's things on the spots where they start, and the drop box on the level asked.
  void PlaceBoard();
  /// The first time, the greeting; then the question, on the banner and in the voice, with the
  /// camera's glide; the board is unlocked, and the sign of the concept and the drop box follow.
  Task AskInRoom(std::vector<kit::Clip> before, Text lead);
  void ClearGame() override;
  /// Whether a right drop counts, which it does once: then the thing is put on the level asked.
  bool TakeRightDrop(Object& obj);

 private:
  Ref<Object> camera;
  Ref<Object> hand;
};

/// The room's camera, looking over the room, and the sign of the concept below the board.
void AddRoomBoard(const kit::Board& board, RoomGame& game);

}  // namespace brinko::space_time
