/*
 * Helpers around colliders: one records contacts, one rebuilds a mesh collider, one resizes a
 * sphere, and one loads a scene.
 */
#include "challenges/widgets/touch/collider_aids.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"

namespace brinko {

void UniversalTrigger::OnTriggerEnter2D(Collider2D& other) {
  // The newest contact replaces the last, and leaving does not clear it.
  if (enter) SetUniversalData(other);
}

void UniversalTrigger::OnTriggerStay2D(Collider2D& other) {
  if (stay) SetUniversalData(other);
}

void UniversalTrigger::OnTriggerExit2D(Collider2D& other) {
  if (exit) SetUniversalData(other);
}

void SkinnedMeshCollider::UpdateCollider() {
  const MeshRenderer& renderer = *object->Get<MeshRenderer>();
  // Works on a copy, so the renderer's mesh keeps its unblended shape.
  MeshData pose = renderer.mesh->Data();
  for (int index = 0; index < Count(pose.blendShape); ++index) {
    // The weight is a percentage: at 50, an offset of 0.2 moves the vertex by 0.1.
    pose.vertices[index] += pose.blendShape[index] * renderer.blendShapeWeight / 100.0f;
  }
  object->GetOrAdd<MeshCollider>().mesh = MakeAsset<Mesh>(std::move(pose));
}

void SSSCollider::Start() {
  // Kept apart because Update overwrites the collider's radius.
  startRadius = object->Get<SphereCollider>()->Radius();
}

void SSSCollider::Update() {
  const float distance = glm::distance(Camera::Main()->object->Position(), object->Position());
  // With a start radius of 0.5 and min_radius 0.1, a distance of 8 gives 0.8, and 3 gives 0.5.
  const float radius = std::max(startRadius, min_radius * distance);
  object->Get<SphereCollider>()->radius = radius;
  if (hl) hl->SetLocalScale(radius);
}

void Goal3D::OnTriggerEnter(Collider& other) {
  if (other.object->tag == "Player" && !nextScene.empty()) Scenes::Load(nextScene);
}

}  // namespace brinko
