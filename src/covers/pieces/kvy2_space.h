#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/handlers.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko {

class AnimateScalePopUp;
class AudioSource;
class Renderer;
class Cover_KVY2_Point_Base;

/// The row of bases that the planets are sent to, and its sounds.
class Cover_KVY2_Bases final : public Component {
 public:
  std::vector<Ref<Cover_KVY2_Point_Base>> bases;
  Ref<AudioSource> audioBase;
  Asset<AudioClip> correct;
  Asset<AudioClip> wrong;
  Asset<AudioClip> companion;
  Asset<Material> green;
  Asset<Material> red;
  Asset<Material> white;

  Ref<Cover_KVY2_Point_Base> GetFirstEmptyBase() const;
  bool BasesEmpty() const;
  void Ready();
  void PlayCompanion();
  void PlayCorrect();
  void PlayWrong();

 private:
  Task PlayCompanionInTime();
  void PlayClip(const Asset<AudioClip>& clip);
};

/// One base: it turns green when its own planet lands on it, and red for another.
class Cover_KVY2_Point_Base final : public Component {
 public:
  Ref<Object> point;
  bool empty = true;
  bool ready = false;
  int optionCorrect = 0;
  Ref<Cover_KVY2_Bases> bases;
  Ref<Renderer> r;

  void Evaluate(int option);
  void SetEmpty();
  void SetFilled() { empty = false; }
};

/// A planet or moon: a touch sends it to the first free base, and the next one home again.
class Cover_KVY2_Object_To_Move final : public Component, public PressHandler {
 public:
  int option = 0;
  Ref<Cover_KVY2_Bases> bases;
  Ref<Cover_KVY2_Point_Base> pointBase;
  Vec3 origin{0};
  bool inOrigin = true;
  bool stop = true;
  /// World units a second.
  float speed = 60;
  bool doneExitPointBase = false;

  void OnPressClick() override;
  void Update() override;
  /// On its way to a base: neither at home nor landed.
  bool FlyingOut() const { return inOrigin && !stop; }
};

/// A number that pops and says itself.
class Cover_KVY2_Number final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audio;
  Ref<AnimateScalePopUp> anim;
  void OnPressClick() override;
};

/// A planet's label: it says the planet's name, and once its fact.
class Cover_KVY2_Play_Name_Info final : public Component, public PressHandler {
 public:
  Ref<AudioSource> audioSource;
  Asset<AudioClip> namePlanet;
  Asset<AudioClip> infoPlanet;
  bool playedName = false;
  bool onlyOneInfo = false;
  void OnPressClick() override;
};

/// Says what to do, as the scene is shown.
class Cover_KVY2_Intro final : public Component {
 public:
  Ref<AudioSource> audioIntro;
  void Start() override;
};

void RegisterKvy2Space();

}  // namespace brinko
