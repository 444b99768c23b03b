/*
 * Keeps local transforms and derives world ones from them, caching each object's world matrix
 * until it goes stale. Setters in world space convert through the parent and end in the local
 * setters, which mark the object and everything below it stale.
 */
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace brinko {

Vec3 Object::LocalPosition() const {
  if (!rect) return localPosition;
  return {rect->AnchorPoint() + rect->AnchoredPosition(), localPosition.z};
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition = position;
  // A rectangle stores its offset from the anchor point: x 130 with the anchor at 100 is kept as
  // 30.
  if (rect) rect->place.anchoredPosition = Vec2(position) - rect->AnchorPoint();
  InvalidateMatrix();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation = glm::normalize(rotation);
  InvalidateMatrix();
}

void Object::PutBackLocalRotation(Quat rotation) {
  localRotation = rotation;
  InvalidateMatrix();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  InvalidateMatrix();
}

Quat Object::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::WorldScale() const {
  if (!parent) return localScale;
  // Turning the matrix back by the world rotation leaves the scale on the diagonal; any skew from
  // scaled, rotated parents is dropped.
  const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
  return {stretch[0].x, stretch[1].y, stretch[2].z};
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Object::Rotate(Vec3 degrees, Space space) {
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation * FromEuler(degrees));
  } else {
    SetRotation(FromEuler(degrees) * Rotation());
  }
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Object::LookAt(Vec3 point, Vec3 up) {
  // A point at the object's own position gives no direction, so the rotation stays.
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

const Mat4& Object::WorldMatrix() const {
  if (std::exchange(matrixStale, false)) {
    worldMatrix = ComposeMatrix(LocalPosition(), localRotation, localScale);
    // This call also refreshes every stale ancestor, so a fresh object never has a stale one above
    // it; InvalidateMatrix relies on that.
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
  }
  return worldMatrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // Step by step, because a matrix with a zero scale has no inverse.
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes the parts in reverse: translation, rotation, then scale.
  Vec3 point = glm::conjugate(localRotation) * (inParent - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
  }
  return point;
}

void Object::InvalidateMatrix() {
  // Whatever lies below a stale object is stale already.
  if (std::exchange(matrixStale, true)) return;
  for (Object* child : children) {
    child->InvalidateMatrix();
  }
}

RectTransform& Object::Rect() const {
  if (!rect) ThrowAbsent("rectangle of " + name);
  return *rect;
}

RectTransform& Object::MakeRect() {
  if (!rect) {
    rect = std::make_unique<RectTransform>(*this);
    // Now that there is a rectangle, this turns the plain position into an anchored one, and the
    // object stays where it was.
    SetLocalPosition(localPosition);
    ++structureRevision;
  }
  return *rect;
}

}  // namespace brinko
