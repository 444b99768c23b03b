#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/hand.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "games/comparing/color_mixer/color_table.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko::theme {
class View3D;
}
namespace brinko {
class MeshRenderer;
class Animator;
class AudioSource;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::color_mixer {

/// What each activity of the mixer mixes.
struct Variant {
  std::string_view slug;
  CardCode card;
  /// The colours presented first, those offered in buckets, and those to find.
  colormix::ColorCategory presented;
  std::vector<colormix::ColorName> pool;
  colormix::ColorCategory toFind;
  std::string_view instruction;
};

std::span<const Variant> Variants();

/// The mixing bucket: its paint rises and turns to a colour over about three seconds.
class EmptyBucket final : public Component {
 public:
  /// What rises, from the pail's floor; its paint is the mesh below it.
  Ref<Object> paint;
  Ref<MeshRenderer> paintMesh;
  float t = 1;
  float lastFill = 0;
  float targetFill = 0;
  float Fill() const;
  Color lastColor = kWhite;
  Color targetColor = kWhite;

  void SetFill(int percent, Color color);
  void Update() override;
};

class Challenge_VIS_MAT_Color_Mixer;

/// A thing of the hunt, in a colour, pushed about the screen.
class MovingObj final : public Component {
 public:
  Ref<Challenge_VIS_MAT_Color_Mixer> game;
  colormix::Paint colorObject;
  bool complete = false;
  Vec2 velocity{0};
  Vec2 pushTarget{0};
  Vec2 halfSize{0};
  /// Its 3D solid or animal, on the stage of a view of its own that moves with its touch area: what
  /// only moves across the screen is not painted again.
  Ref<theme::View3D> view;
  Ref<Object> model;
  /// Stage units in one of the canvas, and where the middle of its view is from its place, in
  /// stage units.
  float stageScale = 1;
  Vec2 viewMiddle{0};
  /// An animal's idle, and how long it has waited for its next pose.
  Ref<Animator> idle;
  float idleDue = 0;

  void Init(Vec2 half, colormix::Paint color);
  void OnTouch();
  void Update() override;
};

/// The child drags two paint buckets above the mixing bucket to make a colour, and then touches the
/// things of that colour as they pass, for half a minute.
class Challenge_VIS_MAT_Color_Mixer final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> buckets;
  std::vector<Ref<Object>> zones;
  Ref<EmptyBucket> emptyBucket;
  Ref<Object> mixImage;
  /// What shows a colour large: a bucket, its name, a falling drop and splashes.
  Ref<CanvasGroup> presentation;
  /// The bucket that a colour is shown in, large.
  Ref<Object> bigBucket;
  /// Films the clear mixing pail.
  Ref<theme::View3D> mixView;
  Ref<Label> uiTextColorName;
  Ref<Image> drop;
  std::vector<Ref<Image>> splashes;
  Ref<Object> pourDrop;
  /// The hunt.
  Ref<CanvasGroup> canvasGroupMg;
  Ref<Object> huntArea;
  Ref<Label> uiTextTime;
  Ref<Label> uiTextScore;
  Ref<UIParticleSystemFX> onCorrectTouchFX;
  std::vector<Ref<MovingObj>> objectsPool;

  colormix::ColorTypes colorTypesDatabase;
  std::vector<colormix::Paint> colorsOptionsPool;
  std::vector<colormix::Paint> colorsToFind;
  colormix::Paint currentColor;
  int currentPhase = 0;
  int colorsCompleted = 0;
  int score = 0;
  int time = 30;
  /// Things placed in the hunts so far; every second one wears the colour found.
  int c = 0;
  bool hunting = false;

  void OnDropBucket(kit::Piece& bucket, Object& zone);
  void PlayColorSound(const std::string& name);
  bool MinigameValidateTouch(MovingObj& object);
  const Variant& Row() const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void MakeHuntPool();
  void FrameHuntViews();
  void ClearGame() override;

  Task Introduction();
  Task Present(colormix::Paint color, float seconds);
  Task FillAnimation(int amount, Color color, Ref<Object> bucket, Color bucketColor, bool zoneA);
  Task Reveal();
  Task StartMinigame();
  void PutObjectInWorld();
  Text Word(const colormix::ColorObject& color) const;
  kit::Clip ColorClip(const colormix::ColorObject& color) const;
  /// The source of the game's effects, beside its music.
  AudioSource& Effects();

  bool teachColors = true;
  bool showHandHint = true;
  kit::Hand hand;
};

}  // namespace brinko::color_mixer
