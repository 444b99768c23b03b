/*
 * Builds the landscape of power plants and joins its taps to sounds, particles, the word and the
 * blackboard. A tap on a single plant goes to the scene through Announce, which stops the plants,
 * the tapped one included, and refreshes the word; the plant then starts itself. Panels and
 * turbines do not announce, so their group objects stop the plants, run the pieces and refresh the
 * word for them. Energy_Sources follows with two timed texts on the blackboard. Particles come by
 * another path: RegisterEnergySources hooks the building of models, and each plant looks for the
 * resulting handler in Start.
 */
#include "experiences/catalogue/energy_sources.h"

#include "ar/brinko_trackable_event_handler.h"
#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "content/async_experience_loader.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "core/language.h"
#include "core/texts.h"
#include "experiences/brinko_generation.h"
#include "experiences/effects/particles.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"

namespace brinko {
namespace {

/// The landscape is several targets wide at its own scale; this brings it within the view of a
/// phone held over the target.
constexpr float kFitInView = 0.3f;
/// The word's offsets from the target, for the landscape at its own scale, such that it stays
/// clear of the blackboard whether the landscape stands up or lies on the table.
constexpr float kWordForward = 5;
constexpr float kWordUp = 2.4f;

// One plant's model and where it stands: scale, yaw in degrees and position are local to the
// landscape, and the box is the area that takes its taps.
struct PlantPlace {
  std::string_view asset;
  float scale;
  float yaw;
  Vec3 position;
  Vec3 colliderSize;
  Vec3 colliderCenter;
};

/// The six single plants, in the order in which they are placed.
constexpr PlantPlace kPlants[] = {
    {"/Objects/power_dam",
     0.56f,
     180,
     {-1.23f, 0, 0.61f},
     {1.62f, 0.54f, 1.45f},
     {0, 0.22f, 0.04f}},
    {"/Objects/power_nuclear",
     0.8f,
     180,
     {1.21f, 0.04f, 0.83f},
     {1.87f, 0.55f, 0.62f},
     {0, 0.22f, -0.04f}},
    {"/Objects/power_gas",
     0.5f,
     -180,
     {1.42f, 0.04f, -0.46f},
     {1.96f, 0.64f, 1.08f},
     {0.22f, 0, 0.04f}},
    {"/Objects/power_petrol",
     0.35f,
     -90,
     {0.77f, 0, 0.06f},
     {0.59f, 1.31f, 2.31f},
     {0.01f, 0.57f, 0.15f}},
    {"/Objects/power_tilda", 0.27f, 0, {-0.84f, 0, -0.94f}, {1.94f, 1.11f, 1}, {0, 0.47f, 0}},
    {"/Objects/power_coal",
     0.35f,
     180,
     {0.47f, 0.04f, -0.67f},
     {1.89f, 0.89f, 1.15f},
     {0.03f, 0.34f, -0.07f}},
};

// One panel is built for each place. All three lie inside the tap box of the solar group, which
// spans x from -1.94 to -1.34 and z from -0.85 to -0.05, so a moved panel may need a moved box.
constexpr Vec3 kSolarPlaces[] = {
    {-1.49f, 0.03f, -0.44f}, {-1.78f, 0.03f, -0.73f}, {-1.78f, 0.03f, -0.188f}};
constexpr Vec3 kWindPlaces[] = {{-0.13f, 0.06f, 0.97f},
                                {-0.52f, 0.06f, 0.76f},
                                {-0.464f, 0.06f, 0.195f},
                                {-0.09f, 0.06f, 0.349f}};

/// The em of the blackboard's text, in tenths of the board's units; best fit shrinks a long text.
constexpr float kBoardFont = 2.2f;

// Names for the log, indexed by the number of the TYPE_ENERGY value, so they must keep the order
// of that enum: COAL is 0 and PETROL is 7.
constexpr const char* kTypeNames[] = {"COAL",    "WIND",  "TILDA", "DAM",
                                      "NUCLEAR", "SOLAR", "GAS",   "PETROL"};

// The ending that clip names carry and text keys do not: a language code of "en" gives "_en".
std::string LanguageSuffix() {
  return "_" + Language::LowerCode();
}

// Sets the whole local transform, so it replaces whatever the model's root came with. It returns
// the object so that a fresh instance can be placed and kept in one expression.
Object& Place(Object& object, float scale, float yaw, Vec3 position) {
  object.SetLocalScale(scale);
  object.SetLocalEuler({0, yaw, 0});
  object.SetLocalPosition(position);
  return object;
}

/// A text on the landscape's board or button, in dark letters that fit its box.
Text3D& AddLabel(Object& node, Vec2 box, float size, Color color) {
  // A text that the model already has is reused, so the node does not end up with two.
  Text3D& label = node.Get<Text3D>() ? *node.Get<Text3D>() : node.Add<Text3D>();
  label.box = box;
  label.fontSize = size;
  label.bestFit = true;
  label.minSize = size / 3;
  label.color = color;
  return label;
}

/// The particle systems of the plants, on the nodes that their models name for them.
void AddPlantParticles(Object& root, const Model& model) {
  // The handler goes on the model's root, where PowerPlant::Start looks for it. A node that the
  // model lacks costs only its own effect.
  const std::string_view name = model.name;
  const auto is = [&](std::string_view plant) { return name == plant; };
  const auto node = [&](std::string_view wanted) { return root.FindDeep(wanted); };
  std::vector<Ref<ParticleSystem>> systems;
  if (is("power_coal")) {
    if (const Ref<Object> chimney = node("smoke"))
      systems.push_back(&AddSmoke(*chimney, kDarkSmoke));
    if (const Ref<Object> fire = node("fire")) systems.push_back(&AddEmbers(*fire));
  } else if (is("power_gas")) {
    if (const Ref<Object> flare = node("flame")) systems.push_back(&AddGasFlame(*flare));
    if (const Ref<Object> chimney = node("smoke"))
      systems.push_back(&AddSmoke(*chimney, kLightSmoke));
  } else if (is("power_nuclear")) {
    // Each tower has its own steam, and both systems go to the one handler, so they start and stop
    // together.
    for (const char* tower : {"steam_1", "steam_2"}) {
      if (const Ref<Object> top = node(tower)) systems.push_back(&AddSmoke(*top, kWhiteSteam));
    }
  } else if (is("power_dam")) {
    if (const Ref<Object> gate = node("spray")) systems.push_back(&AddWaterfall(*gate));
  } else if (is("power_solar")) {
    if (const Ref<Object> face = node("glint")) systems.push_back(&AddGlints(*face));
  } else {
    // Models of other names get no handler. The plants check for one before using it, so those
    // without particles still work.
    return;
  }
  ParticlesHandler& handler = root.Add<ParticlesHandler>();
  handler.particles = std::move(systems);
}

}  // namespace

// Turns by speed times the frame's time, so the pace does not depend on the frame rate: at 90
// degrees a second, a frame of 0.02 seconds adds 1.8 degrees. The step is multiplied on the right,
// which makes the axis the object's own, wherever the turbine faces.
void RotateObject::Update() {
  if (speed != 0)
    object->SetLocalRotation(object->LocalRotation() * AngleAxis(speed * Time::Delta(), axis));
}

// The scene.

void Energy_Sources_Experience::Wake() {
  wordId = "energy_sources";
  sub = Texts::GetTextNameCharacter(wordId);
  // First is asked only of a text that has characters; an empty one leaves cha empty.
  cha = sub.IsEmpty() ? Text() : sub.First().ToUpper();
  // The word keeps its place over the landscape, which is drawn smaller to fit the view.
  if (BrinkoTrackableEventHandler::Shared().rotate90) {
    // The offset is shrunk as the landscape is: 5 * 0.3 moves the word 1.5 forward here, and 2.4 *
    // 0.3 moves it 0.72 up in the other case.
    IncrementZPosition(kWordForward * kFitInView);
  } else {
    IncrementYPosition(kWordUp * kFitInView);
  }
  SetWord(WORD_FROM::TEXT_CHARACTERS);
}

// Builds the landscape from the outside in: the land, its board, the six single plants, the two
// groups, the button and the scene behaviour, all under a holder that shrinks them. Without the
// landscape's model it returns an empty reference; a missing plant, board or button leaves the
// rest standing.
Ref<Object> Energy_Sources_Experience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the landscape of the energy sources", Need::Required)) return {};
  // Emptied first, so that a second build does not add its pieces to those of an earlier
  // landscape.
  winds.clear();
  solars.clear();
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  // Without a loader each plant counts as missing, and goes through the same check as one that the
  // bank lacks.
  const auto fetch = [&](std::string_view asset) -> Asset<ObjectTemplate> {
    Asset<ObjectTemplate> found = loader ? loader->bank.GetAsset<ObjectTemplate>(asset) : nullptr;
    return Checked(found, std::string("the plant ") + std::string(asset), Need::Required);
  };
  Object& land = Place(model->Instantiate(), 0.8f, 0, {0, -0.27f, 0});
  if (const Ref<Object> board = land.FindDeep("blackboard")) {
    if (const Ref<Object> written = board->FindDeep("blackboard_text"))
      textBlackboard = AddLabel(*written, {15, 7}, kBoardFont, kWhite);
  }
  if (!textBlackboard) LogMissing("the blackboard of the energy sources");

