#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {
class VFS;
}

namespace brinko::space_time {

/// The level of a place that a thing is put on: its upper one (or inside the toy box), or its lower
/// one (or outside the toy box).
struct RoomLevel {
  std::vector<Vec3> spots;
  /// Where a thing put there rests, and how wide the level is.
  Vec3 rest{0};
  float width = 1;
  /// Where what stands on the level above begins, for a lower level: its drop box stays below.
  float roof = std::numeric_limits<float>::infinity();
};

/// A place of the room, in world space.
struct RoomPlace {
  std::string id;
  Vec3 lookAt{0};
  Vec3 camera{0};
  RoomLevel over;
  RoomLevel under;

  /// "over" and "inside" are the upper level.
  const RoomLevel& LevelOf(std::string_view location) const;
  /// Where the things start: the other level.
  const RoomLevel& StartOf(std::string_view location) const;
};

/// A thing of the room, by its word.
struct RoomThing {
  std::string id;
  /// About the vertical, 180 facing the camera.
  float turn = 180;
  bool isToy = false;
};

std::span<const RoomPlace> RoomPlaces();
/// The things of the room where they are put inside, outside, over and under.
std::span<const RoomThing> RoomThings();
/// From 8:00 to 19:59, device time.
bool IsDaytime();

/// A thing on the board: its holder, named with its id, whose child is its model.
struct RoomObject {
  std::string id;
  Ref<Object> obj;
  float turn = 180;
  bool isToy = false;

  /// Stands it on that point, draggable, still hidden.
  void Set(Object& parent, Vec3 position) const;
};

/// What the room scenes share: the room, by day or by night, its things, hidden, and the drop box,
/// a trigger tagged for the things with a see-through child "Mesh".
struct Room {
  Ref<Object> root;
  Ref<Object> dropBox;
  Ref<Object> guide;
  std::vector<RoomObject> objects;
  bool day = true;

  /// Puts the drop box on a level, seen from `camera`, its mesh hidden.
  void PutDropBox(const RoomLevel& level, Vec3 camera) const;
};

/// Where a camera of that vertical field of view stands to look at a place on a screen of that
/// aspect (width over height): on the line from the place to its `camera`, as near as it can be
/// while the things on the place's spots and both its levels are wholly in sight.
Vec3 FramedCamera(const RoomPlace& place, float aspect, float fieldOfView);
/// In world space: the drop box of a level seen from `camera`, and what a thing standing on a spot
/// takes up.
Bounds DropBoxOf(const RoomLevel& level, Vec3 camera);
Bounds ThingAt(Vec3 spot);

Room MakeRoom(Object& world, const VFS& vfs, std::span<const RoomThing> things);
/// A step of the camera's glide towards standing at `to` and looking at `lookAt`.
void GlideCamera(Object& camera, Vec3 to, Vec3 lookAt, float seconds);

}  // namespace brinko::space_time
