#pragma once

#include <memory>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class Collider2D;
class Tween;
}  // namespace brinko

namespace brinko::kit {

/// Something that a child drags onto a target: any live 2D collider that is not another piece's.
/// Its name says what it stands for. Once let go it glides home, unless the game keeps it.
class Piece final : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public DragHandler {
 public:
  /// With the piece's name.
  Event<const std::string&> onPress;
  /// With the piece and the target under the finger, or else the nearest one that it overlaps.
  Event<Piece&, Object&> onDrop;
  /// It was dragged, and let go over no target.
  Event<> onMiss;

  /// Whether other pieces are targets too.
  bool meetsPieces = false;
  /// Judged by the last target that it came onto on its way, even when let go off it, as the word
  /// games' pieces are; let go on others that it left that one for, by the nearest of them.
  /// Brushing another piece on the way never counts, unless `meetsPieces`.
  bool judgedByLastTouched = false;

  /// Whether the target has the piece's name.
  bool Fits(const Object& target) const { return target.name == object->name; }
  /// From `onDrop`: it settles on the target, and can no longer be dragged.
  void KeepOn(const Object& target);
  /// It stays where the game puts it, and is neither dragged nor dropped on again.
  void Retire();
  /// After `Retire`: it can be dragged again, from where it lies now.
  void Revive();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool IsTarget(const Collider2D& collider) const;
  Ref<Object> TargetAt(Vec3 finger) const;
  void NoteTouches();
  Ref<Object> Nearest(const std::vector<Ref<Object>>& targets) const;
  void MoveTo(Vec3 localPosition);

  Vec3 home{0};
  Vec3 grip{0};
  bool dragged = false;
  /// Absent until the first glide. Held apart, so that a file that uses a piece need not see
  /// tweens; a copy of the piece shares it, as it would share the tween's handle.
  std::shared_ptr<const Tween> glide;
  /// The targets that it lies on now, and the last one that it came onto, since it was pressed.
  std::vector<Ref<Object>> touching;
  Ref<Object> lastTouched;
};

/// Makes a pill or card of the theme a piece.
Piece& MakePiece(Object& object);

}  // namespace brinko::kit
