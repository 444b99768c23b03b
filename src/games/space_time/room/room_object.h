#pragma once

#include <string>

#include "platform/physics/handlers.h"
#include "platform/scene/component.h"

namespace brinko::space_time {

/// A room game, which judges what is dropped on its drop box.
class RoomHost {
 public:
  virtual bool CheckAnswer(const std::string& id) = 0;
  virtual void OnDropCorrect(const std::string& id, Object& obj, Object& box) = 0;
  virtual void OnDropWrong(const std::string& id) = 0;

  /// The room game of the open scene hears the drops from now on.
  static void Serve(Component& game, RoomHost& host);
  /// None once that game is gone.
  static RoomHost* Live();

 protected:
  ~RoomHost() = default;
};

/// Lets the child pick a thing of the room up and drag it before the camera. Let go, it jumps back
/// to where it stood; if on its way it came onto the drop box (a trigger tagged "HIT"), the room
/// game is told of a drop there. On the holder, named with the thing's id, whose first child is
/// the model.
class LIN_VIS_RoomObject final : public Component, public PressHandler, public TriggerHandler {
 public:
  static constexpr std::string_view kDropTag = "HIT";

  void Wake() override;
  void OnEnable() override;

  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Vec3 initialPosition{0};
  Vec3 screenPoint{0};
  Vec3 offset{0};
  Ref<Object> touchedDropbox;
  bool pressed = false;
};

}  // namespace brinko::space_time
