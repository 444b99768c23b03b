#pragma once

#include <span>

#include "games/space_time/room/room_game.h"

namespace brinko::space_time {

/// The things of the room that this game puts over and under.
std::span<const RoomThing> PositionThings();

/// Over and under in the 3D room: the camera glides to the shelf or the table, and the child drags
/// the thing named over or under it, eight times.
class Challenge_LIN_VIS_Position_Objects_1 final : public RoomGame {
 public:
  static constexpr std::string_view kOption = "UNIQUE_OPTION";

  void OnDropCorrect(const std::string& id, Object& obj, Object& box) override;
  void OnDropWrong(const std::string& id) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  /// The furniture by its index in `places`, in the order of this pass, and the next one's place.
  std::vector<int> order;
  int placeIndex = 0;
};

}  // namespace brinko::space_time