  // The slot decides which behaviour is added: a Ref<Power_Dam> makes Plant a Power_Dam. The slot
  // may still be empty, because decltype does not evaluate *slot. When the model is missing the
  // slot is left alone, which is why StopAllPlants tests each one.
  const auto addPlant = [&](const PlantPlace& place, auto& slot) {
    using Plant = std::remove_reference_t<decltype(*slot)>;
    const Asset<ObjectTemplate> recipe = fetch(place.asset);
    if (!recipe) return;
    Object& plant = Place(recipe->Instantiate(land), place.scale, place.yaw, place.position);
    Plant& behaviour = plant.Add<Plant>();
    // Announce needs both of these; without either, a tap runs the plant alone and the scene hears
    // nothing.
    behaviour.fromAR = true;
    behaviour.mainScript = this;
    plant.Add<BoxCollider>(place.colliderSize).center = place.colliderCenter;
    slot = behaviour;
  };
  // The index and the slot must name the same plant, as nothing checks it: swapping two rows of
  // kPlants would put the behaviour of one on the model of the other.
  addPlant(kPlants[0], pdam);
  addPlant(kPlants[1], pnuclear);
  addPlant(kPlants[2], pgas);
  addPlant(kPlants[3], ppetrol);
  addPlant(kPlants[4], ptilda);
  addPlant(kPlants[5], pcoal);

