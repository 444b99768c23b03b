#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/templates/capture/gun.h"
#include "platform/render/camera.h"

namespace brinko::space_syllables {

/// A planet and the syllables of its name, as the game shows them.
struct PlanetName {
  std::string_view id;
  std::vector<std::string_view> syllables;
};
std::span<const PlanetName> PlanetSyllables();
/// Each name with each of its syllables missing: the planet that carries it is the right one.
std::vector<kit::WordRound> Rounds();
/// The name of a syllable's recording: "JÚ" is "JU".
std::string RemoveAccents(std::string_view syllable);
/// The teacher's recording of a syllable of a planet's name, at that place, as it sounds there:
/// the r of Urano's "RA" is not trilled, as no word begins with it.
Asset<AudioClip> NameSyllableClip(const PlanetName& planet, int index);

/// A syllable in 3D letters, which always faces the camera.
class Syllable3D final : public Component {
 public:
  /// The width that it is scaled to.
  float size = 1.4f;
  Ref<Object> cam;
  std::vector<Ref<Object>> letters;
  std::string text;

  void BuildSyllable(std::string_view syllable);
  void LateUpdate() override;
};

class Planet final : public Component {
 public:
  std::string id;
  Ref<Syllable3D> syllable;
  float radius = 1;
  int syllableIndex = 0;
  Asset<AudioClip> syllableClip;
};

/// In space among the planets, with a raygun: the child aims at the planet whose syllable is
/// missing from the name of the target planet, and shoots it.
class Challenge_LIN_VIS_Integration_Syllables_Space_1 final : public kit::WordGame {
 public:
  static constexpr float circle_angle = 0.212f;
  static constexpr float dragVelocity = 4;
  static constexpr float thinkTime = 2;

  Ref<Camera> cam;
  Ref<capture::Gun> gun;
  Ref<capture::CanvasElements> canvasElements;
  Ref<kit::Dealer> syllablesContainer;
  Ref<Object> targetPoint;
  std::vector<Ref<Planet>> planets;
  std::vector<std::string> targets;
  int optionIndex = 0;
  std::string targetPlanet;
  Ref<Planet> current;
  bool canShoot = false;
  bool needShowCanvasPrize = false;

  /// The planet whose syllable fills the gap.
  Ref<Planet> Target() const;
  /// The best aimed planet, or none.
  Ref<Planet> findBubbleInFocus() const;
  /// The target, when it is aimed at.
  Ref<Planet> objectInFocus() const;
  void OnButtonClick();
  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task CelebrateLevel(bool last) override;

  /// The planets around, each with its syllable before it.
  void AddPlanets();
  void NewGame();
  Task ShootGun();
  /// The cosine of the angle between the view and the object, or 0 past the aiming circle.
  float Aim(const Object& object) const;

  float thinkingTime = 0;
  int missing = 0;
};

}  // namespace brinko::space_syllables
