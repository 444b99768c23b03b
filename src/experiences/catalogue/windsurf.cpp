/*
 * Builds the windsurfer in one of two forms: a small scene on its cube that answers taps, or a
 * board steered by an on-screen stick among buoys and letters. Steered chooses the form, and the
 * placing, the water, the stick and the board all ask it. GetCharacter hangs the board in a
 * container, GetEnvironment lays the water and the things to sail around, and OnPlaced brings in
 * the stick. From then on Windsurf moves the board, sets off the letters it touches and removes
 * the stick at the end. RegisterWindsurf must have run before the models are built, or they lack
 * their foam and water.
 */
#include "experiences/catalogue/windsurf.h"

#include <cmath>

#include "ar/brinko_ar_controller.h"
#include "challenges/widgets/touch/canvas_joystick.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "experiences/brinko_generation.h"
#include "experiences/effects/particles.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace brinko {
namespace {

constexpr char kFoam[] = "Windsurf/Windsurf_table/foam";
constexpr char kWater[] = "Water_Cube";
constexpr float kThreeQuarters = 60;
/// The share of its size that the scene keeps where a page lifts it onto its cube, nearer the
/// camera: larger, the sail reached the top of the screen and the word stood over it.
constexpr float kOnAPage = 0.5f;

/// A height at that share of the scene's size, which shrinks towards the page where the cube
/// stands.
float TowardsThePage(float height, float share) {
  // This equals (height + lift) * share - lift, so a point one lift below the origin stays where
  // it is and the rest closes in on it. With a share of 0.5, a height of 0.12 becomes 0.06 less
  // half the lift; with a share of 1 it is unchanged.
  return height * share + (share - 1) * BrinkoGeneration::Lift(true);
}

struct Place {
  const char* name;
  Vec3 position;
};

// The names must match the objects inside the water model, where GetEnvironment looks them up; one
// that is not found is logged and passed over.
constexpr Place kBuoys[] = {{"Windsurf_Buoy", {-1.44f, 0.55f, -1.44f}},
                            {"Windsurf_Buoy (1)", {1.44f, 0.55f, 1.44f}},
                            {"Windsurf_Buoy (2)", {0.55f, 0.55f, -0.55f}},
                            {"Windsurf_Buoy (3)", {1.44f, 0.55f, -1.44f}}};
/// In the order of `WindsurfExperience::kLetters`.
constexpr Vec3 kLetterPlaces[] = {{-1.4f, 0.6f, 0}, {0, 0.6f, -1.45f}, {-1.17f, 0.6f, -0.8f},
                                  {1.35f, 0.6f, 0}, {0, 0.6f, 1.11f},  {0, 0.6f, -1}};

void BuildJoystick(Object& root) {
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = 1;
  AddJoystick(root);
}

/// The water is the one of the sea words, under the name the board's scene looks for.
void AddWater(Object& root) {
  const Asset<ObjectTemplate> water = WordAssets::GetPrefab("Elements/water_cube");
  // GetEnvironment finds the water by this name to give it its sounds.
  if (water) water->Instantiate(root).name = kWater;
}

}  // namespace

bool WindsurfExperience::Steered() {
  return AppModes::IsVKT56() && DataController::InMainARScene();
}

float WindsurfExperience::OnAPage() {
  // The scene keeps its full size when steered, inside an activity, or where the page gives no
  // lift; otherwise it is halved, and the container's scale goes from 0.25 to 0.125.
  return Steered() || BrinkoARController::Shared().arInChallenge ||
                 BrinkoGeneration::Lift(true) == 0
             ? 1
             : kOnAPage;
}

void WindsurfExperience::Wake() {
  SetNamedWord("windsurf");
}

Ref<Object> WindsurfExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the windsurfer", Need::Required)) return {};
  const bool steered = Steered();
  Object& container = Object::Create("Container_Windsurf");
  const float share = OnAPage();
  container.SetLocalScale(0.25f * share);
  container.SetLocalEuler({0, 180, 0});
  container.SetLocalPosition({0, steered ? -0.4f : TowardsThePage(0.12f, share), 0});
  Object& board = model->Instantiate(container);
  board.SetLocalScale(1);
  // On a cube it is seen from the front: turned so, its sail shows. Steered, it points its way.
  if (!steered) board.SetLocalEuler({0, kThreeQuarters, 0});
  board.Add<SphereCollider>(1.5f);
  if (steered) {
    // Moved by the stick, not by forces: a body only so that its touches are reported.
    Rigidbody& body = board.Add<Rigidbody>();
    body.useGravity = false;
    body.isKinematic = true;
  }
  board.Add<Windsurf>();
  return container;
}