  // One box takes the taps for the whole group, and no collider is added here to the single
  // panels.
  Object& solarGroup = land.AddChild("container_solar");
  solarGroup.Add<BoxCollider>(Vec3(0.6f, 0.26f, 0.8f)).center = {-1.64f, 0.08f, -0.45f};
  solarGroup.Add<Energy_Sources_Experience_Solar>().mainScript = this;
  if (const Asset<ObjectTemplate> panel = fetch("/Objects/power_solar")) {
    for (const Vec3& at : kSolarPlaces) {
      Object& piece = Place(panel->Instantiate(solarGroup), 0.11f, 90, at);
      Power_Solar& solar = piece.Add<Power_Solar>();
      solar.fromAR = true;
      solars.push_back(solar);
    }
  }
  Object& windGroup = land.AddChild("container_wind");
  windGroup.Add<BoxCollider>(Vec3(0.74f, 0.63f, 0.85f)).center = {-0.3f, 0.34f, 0.53f};
  windGroup.Add<Energy_Sources_Experience_Winds>().mainScript = this;
  if (const Asset<ObjectTemplate> turbine = fetch("/Objects/power_wind")) {
    for (const Vec3& at : kWindPlaces) {
      Object& piece = Place(turbine->Instantiate(windGroup), 0.2f, -135, at);
      // Turbines get neither fromAR nor mainScript, so the scene hears of them through windGroup
      // alone.
      winds.push_back(piece.Add<Power_Wind>());
    }
  }

  if (const Ref<Object> button = land.FindDeep("Button")) {
    Energy_Sources_Button_Activity& press = button->Add<Energy_Sources_Button_Activity>();
    button->Add<BoxCollider>(Vec3(0.9f, 0.45f, 0.3f)).center = {0, 0.23f, 0};
    if (const Ref<Object> label = button->FindDeep("button_text"))
      press.text = AddLabel(*label, {7.4f, 1.9f}, 1.5f, kWhite);
  } else {
    LogMissing("the button of the energy sources");
  }

