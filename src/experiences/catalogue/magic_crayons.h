#pragma once

#include <array>
#include <string>

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/render/particle_system.h"

namespace brinko {

class MagicCrayon;

/// The crayons of the word "colour", in a stand. Those of the colour mode that the target asks
/// for show; the one tapped last colours the guitar, the house or the organ of a cube linked to
/// the crayons' cube.
class MagicCrayons final : public Experience {
 public:
  static constexpr const char* kNames[] = {"red",    "green",  "yellow", "blue",
                                           "orange", "purple", "brown",  "pink"};

  Ref<Object> red, green, yellow, blue, orange, purple, brown, pink;
  Ref<MagicCrayon> lastCrayonSelected;
  /// The set's intro, played again whenever a crayon has gone back down.
  static inline Ref<AudioSource> soundAux;
  static inline std::string nameLastCrayon;

  void Start() override;
  void SetAudioColors();
  /// Hides the crayons that the mode leaves out, or none for a mode it does not know.
  void SetModeCrayons(std::string_view mode);
  static void HideColour(Object& crayon) { crayon.SetActive(false); }
  void ChangeCrayon(MagicCrayon* crayon);
  /// Colours what the face linked to the crayons shows, while that link lasts.
  void SerColorObject() const;

 private:
  /// The field of the crayon of that colour, one of `kNames`.
  Ref<Object>& Crayon(std::string_view name);
};

/// One crayon: tapped at rest, it rises glowing and bursting in its colour, says its colour's
/// name, waits at the top and sinks back; another crayon's tap sends it back at once.
class MagicCrayon final : public Experience, public PressHandler {
 public:
  Ref<MagicCrayons> crayons;
  Color color = kWhite;
  Ref<ParticleSystem> glow;
  Ref<ParticleSystem> explosion;
  /// How high it rises, how fast, and for how long it stays at the top.
  float maxElevation = 1;
  float elevationVel = 1;
  float stayTime = 7;
  float hu = 0;
  float t = 0;
  bool goUp = false;
  bool goDown = false;
  bool cancel = false;
  /// Its colour's name in English, in Spanish, in the Spanish of Mexico's books, and in
  /// Portuguese.
  std::array<Asset<AudioClip>, 4> clipsNamesColors;

  void Start() override;
  void Update() override;
  void OnPress() override;
  void Cancel() { cancel = true; }
  void PlaySoundCrayon();
};

/// Brings to life the crayons of a model: nodes named for their colours, all under one node, which
/// becomes the set.
void AddMagicCrayons(Object& model);

/// The word "colour": its model is the set of crayons, shown as its character.
class ColourExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The word "crayons" of a reading book's page: the set of crayons too, under a word set higher
/// and further forward.
class CrayonsExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
