#pragma once

#include <string>
#include <vector>

#include "content/experience.h"
#include "experiences/letter.h"
#include "platform/animation/animator.h"
#include "platform/physics/handlers.h"
#include "platform/scene/task.h"

namespace brinko {

class BrinkoGeneration;
class ParticlesHandler;
class Text3D;
class Energy_Sources;
class Energy_Sources_Button_Activity;
class Power_Coal;
class Power_Dam;
class Power_Gas;
class Power_Nuclear;
class Power_Petrol;
class Power_Solar;
class Power_Tilda;
class Power_Wind;

/// Turns its object about an axis of its own, at a speed that others set.
class RotateObject final : public Component {
 public:
  /// Degrees a second.
  float speed = 0;
  Vec3 axis{0, 0, 1};

  void Update() override;
};

/// The landscape of power plants: a tap on a plant stops the others, starts it, names its energy
/// over the scene and tells about it on the blackboard. A button opens the energy game.
class Energy_Sources_Experience final : public Letter {
 public:
  enum class TYPE_ENERGY { COAL, WIND, TILDA, DAM, NUCLEAR, SOLAR, GAS, PETROL };
  /// The key prefix of each type, in the order of the types.
  static constexpr const char* kIdTypes[] = {"coal_",    "wind_",  "tilda_", "dam_",
                                             "nuclear_", "solar_", "gas_",   "petrol_"};
  static std::string IdType(TYPE_ENERGY type) { return kIdTypes[static_cast<int>(type)]; }

  std::vector<Ref<Power_Wind>> winds;
  std::vector<Ref<Power_Solar>> solars;
  Ref<Power_Dam> pdam;
  Ref<Power_Gas> pgas;
  Ref<Power_Nuclear> pnuclear;
  Ref<Power_Petrol> ppetrol;
  Ref<Power_Tilda> ptilda;
  Ref<Power_Coal> pcoal;
  Ref<Text3D> textBlackboard;
  Ref<Energy_Sources> energySources;

  void Wake() override;
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;

  void StopAllPlants();
  void RunAllWinds();
  void RunAllSolars();
  void RefreshWord3D(TYPE_ENERGY te);
};

using TYPE_ENERGY = Energy_Sources_Experience::TYPE_ENERGY;

/// What every plant shares: it runs and stops by taps, and tells the scene when a tap starts it.
class PowerPlant : public Experience, public PressHandler {
 public:
  bool fromAR = false;
  /// Absent for the solar panels and the wind turbines.
  Ref<Energy_Sources_Experience> mainScript;
  /// Whether it runs as far as its own taps know; a stop asked by the scene leaves it as it is.
  bool actived = false;

  void Start() override;

 protected:
  /// Tells the scene that a tap starts this plant, when it stands in the scene.
  void Announce(TYPE_ENERGY type);
  /// Restarts the looping source with that clip of the plant's list; a missing clip is silent.
  void PlayWorking(std::string_view clip);
  void StopSound();

  Ref<ParticlesHandler> particlesHandler;
};

/// A plant whose work is a particle effect and a looping sound.
class ParticlePlant : public PowerPlant {
 public:
  void ActivedParticles();
  void StopParticles();
  void OnPress() override;

 protected:
  ParticlePlant(TYPE_ENERGY type, std::string_view clip) : type(type), clip(clip) {}
  void StopPlant();

 private:
  TYPE_ENERGY type;
  std::string_view clip;
};

class Power_Coal final : public ParticlePlant {
 public:
  Power_Coal() : ParticlePlant(TYPE_ENERGY::COAL, "power_coal_effect_add_coal_1") {}
  void StopCoal() { StopPlant(); }
};

class Power_Dam final : public ParticlePlant {
 public:
  Power_Dam() : ParticlePlant(TYPE_ENERGY::DAM, "power_dam_effect_1") {}
  void StopDam() { StopPlant(); }
};

class Power_Gas final : public ParticlePlant {
 public:
  Power_Gas() : ParticlePlant(TYPE_ENERGY::GAS, "power_gas_working_1") {}
  void StopGas() { StopPlant(); }
};

class Power_Nuclear final : public ParticlePlant {
 public:
  Power_Nuclear() : ParticlePlant(TYPE_ENERGY::NUCLEAR, "power_nuclear_working_1") {}
  void StopNuclear() { StopPlant(); }
};

/// A panel never tells the scene: the scene's solar group does.
class Power_Solar final : public ParticlePlant {
 public:
  Power_Solar() : ParticlePlant(TYPE_ENERGY::SOLAR, "power_solar_effect_1") {}
  void StopSolar() { StopPlant(); }
  void RunSolar();
  void OnPress() override;
};

/// A plant whose state machine goes from idle to working when "go" fires with "id" 1, and back
/// with "id" 0; its sound starts on each entry into work and stops on each entry into idle.
class AnimatedPlant : public PowerPlant {
 public:
  /// The state read by the last update.
  StateInfo stateInfo;