Ref<Object> WindsurfExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the windsurfer's water", Need::Required)) return {};
  Object& environment = model->Instantiate();
  if (Steered()) {
    environment.SetLocalScale({2, 0.25f, 2});
    environment.SetLocalPosition({0, -0.7f, 0});
    for (const Place& buoy : kBuoys) {
      const Ref<Object> found = environment.FindDeep(buoy.name);
      if (!found) {
        LogMissing(std::string("the buoy ") + buoy.name);
        continue;
      }
      // Left under the water, the buoys would take on its uneven scale, twice as wide and a
      // quarter as high. They move to the experience's own object, and their local placing is then
      // set afresh.
      found->SetParent(*object, Keep::Local);
      found->SetLocalScale(0.25f);
      found->SetLocalRotation(kNoRotation);
      found->SetLocalPosition(buoy.position);
    }
    for (int k = 0; k < 6; ++k) {
      const std::string name(1, kLetters[k]);
      const Asset<ObjectTemplate> shape = WordAssets::GetLetterPrefab("letter_" + name);
      if (!shape) continue;
      Object& letter = shape->Instantiate(object);
      // PlayLetter picks the spoken clip from this name, so it must remain the bare letter.
      letter.name = name;
      letter.SetLocalScale({-0.25f, 0.25f, 0.25f});
      letter.SetLocalEuler({90, static_cast<float>(Random::Range(0, 359)), 0});
      letter.SetLocalPosition(kLetterPlaces[k]);
      // As a trigger the letter reports the board's touch to Windsurf::OnTriggerEnter without
      // blocking its way.
      letter.Add<BoxCollider>().isTrigger = true;
      letter.Add<WindsurfLetter>();
    }
  } else {
    const float share = OnAPage();
    environment.SetLocalScale(0.7f * share);
    environment.SetLocalPosition({0, TowardsThePage(-0.6f, share), 0});
  }
  const Ref<Object> water = environment.FindDeep(kWater);
  if (!water) {
    LogMissing("the water of the windsurfer");
    return environment;
  }
  SetAudioEnvironment(*water, "Elements/water_cube/water_loop");
  sounds = AddAudioSources(*water, 2);
  sounds[1]->clip = LoadBuiltIn<AudioClip>("Sounds/Elements/water_cube/splash_1");
  sounds[2]->clip = LoadBuiltIn<AudioClip>("Sounds/Elements/water_cube/splash_2");
  return environment;
}

void WindsurfExperience::OnPlaced() {
  if (!Steered()) return;
  const Ref<BrinkoARController> controller = BrinkoARController::Instance();
  const Asset<ObjectTemplate> stick = Templates::Find(kJoystick);
  // The controller holds the stick so that Windsurf::OnDestroy can find and remove it; without a
  // controller none is made.
  if (controller && stick) controller->objectCreated = stick->Instantiate();
}

void Windsurf::Start() {
  steered = WindsurfExperience::Steered();
  if (object->ChildCount() > 0) {
    Object& model = object->Child(0);
    anim = model.Get<Animator>();
    if (const Ref<Object> foam = model.Find(kFoam)) foam_ps = foam->Get<ParticleSystem>();
  }
  if (foam_ps) foam_ps->Stop();
  // Steer keeps yaw relative to the page, two levels above the board. Taking it from the board's
  // present heading lets the first turn start from there instead of jumping.
  if (const Ref<Object> page = object->Parent() ? object->Parent()->Parent() : nullptr)
    yaw = ToEuler(glm::inverse(page->Rotation()) * object->Rotation()).y;
}