  // Added after the button has its activity, which Energy_Sources::Start looks up by the name
  // "Button".
  Energy_Sources& scene = land.Add<Energy_Sources>();
  energySources = scene;
  scene.textBlackboard = textBlackboard;
  // The shrinking sits on a holder of its own, so the land keeps its local scale and offset. The
  // two scales multiply: 0.8 * 0.3 shows the land at 0.24.
  Object& holder = Object::Create("Container_Energy_Sources");
  holder.SetLocalScale(kFitInView);
  land.SetParent(holder, Keep::Local);
  return holder;
}

// Stops the plants whether they run or not, including the one whose tap led here. Callers must
// therefore stop first and start afterwards.
void Energy_Sources_Experience::StopAllPlants() {
  LogInfo("<daru> - StopAllPlants()");
  if (pgas) pgas->StopGas();
  if (pnuclear) pnuclear->StopNuclear();
  if (pcoal) pcoal->StopCoal();
  if (ptilda) ptilda->StopTilda();
  if (pdam) pdam->StopDam();
  if (ppetrol) ppetrol->StopPetrol();
  for (const Ref<Power_Wind>& wind : winds) {
    if (wind) wind->StopWind();
  }
  for (const Ref<Power_Solar>& solar : solars) {
    if (solar) solar->StopSolar();
  }
}

// Each turbine draws its own speed, so the four need not turn in step.
void Energy_Sources_Experience::RunAllWinds() {
  for (const Ref<Power_Wind>& wind : winds) {
    if (wind) wind->SetMediumVelocity();
  }
}

void Energy_Sources_Experience::RunAllSolars() {
  for (const Ref<Power_Solar>& solar : solars) {
    if (solar) solar->RunSolar();
  }
}

void Energy_Sources_Experience::RefreshWord3D(TYPE_ENERGY te) {
  if (energySources) energySources->RefreshWord3D(te);
}

void Energy_Sources_Experience_Solar::OnPress() {
  if (!mainScript) return;
  // The stop comes before the run, because it reaches the panels too and would silence them again.
  mainScript->StopAllPlants();
  mainScript->RunAllSolars();
  mainScript->RefreshWord3D(TYPE_ENERGY::SOLAR);
}

void Energy_Sources_Experience_Winds::OnPress() {
  if (!mainScript) return;
  mainScript->StopAllPlants();
  mainScript->RunAllWinds();
  mainScript->RefreshWord3D(TYPE_ENERGY::WIND);
}

void Energy_Sources::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  invitation = Run(WaitForNameEnergySources(4));
  pg = object->GetInParents<BrinkoGeneration>();
  if (const Ref<Object> button = object->FindDeep("Button"))
    buttonActivity = button->Get<Energy_Sources_Button_Activity>();
  const Text label = Texts::GetTextUI("ui_enter_challenge");
  LogInfo("<language><i18n> {}", label);
  if (buttonActivity && buttonActivity->text) buttonActivity->text->text = label;
}

// The wait gives the visitor a few seconds with the landscape before the invitation to touch a
// plant is shown and spoken.
Task Energy_Sources::WaitForNameEnergySources(float s) {
  co_await Seconds(s);
  SetTouchPowerPlant();
}

void Energy_Sources::SetTouchPowerPlant() {
  LogInfo("<daru> - SetTouchPowerPlant()");
  const std::string key = "ui_energy_sources_blackboard_touch_power_plant";
  LogInfo("<daru> - SetTouchPowerPlant() [{}{}]", key, LanguageSuffix());
  Tell(key);
}

// The key names the text as it is and the clip with the language added:
// "ui_energy_sources_blackboard_coal_1" is spoken, in English, by the clip of that name ending in
// "_en".
void Energy_Sources::Tell(const std::string& key) {
  if (textBlackboard) textBlackboard->text = Texts::GetTextActivities(key);
  Play(key + LanguageSuffix());
}

