#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

struct UniversalTriggerData {
  /// The other collider.
  Ref<Collider2D> col2D;
  /// The trigger's own object.
  Ref<Object> go;
};

/// Keeps its last 2D contact of the chosen kinds, for a game to read.
class UniversalTrigger final : public Component, public TriggerHandler2D {
 public:
  bool enter = false;
  bool exit = false;
  bool stay = false;
  std::optional<UniversalTriggerData> data;

  void SetUniversalData(Collider2D& other) { data = {other, object}; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

/// Gives its mesh collider the shape that its renderer has now, blend shape included.
class SkinnedMeshCollider final : public Component {
 public:
  void UpdateCollider();
  void Wake() override { UpdateCollider(); }
};

/// Grows its sphere collider with the distance from the main camera, so that it stays touchable.
class SSSCollider final : public Component {
 public:
  /// For each unit of distance.
  float min_radius = 0;
  /// A highlight that is scaled along; may be absent.
  Ref<Object> hl;

  void Start() override;
  void Update() override;

 private:
  float startRadius = 0;
};

/// Leads to another scene when an object tagged "Player" enters its trigger.
class Goal3D final : public Component, public TriggerHandler {
 public:
  std::string nextScene;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brinko