void Windsurf::Update() {
  if (anim) {
    // Each branch clears its own flag and sets the other's, so the foam is switched once on
    // entering a state, not on every frame spent in it.
    if (anim->IsInState(kIdle) && windsurfInIdle) {
      windsurfInIdle = false;
      windsurfInNav = true;
      if (foam_ps) foam_ps->Stop();
    } else if (anim->IsInState(kSailing) && windsurfInNav) {
      windsurfInIdle = true;
      windsurfInNav = false;
      if (foam_ps && !foam_ps->IsEmitting()) foam_ps->Play();
    }
  }
  if (CanvasJoystick::instance) Steer();
}

void Windsurf::Steer() {
  const Vec2 axis = CanvasJoystick::instance->GetAxis();
  const Vec3 toward(axis.x, 0, axis.y);
  // Normalising gives full speed however far the stick is pushed. A centred stick is kept apart,
  // because a zero vector has no direction to normalise.
  movementDirection = glm::length(toward) > 0 ? glm::normalize(toward) : Vec3(0);
  // The stick points over the page: up is the top of the print, whichever way the page is held.
  const Ref<Object> container = object->Parent();
  const Ref<Object> page = container ? container->Parent() : nullptr;
  const Quat pageTurn = page ? page->Rotation() : kNoRotation;
  object->SetPosition(object->Position() +
                      pageTurn * movementDirection * moveSpeed * Time::Delta());
  // With the stick released the board keeps its last heading.
  if (movementDirection == Vec3(0)) return;
  // Angles run from the page's forward axis: stick up gives 0 degrees, stick right gives 90.
  const float wanted = glm::degrees(std::atan2(movementDirection.x, movementDirection.z));
  // The share of the turn made in a frame is capped at 1, so a long frame ends on the wanted
  // heading and does not swing past it.
  yaw += DeltaAngle(yaw, wanted) * std::min(1.0f, smoothRotationSpeed * Time::Delta());
  object->SetRotation(pageTurn * FromEuler({0, yaw, 0}));
}

void Windsurf::OnPress() {
  // Taps count only at rest and only without a stick, which otherwise has sole control of the
  // board.
  if (CanvasJoystick::instance || !anim || !anim->IsInState(kIdle)) return;
  anim->SetInteger("id", 0);
  anim->SetTrigger("go");
  windsurfInIdle = false;
}

void Windsurf::OnTriggerEnter(Collider& other) {
  if (!steered) return;
  // Buoys and other colliders carry no WindsurfLetter and are ignored.
  if (const Ref<WindsurfLetter> letter = other.object->Get<WindsurfLetter>())
    letter->DestroyLetter();
}

void Windsurf::OnDestroy() {
  // The answer stored in Start is used, so the clean-up matches the form this board began in.
  if (!steered) return;
  const Ref<BrinkoARController> controller = BrinkoARController::Instance();
  if (controller && controller->objectCreated) controller->objectCreated->Destroy();
}

void WindsurfLetter::PlayLetter() {
  if (!audioLetter) audioLetter = object->Get<AudioSource>();
  if (!audioLetter) {
    audioLetter = object->Add<AudioSource>();
    audioLetter->playOnWake = false;
    Experience::SetAudioMixer(*audioLetter, "Experience", "Voice");
  }
  audioLetter->clip = Clips::GetAudioClipTeacherLetter(Text(object->name).ToUpper().Utf8());
  audioLetter->Play();
}

void WindsurfLetter::DestroyLetter() {
  // This must come first, as it creates the audio source whose clip sets the delay. The letter
  // stays until its sound ends, since the source sits on it; without a clip it waits 1.5 seconds.
  PlayLetter();
  Run(RemoveAfter(audioLetter->clip ? audioLetter->clip->Length() : 1.5f));
}

Task WindsurfLetter::RemoveAfter(float seconds) {
  co_await Seconds(seconds);
  object->Destroy();
}

void RegisterWindsurf() {
  Templates::Register(WindsurfExperience::kJoystick, BuildJoystick);
  Model::Built().Connect([](Object& root, const Model& model) {
    if (model.name.find("windsurf") == std::string::npos) return;
    if (root.ChildCount() > 0) {
      // Both models have windsurf in their names, so the foam joint tells them apart: the one that
      // has it is the board, and any other gets the water.
      if (const Ref<Object> foam = root.Child(0).Find(kFoam)) return void(AddFoam(*foam));
    }
    AddWater(root);
  });
}

}  // namespace brinko