// Starts the telling for one energy: the word at once, the blackboard later. From the second call
// on, it first cuts off the voice and the texts still waiting from the call before.
void Energy_Sources::RefreshWord3D(TYPE_ENERGY te) {
  LogInfo("<daru><text> - RefreshWord3D() {}", kTypeNames[static_cast<int>(te)]);
  if (runningDefinition) {
    if (!sounds.empty() && sounds[0]->IsPlaying()) sounds[0]->Stop();
    // The waiting tasks read idType only when they resume, so they are stopped before it changes;
    // otherwise an old task would tell about the new energy.
    firstText.Stop();
    secondText.Stop();
    invitation.Stop();
  }
  runningDefinition = true;
  // The type's prefix already ends in an underscore: "coal_" gives the word key "coal_energy"
  // here, and the blackboard keys ending in "coal_1" and "coal_2" later.
  idType = Energy_Sources_Experience::IdType(te);
  if (textBlackboard) textBlackboard->text = Text();
  const std::string wordKey = idType + "energy";
  const std::string clipKey = wordKey + LanguageSuffix();
  LogInfo("<daru><text> - RefreshWord3D() snp: {} {}", wordKey, clipKey);
  if (pg)
    pg->CreateWord3D(Texts::GetTextWords(wordKey),
                     soundsHandler ? soundsHandler->GetSound(clipKey) : nullptr);
  firstText = Run(RunBlackboard(4));
}

// With tne at 4 the first text comes 4.5 seconds after the tap. If its clip lasts 6 seconds, the
// second follows 6.5 seconds later, 11 seconds after the tap.
Task Energy_Sources::RunBlackboard(float tne) {
  co_await Seconds(tne + 0.5f);
  LogInfo("<daru> - RunBlackboard()");
  if (textBlackboard) textBlackboard->fontSize = kBoardFont;
  Tell("ui_energy_sources_blackboard_" + idType + "1");
  // Without a first clip the second text follows after the pause alone.
  const Asset<AudioClip>& said = sounds.empty() ? nullptr : sounds[0]->clip;
  secondText = Run(RunPart2(said ? said->Length() : 0));
}

Task Energy_Sources::RunPart2(float s) {
  co_await Seconds(s + 0.5f);
  Tell("ui_energy_sources_blackboard_" + idType + "2");
}

void Energy_Sources_Button_Activity::OnPress() {
  const Activity* game = Activities::Find(slugActivity);
  if (!game) {
    // The game is not in this build: the button says so and the scene stays.
    LogInfo("<challenge><hub><daru> - OpenActivity() {} is not there yet", slugActivity);
    if (text) text->text = Texts::GetTextUI("ui_energy_sources_challenge_soon");
    // The source is made at the first tap that needs it, and later taps use it again.
    if (sounds.empty()) {
      sounds = AddAudioSources(*object, 1);
      SetAudioMixers(sounds, "Experience", "Character");
    }
    soundsHandler = object->GetInParents<SoundsHandler>();
    Play("ui_energy_sources_challenge_soon" + LanguageSuffix());
    return;
  }
  // The game's own record says whether it has an explanation to open with, and in which
  // languages it is played.
  ActivityInfo info = game->Info();
  // These two are set on a copy of the game's record, so the game is opened as a challenge
  // whatever the record says.
  info.typeActivity = TYPE_ACTIVITY::CHALLENGE;
  info.haveChallenge = true;
  // Logged before the move below, after which info's strings can no longer be relied on.
  LogInfo("<challenge><hub><daru> - OpenActivity() {}", info.slugActivity);
  ChallengeSession::OpenActivity(std::move(info), false);
}

// The plants.

void PowerPlant::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  // The plant's own list of sounds goes before one further down in its model.
  if (!soundsHandler) soundsHandler = object->GetInChildren<SoundsHandler>();
  particlesHandler = object->Get<ParticlesHandler>();
  sounds = AddAudioSources(*object, 1);
  sounds[0]->loop = true;
  SetAudioMixers(sounds, "Experience", "Character");
}

// Lets the scene stop the plants and name this energy. The caller starts its plant after this
// returns, since the stop reaches that plant as well.
void PowerPlant::Announce(TYPE_ENERGY type) {
  if (!fromAR || !mainScript) return;
  mainScript->StopAllPlants();
  mainScript->RefreshWord3D(type);
}

void PowerPlant::PlayWorking(std::string_view clip) {
  if (sounds.empty()) return;
  sounds[0]->clip = soundsHandler ? soundsHandler->GetSound(clip) : nullptr;
  sounds[0]->Play();
}

void PowerPlant::StopSound() {
  if (!sounds.empty()) sounds[0]->Stop();
}

void ParticlePlant::ActivedParticles() {
  PlayWorking(clip);
  if (particlesHandler) particlesHandler->Play(1);
}

void ParticlePlant::StopParticles() {
  if (particlesHandler) particlesHandler->Stop();
}