  void Start() override;
  void Update() override;
  void OnPress() override;

 protected:
  AnimatedPlant(TYPE_ENERGY type, std::string idle, std::string work, std::string_view clip)
      : type(type), idle(std::move(idle)), work(std::move(work)), clip(clip) {}
  void StopPlant();

  /// Each entry into one state fires once and re-arms the other.
  bool inIdle = true;
  bool inWork = true;

 private:
  TYPE_ENERGY type;
  std::string idle;
  std::string work;
  std::string_view clip;
};

class Power_Petrol final : public AnimatedPlant {
 public:
  static constexpr char kIdle[] = "Power Petrol State.power_petrol_idle";
  static constexpr char kPump[] = "Power Petrol State.power_petrol_pump";
  Power_Petrol() : AnimatedPlant(TYPE_ENERGY::PETROL, kIdle, kPump, "power_petrol_effect_1") {}
  void StopPetrol() { StopPlant(); }
};

class Power_Tilda final : public AnimatedPlant {
 public:
  static constexpr char kIdle[] = "Power Tilda State.power_tilda_idle";
  static constexpr char kMove[] = "Power Tilda State.power_tilda_move";
  Power_Tilda() : AnimatedPlant(TYPE_ENERGY::TILDA, kIdle, kMove, "power_tilda_water") {}
  void StopTilda() { StopPlant(); }
};

/// A wind turbine: its rotor, the first child of its first child, stands still or turns.
class Power_Wind final : public PowerPlant {
 public:
  Ref<RotateObject> rotateObject;

  void Start() override;
  void OnPress() override;
  void StopWind();
  void SetHighVelocity();
  void SetMediumVelocity();
  void SetIdleVelocity();
  void SetSpecificVelocity(int v);
  void RunWind();
  void PlaySound();

 private:
  void SetSpeed(int v);
};

/// The scene behaviour on the landscape: the blackboard's texts and voices, and the word.
class Energy_Sources final : public Experience {
 public:
  Ref<BrinkoGeneration> pg;
  Ref<Energy_Sources_Button_Activity> buttonActivity;
  bool runningDefinition = false;
  std::string idType;
  Ref<Text3D> textBlackboard;

  void Start() override;
  void RefreshWord3D(TYPE_ENERGY te);
  void SetTouchPowerPlant();

 private:
  Task WaitForNameEnergySources(float s);
  Task RunBlackboard(float tne);
  Task RunPart2(float s);
  /// Shows the text of the key, and says its clip in the app's language.
  void Tell(const std::string& key);

  TaskHandle invitation;
  TaskHandle firstText;
  TaskHandle secondText;
};

/// The scene's group of three panels: a tap runs them all.
class Energy_Sources_Experience_Solar final : public Component, public PressHandler {
 public:
  Ref<Energy_Sources_Experience> mainScript;
  void OnPress() override;
};

/// The scene's group of four turbines: a tap turns them all.
class Energy_Sources_Experience_Winds final : public Component, public PressHandler {
 public:
  Ref<Energy_Sources_Experience> mainScript;
  void OnPress() override;
};

/// The button that opens the energy game, or says kindly that it is not there yet.
class Energy_Sources_Button_Activity final : public Experience, public PressHandler {
 public:
  static constexpr char kActivity[] = "NAT_VIS_Sources_Energy_1";
  /// The game that it opens.
  std::string slugActivity = kActivity;
  /// Its label.
  Ref<Text3D> text;

  void OnPress() override;
};

/// Gives the plants' models their smoke, steam, water and glints wherever they are built.
void RegisterEnergySources();

}  // namespace brinko
