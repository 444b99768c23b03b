#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/physics/handlers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace brinko::rings {

class Challenge_MAT_VIS_1_Rings;

/// The ring that the companion throws along its facing. It flies in an arc, leaves a fitted copy
/// where it lands and records every throw.
class RIN_Ring final : public Component {
 public:
  static constexpr std::string_view TROW = "TROW";
  static constexpr std::array<std::string_view, 2> messages{"companion_try_again",
                                                            "companion_oh_was_close"};

  /// The game that threw it; the ring does nothing without one.
  Ref<Challenge_MAT_VIS_1_Rings> game;
  Ref<Object> companionTransform;
  bool isFlying = false;
  float journeyTime = 0.5f;
  float journeyTimeInitial = 0.5f;
  float startTime = 0;
  Vec3 targetPostion{0};
  bool niceTrow = false;
  /// The tower that the current aim crosses; absent when it crosses none.
  Ref<Object> targetTower;
  Vec3 initScale{1};
  Color currentRingColor = kWhite;

  void Init(Object& companion);
  void Trow();
  void Restore();
  void ShowFailMessage();

  void Update() override;

 private:
  void Aim();
  void Fly();
  void Arrive();
  Task FailMessage();
  Task Straighten(Ref<Object> copy, Ref<Object> tower);
  void Paint(Color color);
};

/// A numbered tower: it takes as many rings as its number, lights one segment for each, and shows
/// and says its number once full.
class RIN_Tower final : public Component, public TriggerHandler {
 public:
  Ref<Challenge_MAT_VIS_1_Rings> game;
  int towerNumber = 0;
  std::vector<Ref<MeshRenderer>> segments;
  std::vector<Color> originalSegmentColors;
  int currentSegment = 0;
  Ref<Object> numberTransform;
  Ref<Object> numberTransform2;
  int segmentToShine = 0;

  /// Whether it takes a ring now.
  bool IsOpen() const;
  bool IsFull() const { return full; }

  void Wake() override;
  void Restore();
  void Hit();
  void OnTriggerEnter(Collider& other) override;

 private:
  Task Shine();

  TaskHandle shine;
  bool full = false;
};

}  // namespace brinko::rings