void ParticlePlant::StopPlant() {
  StopParticles();
  StopSound();
}

// Switches between running and stopped. Only a start is announced; a stop leaves the word and the
// blackboard as they are.
void ParticlePlant::OnPress() {
  if (actived) {
    StopPlant();
    actived = false;
    return;
  }
  Announce(type);
  ActivedParticles();
  actived = true;
}

// Marks the panel as running, so that a tap of its own would stop it rather than start it again.
void Power_Solar::RunSolar() {
  ActivedParticles();
  actived = true;
}

void Power_Solar::OnPress() {
  if (actived) {
    StopSolar();
    actived = false;
  } else {
    ActivedParticles();
    actived = true;
  }
}

void AnimatedPlant::Start() {
  // The base goes first, since it makes the looping source that Update plays and stops.
  PowerPlant::Start();
  anim = object->GetInChildren<Animator>();
}

// Turns the animator's state into single events. On entering work, inWork is cleared, so later
// frames in work do not restart the sound, and inIdle is set, so the next idle can stop it. While
// a transition runs, a blank state stands in for the current one.
void AnimatedPlant::Update() {
  if (!anim) return;
  stateInfo = anim->IsInTransition() ? StateInfo{} : anim->CurrentState();
  if (stateInfo.IsName(work) && inWork) {
    inWork = false;
    inIdle = true;
    PlayWorking(clip);
  } else if (stateInfo.IsName(idle) && inIdle) {
    inWork = true;
    inIdle = false;
    StopSound();
  }
}

// The sound ends at once, even if the animation takes a while to leave work. Update does not bring
// it back meanwhile, because inWork stays false until idle is reached.
void AnimatedPlant::StopPlant() {
  StopSound();
  if (!anim) return;
  anim->SetInteger("id", 0);
  anim->SetTrigger("go");
}

// Goes by the state that the last Update read. If that is neither work nor idle, "id" keeps its
// value and only "go" fires.
void AnimatedPlant::OnPress() {
  if (!anim) return;
  if (stateInfo.IsName(work)) {
    anim->SetInteger("id", 0);
  } else if (stateInfo.IsName(idle)) {
    // Must come before "id" is set to 1: the announcement runs StopPlant on this plant too, which
    // sets "id" to 0.
    Announce(type);
    anim->SetInteger("id", 1);
  }
  anim->SetTrigger("go");
}

void Power_Wind::Start() {
  PowerPlant::Start();
  // Both counts are tested before the children are reached. A model of another shape leaves
  // rotateObject empty, and the turbine then has its sound but does not turn.
  if (object->ChildCount() > 0 && object->Child(0).ChildCount() > 0) {
    Object& rotor = object->Child(0).Child(0);
    rotateObject =
        rotor.Get<RotateObject>() ? rotor.Get<RotateObject>() : rotor.Add<RotateObject>();
  } else {
    LogMissing("the rotor of a wind turbine");
  }
  SetSpeed(0);
}

void Power_Wind::SetSpeed(int v) {
  if (rotateObject) rotateObject->speed = static_cast<float>(v);
}

void Power_Wind::OnPress() {
  if (actived) {
    StopWind();
    actived = false;
  } else {
    SetHighVelocity();
    actived = true;
  }
}

void Power_Wind::StopWind() {
  SetSpeed(0);
  StopSound();
}

// In degrees a second: at 90 a full turn takes 4 seconds, while the medium pace, at 45, takes 8.
void Power_Wind::SetHighVelocity() {
  SetSpecificVelocity(Random::Range(90, 100));
}

void Power_Wind::SetMediumVelocity() {
  SetSpecificVelocity(Random::Range(45, 70));
}

void Power_Wind::SetIdleVelocity() {
  SetSpecificVelocity(Random::Range(15, 25));
}

// The way to every turning speed. It also restarts the sound, so a change of pace is heard from
// the clip's beginning.
void Power_Wind::SetSpecificVelocity(int v) {
  SetSpeed(v);
  PlaySound();
}

void Power_Wind::RunWind() {
  SetHighVelocity();
  actived = true;
}

void Power_Wind::PlaySound() {
  PlayWorking("power_wind_effect_1");
}

// Has to be called before the plants' models are built, as the particles are added at that moment.
void RegisterEnergySources() {
  Model::Built().Connect(AddPlantParticles);
}

}  // namespace brinko
