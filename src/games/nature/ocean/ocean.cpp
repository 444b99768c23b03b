/*
 * Runs an underwater cleaning game in which the child drags waste into a basket while an oxygen
 * clock runs. BuildScene sets up the camera, its anchors and the screen controls, and Prepare
 * fills the world; the play button then starts an intro that ends with the basket in front of the
 * camera. Each collected piece goes through CorrectAnswer, and a full basket sends the companion
 * away to empty it. From the first emptying on, animals also come over with waste on them. These
 * courses are separate tasks that run side by side and keep in step through shared flags:
 * cleaningBasket, oxygenEmpty, helpingAnimal and animalArrived.
 */
#include "games/nature/ocean/ocean.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/cameras/look_round_hint.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "core/coins_controller.h"
#include "core/texts.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::NAT_KIN_Recycle_Ocean_1 {
namespace {

using Game = Challenge_NAT_KIN_Recycle_Ocean_1;

constexpr std::string_view kSeabedPieces[] = {
    "recycling_glass_bottle_big",  "recycling_glass_bottle_juice",
    "recycling_glass_bottle_mayo", "recycling_glass_bottle_softdrink",
    "recycling_glass_bottle_wine", "recycling_metal_can_coke_1",
    "recycling_metal_can_coke_2",  "recycling_metal_can_gas",
    "recycling_metal_can_tuna_1",  "recycling_metal_can_tuna_2",
    "recycling_plastic_bottle_1",  "recycling_plastic_bottle_2",
    "recycling_plastic_bottle_3"};
// getWasteAssetName uses a WasteId's number as the index here, so the order has to follow the
// enum.
constexpr std::string_view kAnimalPieces[] = {"waste_metal_bicycle_ring", "waste_plastic_diaper",
                                              "waste_plastic_bag", "waste_plastic_fish_net",
                                              "waste_plastic_sandalia"};
constexpr std::string_view kTeachWords[] = {
    "companion_tips_clean_our_oceans",
    "companion_tips_waste_damage_marine_animal_health_help_them",
    "companion_tips_did_you_know_living_species_in_oceans",
    "companion_tips_did_you_know_species_eat_plastic_then_get_sick",
    "companion_tips_did_you_know_birds_eat_plastic_then_get_sick",
    "companion_tips_pollution_by_plastic"};

// Paths from an animal down to a joint, as CreateWasteAndMoveToAnimal looks them up. They stand
// above the tables because globals in one file are initialised from top to bottom, and the tables
// read them.
const std::string kTurtleChest = "turtle/JOINTS/COG_joint/CHEST_joint";
const std::string kTurtleFin = kTurtleChest + "/R_FRONT_FIN_Joint2";
const std::string kFishSpine = "fish_container_moves/animal_fish_animation/fish_joints/spine";
const std::string kFishHead = kFishSpine + "/head";
const std::string kOctopusCog = "animal_octopus_animation/octopus_joints/cog";

using enum CharacterId;
using enum WasteId;
// Each row gives the animal, the piece, the joint's path, and the piece's position, scale and
// rotation on that joint. When a piece is hung, just the x of the scale is read and applied evenly
// to its three axes.
const WasteOnAnimal kOnTurtle[] = {{turtle,
                                    DIAPER,
                                    kTurtleChest,
                                    {-0.0719f, -0.064f, -0.0021f},
                                    Vec3(0.065f),
                                    {5.674f, 3.674f, 56.653f}},
                                   {turtle,
                                    PLASTIC_BAG,
                                    kTurtleChest,
                                    {-0.191f, -0.0332f, 0.009f},
                                    {0.05f, 0.05f, 0.0586f},
                                    {81.569f, -89.514f, -180.16f}},
                                   {turtle,
                                    PLASTIC_BAG,
                                    kTurtleFin,
                                    {-0.0008f, -0.195f, 0.1049f},
                                    {0.05f, 0.05f, 0.0586f},
                                    {42.2f, 237, -30.15f}},
                                   {turtle,
                                    SANDAL,
                                    kTurtleFin,
                                    {-0.0813f, -0.0202f, 0.067f},
                                    Vec3(0.03f),
                                    {-11.743f, 179.332f, -0.12f}}};
const WasteOnAnimal kOnFish[] = {{fish,
                                  DIAPER,
                                  kFishSpine,
                                  {-0.421f, 0.034f, -0.251f},
                                  Vec3(0.12f),
                                  {-210.157f, -34.936f, -74.356f}},
                                 {fish,
                                  PLASTIC_BAG,
                                  kFishHead,
                                  {-0.052f, 0.002f, -0.061f},
                                  {0.0405f, 0.0479f, 0.0958f},
                                  {-122.7f, -188.85f, 90.843f}}};
const WasteOnAnimal kOnOctopus[] = {{octopus,
                                     DIAPER,
                                     kOctopusCog + "/tentacle_ra2",
                                     {0.011f, 0.034f, -0.007f},
                                     Vec3(0.07f),
                                     {-28.487f, 10.833f, -21.346f}},
                                    {octopus,
                                     PLASTIC_BAG,
                                     kOctopusCog + "/tentacle_la2",
                                     {-0.061f, -0.143f, 0.009f},
                                     Vec3(0.05f),
                                     {17.541f, -13.01f, 41.358f}},
                                    {octopus,
                                     SANDAL,
                                     kOctopusCog + "/tentacle_lb8",
                                     {0.035f, -0.026f, -0.071f},
                                     Vec3(0.05f),
                                     {-35.87f, 5.843f, 22.709f}}};

// Height at which pieces start, both those for the seabed and those that come down onto an animal.
constexpr float kInitWasteYPosition = 9;
// The view waits at the first place and glides to the second during the intro; a restart takes it
// back.
constexpr Vec3 kCameraStart{0, 1.6f, -1.2f};
constexpr Vec3 kCameraPlay{0, 1.6f, 0};
/// A piece hung on an animal that has no such joint is this share of the animal's size.
constexpr float kPieceShare = 0.6f;
/// Across, in the world, of a piece as it is made.
constexpr float kPieceSize = 0.22f;
constexpr float kPieceFront = 0.12f;
/// How far to the side of the middle of the view the first piece falls, as a share of the half
/// of the view's width there.
constexpr float kFirstAside = 0.5f;

// Runs the part of the setup that needs the board: camera, anchors and controls. The objects made
// here are the ones that Prepare and the tasks later use without a null check, such as cameraEye,
// world, timerIndicator and playButton.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Ocean);
  Game& game = board.Add<Game>();
  // Set before Prepare reads it, where it chooses the night sky, the darker fog and the night
  // sand.
  game.isMiniGame = true;
  Object& eye = *board.camera.object;
  eye.SetPosition(kCameraStart);
  eye.SetEuler({28, 0, 0});
  eye.Get<Camera>()->background = {};
  // Added switched off, so that the view keeps its starting angle until ActivateGyro is called
  // during the intro.
  eye.Add<OrientationMan>().SetEnabled(false);
  game.cameraEye = game.rig = eye;
  // Anchors are children of the camera, so their world positions turn and travel with the view.
  // Whatever is moved to one ends up at the same place on the screen wherever the child looks.
  const auto anchor = [&](std::string name, Vec3 at) -> Ref<Object> {
    Object& child = eye.AddChild(std::move(name));
    child.SetLocalPosition(at);
    return child;
  };
  game.companionPositionFrontCameraAway = anchor("CompanionFront", {0, -0.2f, 2.6f});
  game.companionPositionOnCameraWithBasket = anchor("CompanionBasket", {0.9f, -0.95f, 2.6f});
  game.basketOnCameraPosition = anchor("BasketOnCamera", {0, -0.5f, 1.5f});
  game.animalCameraPosition = anchor("AnimalFront", {0, -0.05f, 1.9f});
  game.world = Object::Create("World");
  // This place belongs to the world and not to the camera: the companion swims off to a fixed
  // spot, whichever way the view is turned.
  game.companionPositionToEmptyBasket = game.world->AddChild("CompanionEmpty");
  game.companionPositionToEmptyBasket->SetPosition({7, 5, 9});

  Object& clock =
      theme::AddBox(board.area, "Timer", {.x = 0, .y = 1, .w = 44, .h = 44, .dx = 30, .dy = -26});
  theme::AddPicture(clock, "Shape", theme::Picture("Images/Ocean/underwater_clock_shape"));
  game.timerIndicator = theme::AddPicture(clock, "Indicator",
                                          theme::Picture("Images/Ocean/underwater_clock_indicator"))
                            .object;
  game.timer = clock;
  game.playButton = theme::AddIconButton(board.area, "ButtonPlay", "play", {.w = 64, .h = 64});
  game.playButton->onClick.Bind(game, &Game::StartMiniGame);
  // Hidden until Ask shows it, so that the game cannot be started earlier.
  game.playButton->object->SetActive(false);
}

}  // namespace

std::string getWasteAssetName(WasteId id) {
  // The bounds check keeps a number outside the table from being used as an index; such an id
  // gives an empty name.
  const int index = static_cast<int>(id);
  return index >= 0 && index < Count(kAnimalPieces) ? std::string(kAnimalPieces[index]) : "";
}

std::string getWastePath(WasteId id) {
  return "Prefabs2/" + getWasteAssetName(id);
}

// An animal without a table gets an empty span. CreateWasteAndMoveToAnimal draws a row without
// checking for that, so a kind added to the draw in ThrowWasteOnAnimal needs its rows here first.
std::span<const WasteOnAnimal> WasteRows(CharacterId animal) {
  switch (animal) {
    case turtle:
      return kOnTurtle;
    case fish:
      return kOnFish;
    case octopus:
      return kOnOctopus;
    default:
      return {};
  }
}

void Game::Prepare() {
  // The whole game counts as one level of the kit, as long as the total waste to collect; the
  // baskets are counted apart, in `level`.
  levels = {totalWasteToCollect};
  Environment& environment = Environment::Current();
  environment.sky =
      isMiniGame ? SkyGradient{Color::Hex(0x06142E), Color::Hex(0x12305C), Color::Hex(0x0A1E40)}
                 : SkyGradient{Color::Hex(0x0E4F8A), Color::Hex(0x2F8FC4), Color::Hex(0x16638F)};
  environment.fog = true;
  environment.fogColor = Color::Hex(isMiniGame ? 0x10294F : 0x2A86B8);
  environment.fogStart = 3;
  environment.fogEnd = 22;
  Object& ocean = vfs.Require<ObjectTemplate>("prefabs/UNDERWATER_RECYCLE")->Instantiate(world);
  ocean.SetPosition({0, 0, -5.476575f});
  // Tagged before the night pass below, which finds the surfaces to repaint by this tag.
  if (const Ref<Object> sand = ocean.FindDeep("sand")) sand->tag = "Floor";
  Object& floor = world->AddChild("Floor");
  floor.tag = "Floor";
  floor.SetPosition({0, -0.25f, 0});
  floor.Add<BoxCollider>(Vec3(80, 0.5f, 80));
  underwaterAnimalsScr = ocean.Add<UnderwaterAnimals>();
  underwaterAnimalsScr->nightMode = isMiniGame;
  if (isMiniGame) {
    const Asset<Material> night =
        vfs.Require<Material>("Materials/naturalist_underwater_sand_night");
    for (const Ref<Object>& floorPart : FindObjectsWithTag("Floor")) {
      for (const Ref<MeshRenderer>& surface :
           floorPart->GetAllInChildren<MeshRenderer>(Search::All))
        surface->SetMaterial(night);
    }
  }
  underwaterAnimalsScr->CreateMarineAnimals(vfs);

  Object& diver = vfs.Require<ObjectTemplate>("prefabs/ocean_companion")->Instantiate(world);
  diver.name = "Companion";
  companion2 = diver;
  companionBody = diver;
  companionAnimator = diver.GetInChildren<Animator>(Search::All);
  diver.SetPosition({-3, 2.5f, 6});
  companionMovement = diver.Add<RandomMovement>();
  companionMovement->minRange = {-4, 1.5f, 3};
  companionMovement->maxRange = {4, 3.5f, 8};
  companionMovement->minDuration = 5;
  companionMovement->maxDuration = 9;
  basketPositionOnCompanion = diver.AddChild("BasketOnCompanion");
  basketPositionOnCompanion->SetLocalPosition({0.25f, 0.35f, 0.3f});
  basket = vfs.Require<ObjectTemplate>("prefabs/underwater_basket")
               ->Instantiate(basketPositionOnCompanion);
  basket->SetLocalScale(1.428571f);
  basketTarget = basket->FindDeep("basket_target");
  // Falls back to the basket itself so that there is a target to drop on. This has to be settled
  // before CreateWaste, because MakePiece hands basketTarget to each piece as it makes it.
  if (!basketTarget) basketTarget = basket;

  // The pieces that an animal may come over wearing, held hidden, so that they are made ready
  // with the board.
  Object& piecesAhead = world->AddChild("Animal Pieces Ahead");
  piecesAhead.SetActive(false);
  {
    // What making them draws by chance is drawn again after, as if they had not been made.
    const Random::Kept chance;
    for (const std::string_view name : kAnimalPieces)
      vfs.Require<ObjectTemplate>("Prefabs2/" + std::string(name))->Instantiate(piecesAhead);
  }

  draggingWasteObjectsPrefabs.assign(std::begin(kSeabedPieces), std::end(kSeabedPieces));
  CreateWaste();
  // The pieces lie locked until bringBasketToCamera has put the basket in place.
  DisableWasteDragging();
  waterInSound = world->Add<AudioSource>();
  waterInSound->clip = Sound("marine");
  waterInSound->loop = true;
  voice = world->AddChild("Voice").Add<AudioSource>();
  DeactivateGyro();
}

// Makes one draggable piece, scaled so that its largest side is kPieceSize, and enters it in both
// lists, which CleanAllWasteOfOcean later empties together. The caller places it and sets
// onCollected.
Object& Game::MakePiece(const std::string& name, bool onAnimal) {
  Object& piece = vfs.Require<ObjectTemplate>("Prefabs2/" + name)->Instantiate(world);
  piece.name = name;
  piece.tag = "Waste";
  const std::optional<Bounds> bounds = theme::DrawnBounds(piece);
  const float size = bounds ? std::max({bounds->Size().x, bounds->Size().y, bounds->Size().z}) : 1;
  // A model 0.44 across gets the factor 0.22 / 0.44 = 0.5. The lower bound on the size prevents a
  // division by zero for a flat or empty model.
  piece.SetLocalScale(piece.LocalScale() * (kPieceSize / std::max(size, 1e-3f)));
  piece.Add<BoxCollider>();
  Rigidbody& body = piece.Add<Rigidbody>();
  body.isKinematic = true;
  body.drag = 2;
  DragWasteObject& drag = piece.Add<DragWasteObject>();
  drag.isWasteOnAnimal = onAnimal;
  drag.basket = basketTarget;
  // The material is read from the asset's name: "waste_metal_bicycle_ring" is METAL, and a name
  // with neither "glass" nor "metal" in it, such as "waste_plastic_bag", counts as PLASTIC. A new
  // asset has to be named accordingly.
  drag.wasteType = name.find("glass") != std::string::npos   ? WasteType::GLASS
                   : name.find("metal") != std::string::npos ? WasteType::METAL
                                                             : WasteType::PLASTIC;
  wasteObjects.emplace_back(piece);
  wasteDragScr.emplace_back(drag);
  return piece;
}

void Game::CreateWaste() {
  // The list may already hold pieces, so this marks where the new batch begins.
  const size_t first = wasteObjects.size();
  for (int k = 0; k < wasteOnSeabed; ++k) {
    // Each draw is independent, so the same model may turn up several times.
    const std::string& name =
        draggingWasteObjectsPrefabs[Random::Range(0, Count(draggingWasteObjectsPrefabs))];
    Object& piece = MakePiece(name, false);
    // Draws a distance between the bounds and then a side, which leaves a gap around the middle:
    // with bounds 1 and 3 the result lies in 1 to 3 or in -3 to -1, not between -1 and 1.
    const auto mirrored = [](float low, float high) {
      const float value = Random::Range(low, high);
      return Random::Range(0.0f, 1.0f) > 0.5f ? value : -value;
    };
    piece.SetPosition({mirrored(minPositionRange.x, maxPositionRange.x), kInitWasteYPosition,
                       mirrored(minPositionRange.z, maxPositionRange.z)});
    piece.SetEuler({static_cast<float>(Random::Range(0, 360)),
                    static_cast<float>(Random::Range(0, 360)),
                    static_cast<float>(Random::Range(0, 360))});
    DragWasteObject& drag = *piece.Get<DragWasteObject>();
    drag.onCollected = [this](Object& collected) { CorrectAnswer(collected); };
  }
  // Most of the seabed's box lies out of a narrow view: the first piece falls where the view looks
  // once the dive starts, to one side of the basket, so that the child sees at once what to gather.
  if (first < wasteObjects.size()) FallInView(*wasteObjects[first]);
}

// Places a piece above a spot that the view will show, at the depth of the seabed's far bound.
// With a depth of 4, a field of view of 60 degrees and an aspect of 16:9, half the width is 4 *
// 0.577 * 1.778, about 4.1, so the piece falls about 2.05 to the left or right.
void Game::FallInView(Object& piece) const {
  const Camera& camera = *cameraEye->Get<Camera>();
  Vec3 ahead = cameraEye->Forward();
  ahead.y = 0;
  // A view straight up or down has no level part left, and normalising a zero vector would give no
  // usable direction.
  ahead = glm::length(ahead) > 0 ? glm::normalize(ahead) : kForward;
  const Vec3 right = glm::normalize(glm::cross(kUp, ahead));
  const float depth = maxPositionRange.z;
  const float halfWidth = depth * std::tan(glm::radians(camera.fieldOfView / 2)) * camera.Aspect();
  const float side = Random::Range(0.0f, 1.0f) > 0.5f ? 1 : -1;
  // Measured from kCameraPlay, because the camera still stands at its starting place when the
  // waste is made.
  const Vec3 spot = Vec3(kCameraPlay.x, 0, kCameraPlay.z) + ahead * depth +
                    right * (side * kFirstAside * halfWidth);
  piece.SetPosition({spot.x, kInitWasteYPosition, spot.z});
}

void Game::CleanAllWasteOfOcean() {
  // Collected pieces stay in this list after CleanBasket has destroyed them, hence the check. The
  // list is emptied before the first piece is destroyed.
  for (const Ref<Object>& piece : std::exchange(wasteObjects, {})) {
    if (piece) piece->Destroy();
  }
  wasteDragScr.clear();
}

void Game::EnableWasteDragging() {
  LogInfo("<challenge> - Enabling Waste Dragging");
  for (const Ref<DragWasteObject>& drag : wasteDragScr) {
    // A piece on an animal can be taken only once the animal is in front of the camera.
    if (drag && (!drag->isWasteOnAnimal || animalArrived)) drag->EnableDrag();
  }
}

void Game::DisableWasteDragging() {
  LogInfo("<challenge> - Disabling Waste Dragging");
  for (const Ref<DragWasteObject>& drag : wasteDragScr) {
    if (drag) drag->DisableDrag();
  }
}

// Returns without waiting for an answer: from here on the play button and the collected pieces
// drive the game, and SetNewOption closes it.
Task Game::Ask() {
  ShowBoard();
  Unlock();
  ShowPlayMiniGameButton();
  co_return;
}

void Game::ShowPlayMiniGameButton() {
  playButton->object->SetActive(true);
}

void Game::StartMiniGame() {
  // The first press plays with the waste that Prepare laid out; later presses first put everything
  // back. RestartMiniGame clears `level` once more, because its own call to CleanBasket raises it
  // two seconds after this method has returned.
  if (++timesPlayed == 1) {
    PlayMiniGame();
  } else {
    Run(RestartMiniGame());
  }
  level = 0;
  playButton->object->SetActive(false);
}

void Game::PlayMiniGame() {
  Run(PlayIntro());
}

// Shows a text and speaks it, and returns the length of the speech without `extra`, for callers
// that time their steps by it. A clip of 4 seconds with an extra of 3 keeps the banner for 7 and
// returns 4; a missing clip counts as 1 second.
float Game::Speak(std::string_view id, float extra) {
  const kit::Clip clip = soundsVfs.Get<AudioClip>(fmt::format("Instructions/{}", id));
  Banner().SetLinesByLeght(Texts::GetTextActivities(id));
  Banner().ShowMessage((clip ? clip->Length() : 1) + extra);
  if (clip) Say({clip});
  return clip ? clip->Length() : 1;
}

// Switched off before a scripted move, so that the random wandering does not steer the companion
// at the same time; switching it on starts the wandering afresh.
void Game::Swim(bool on) {
  companionMovement->SetEnabled(on);
  if (on) companionMovement->Reset();
}

Task Game::MoveTo(Ref<Object> thing, Vec3 to, float seconds, bool eased) {
  const Vec3 from = thing->Position();
  for (float t = 0; t < 1 && thing;) {
    t = std::min(t + Time::Delta() / seconds, 1.0f);
    thing->SetPosition(glm::mix(from, to, eased ? LerpUtils::EaseOut(t) : t));
    co_await NextFrame();
  }
}

// Like MoveTo, but for a target that may itself be moving; it also ends if the anchor is
// destroyed.
Task Game::MoveToAnchor(Ref<Object> thing, Ref<Object> anchor, float seconds) {
  const Vec3 from = thing->Position();
  for (float t = 0; t < 1 && thing && anchor;) {
    t = std::min(t + Time::Delta() / seconds, 1.0f);
    // The anchor moves with the view, which may turn meanwhile.
    thing->SetPosition(glm::mix(from, anchor->Position(), LerpUtils::EaseOut(t)));
    co_await NextFrame();
  }
}

Task Game::PlayIntro() {
  co_await NextFrame();
  const float intro = Speak(INTRO_CLIP);
  if (waterInSound) waterInSound->Play();
  const kit::Clip question =
      soundsVfs.Get<AudioClip>(fmt::format("Instructions/{}", QUESTION_1_CLIP));
  // Made so that the companion reaches the camera as the question ends. With an intro of 5 seconds
  // and a question of 4, d is 12: the question starts at 5 + 3 = 8 and is over at 12.
  const float d = intro + (question ? question->Length() : 1) + 3;
  Tween::Move(rig, kCameraPlay, d);
  Swim(false);
  if (timesPlayed >= 2 && companionAnimator) companionAnimator->SetTrigger("swim_with_basket");
  Run(MoveTo(companion2, companionPositionFrontCameraAway->Position(), 1.5f, true));
  Run(bringBasketToCamera(d));
  co_await Seconds(intro + 3);
  ActivateGyro();
  // Without a gyroscope, a hand shows that dragging looks round.
  cameraEye->GetOrAdd<LookRoundHint>();
  Speak(QUESTION_1_CLIP, 3);
}

// Hands the basket from the companion to the camera, at the start and again after each emptying
// that leaves waste to collect. Dragging and the clock start at the very end, so the child loses
// no oxygen while there is no basket to drop into.
Task Game::bringBasketToCamera(float duration) {
  basket->SetParent(basketPositionOnCompanion, Keep::Local);
  basket->SetLocalPosition(Vec3(0));
  // As a child of the camera the companion keeps its place in the view even if the child looks
  // round during the handover.
  companion2->SetParent(cameraEye, Keep::World);
  Swim(false);
  co_await MoveToAnchor(companion2, companionPositionOnCameraWithBasket, duration);
  if (companionAnimator) companionAnimator->SetTrigger("setting_basket_on_camera");
  co_await Seconds(1);
  // From here the basket follows the view, and the companion can leave without it.
  basket->SetParent(cameraEye, Keep::World);
  co_await FixBasketPosition(basketOnCameraPosition);
  companion2->SetParent(world, Keep::World);
  Swim(true);
  if (companionAnimator) companionAnimator->SetTrigger("swim");
  EnableWasteDragging();
  // Once the last basket is emptied the game is over: no clock, no more rescues.
  if (!Complete()) StartOxygenConsumption(1);
}

Task Game::FixBasketPosition(Ref<Object> anchor) {
  co_await MoveToAnchor(basket, anchor, 0.25f);
  // The anchor may have moved during the last frame that MoveToAnchor waited, so the basket is set
  // on it once more.
  basket->SetPosition(anchor->Position());
}

void Game::StartOxygenConsumption(float delay) {
  // Two countdowns at once would both lower timerCooldown, so the earlier one is stopped first.
  oxygenTimer.Stop();
  oxygenTimer = Run(MiniGameTimer(delay));
}

Task Game::MiniGameTimer(float delay) {
  // Only whole seconds count: a delay of 1.9 waits 1, and 0.9 does not wait a full second at all.
  co_await Seconds(std::floor(delay));
  timerCooldown = timerDuration;
  oxygenEmpty = false;
  while (timerCooldown > 0) {
    timerCooldown -= Time::Delta();
    // The share of time left becomes an angle: with 30 of 60 seconds left the indicator stands at
    // 180 degrees.
    timerIndicator->SetLocalEuler({0, 0, timerCooldown / timerDuration * 360});
    co_await NextFrame();
  }
  DisableWasteDragging();
  oxygenEmpty = true;
  // A clock that runs out while the basket is being emptied does not end the attempt; if waste
  // remains, the next clock clears oxygenEmpty again.
  if (!cleaningBasket) Run(AnimateCompanionDrowning());
}

// Counts a piece dropped into the basket, whether it came from the seabed or from an animal. A
// piece that arrives while the basket is being emptied still earns its coin and its record, but it
// does not join the basket or the level bar.
void Game::CorrectAnswer(Object& piece) {
  // A piece that drops once the oxygen has run out comes too late to count.
  if (oxygenEmpty) return;
  if (const Ref<LookRoundHint> hint = cameraEye->Get<LookRoundHint>()) hint->End();
  ++CoinsController::Instance().coinsWon;
  Record(collected_in_time, true, UNAME_AC);
  if (cleaningBasket) return;
  Say({kit::Effect("Touch/card_success")});
  LevelBar().IncreaseLevelBar();
  wasteCollectedOnLevel.emplace_back(piece);
  ++totalWasteCollected;
  // Baskets beyond the end of the table reuse its last limit: with three limits, level 5 reads
  // index 2.
  const int limit = levelWasteLimit[std::clamp(level, 0, Count(levelWasteLimit) - 1)];
  if (Count(wasteCollectedOnLevel) >= limit || Complete()) {
    // Set before the animation below starts, since AnimateCorrectAnswer reads it to choose between
    // praise and emptying the basket.
    cleaningBasket = true;
    DisableWasteDragging();
  }
  const bool earlier = correctAnswerAnimation.IsRunning();
  correctAnswerAnimation.Stop();
  // The animation of the previous piece was cut off before it checked whether the game is
  // complete, so that check is started here in its place.
  if (earlier && !validateProgressFinished) {
    validatingProgressFinished.Stop();
    validatingProgressFinished = Run(SetNewOption());
    validateProgressFinished = true;
  }
  correctAnswerAnimation = Run(AnimateCorrectAnswer());
}

// Gives one reaction for a run of quick drops, as each new piece stops the task and starts it
// again. With a full basket it holds the completion check back until CleanBasket clears
// cleaningBasket.
Task Game::AnimateCorrectAnswer() {
  validateProgressFinished = false;
  co_await Seconds(1);
  if (!cleaningBasket) {
    PlayCongratsSound();
    co_await Seconds(1);
  } else {
    Run(bringCompanionToCamera(4));
    while (cleaningBasket)
      co_await NextFrame();
  }
  validatingProgressFinished.Stop();
  validatingProgressFinished = Run(SetNewOption());
  validateProgressFinished = true;
}

// Closes the game when the last piece is in and the basket has been emptied; after other pieces it
// does nothing. The clock and the rescues are stopped before StartGame, so that neither goes on
// into what follows.
Task Game::SetNewOption() {
  co_await EndOfFrame();
  if (!Complete() || cleaningBasket) co_return;
  LogInfo("<challenge> - GAME COMPLETE!!");
  oxygenTimer.Stop();
  throwingWasteOnAnimals.Stop();
  waterInSound->Stop();
  StartGame(0);
}

// The reverse of bringBasketToCamera: the companion comes up, takes the basket, swims off and
// empties it out of the way. Unless the game is complete it then brings the basket back, so
// dragging stays locked for the whole trip.
Task Game::bringCompanionToCamera(float duration) {
  if (!Complete()) {
    Speak(BASKET_FULL_TO_CLEAN);
  } else {
    PlayCongratsSound();
  }
  Swim(false);
  companion2->SetParent(cameraEye, Keep::World);
  co_await MoveToAnchor(companion2, companionPositionOnCameraWithBasket, duration);
  if (companionAnimator) companionAnimator->SetTrigger("setting_basket_on_camera");
  if (companionAnimator) companionAnimator->SetTrigger("swim_with_basket");
  // The basket changes hands where it is and then slides into the companion's hold during the
  // first quarter second of the swim.
  basket->SetParent(companionBody, Keep::World);
  Run(FixBasketPosition(basketPositionOnCompanion));
  co_await MoveTo(companion2, companionPositionToEmptyBasket->Position(), 6, false);
  CleanBasket();
  if (!Complete()) Run(bringBasketToCamera(6));
}

// Empties the basket and moves on to the next limit. Clearing cleaningBasket releases
// AnimateCorrectAnswer, and the clock stays stopped until bringBasketToCamera starts a new one.
void Game::CleanBasket() {
  for (const Ref<Object>& piece : std::exchange(wasteCollectedOnLevel, {})) {
    if (piece) piece->Destroy();
  }
  ++level;
  // The last basket ends the rescues; no animal waits once the ocean is clean.
  if (Complete()) {
    throwingWasteOnAnimals.Stop();
  } else if (level > 0) {
    RestartRescues();
  }
  cleaningBasket = false;
  oxygenTimer.Stop();
}

void Game::RestartRescues() {
  // Keeps a single rescue loop running, however often baskets are emptied.
  throwingWasteOnAnimals.Stop();
  throwingWasteOnAnimals = Run(ThrowWasteOnAnimal());
}

// Ends an attempt whose oxygen ran out: it is recorded as a failure, the companion shows its
// distress and swims away, and the play button returns, which leads to RestartMiniGame.
Task Game::AnimateCompanionDrowning() {
  Record(collected_in_time, false, UNAME_AC);
  companion2->SetParent(cameraEye, Keep::World);
  Swim(false);
  co_await MoveToAnchor(companion2, companionPositionFrontCameraAway, 3);
  if (companionAnimator) companionAnimator->SetTrigger("drowning");
  // Silences the source, so that the loop below can start its clip at once and play it again
  // whenever it ends within the 3 seconds.
  voice->Stop();
  for (float t = 0; t < 3; t += Time::Delta()) {
    if (!voice->IsPlaying()) {
      voice->clip = Sound("companion_drowning");
      voice->Play();
    }
    co_await NextFrame();
  }
  if (companionAnimator) {
    companionAnimator->SetTrigger("swim");
    companionAnimator->SetFloat("swim_speed", 2);
  }
  co_await MoveTo(companion2, companionPositionToEmptyBasket->Position(), 4, false);
  companion2->SetParent(world, Keep::World);
  ShowPlayMiniGameButton();
}

Task Game::RestartMiniGame() {
  // The view turns back to where it began, and is looked around again after the intro.
  DeactivateGyro();
  // Released from the camera first, or the basket would travel along as the view goes back.
  basket->SetParent(world, Keep::World);
  Tween::Move(rig, kCameraStart, 2).Easing(Ease::OutSine);
  co_await Seconds(2);
  // Besides emptying the basket this raises `level` and may start the rescues, so both are put
  // back below.
  CleanBasket();
  // A new attempt starts from the seabed basket again, without animals in need.
  level = 0;
  throwingWasteOnAnimals.Stop();
  helpingAnimal = false;
  CleanAllWasteOfOcean();
  CreateWaste();
  basket->SetParent(basketPositionOnCompanion, Keep::Local);
  basket->SetLocalPosition(Vec3(0));
  PlayMiniGame();
}

void Game::ActivateGyro() {
  gyroOn = true;
  cameraEye->Get<OrientationMan>()->SetEnabled(true);
}

void Game::DeactivateGyro() {
  gyroOn = false;
  cameraEye->Get<OrientationMan>()->SetEnabled(false);
}

float Game::PlayCongratsSound() {
  // About half of the time a fact about the ocean takes the place of plain praise.
  if (Random::Range(0.0f, 1.0f) > 0.5f) return PlayTeachWord();
  return Say({Congratulations::GetAudioClipRandomCongratulation()});
}

float Game::PlayTeachWord() {
  return Speak(kTeachWords[Random::Range(0, Count(kTeachWords))], 3);
}

// Runs until it is stopped and sends one animal at a time: it waits for the current rescue to end,
// then pauses 3 to 10 seconds. If the basket is being emptied or the oxygen is gone after that
// pause, it draws a new one.
Task Game::ThrowWasteOnAnimal() {
  for (;;) {
    while (helpingAnimal)
      co_await NextFrame();
    co_await Seconds(Random::Range(3.0f, 10.0f));
    if (cleaningBasket || oxygenEmpty) continue;
    // The seabed pieces are locked so that the child attends to the animal; OnRemovedFromAnimal
    // unlocks them.
    DisableWasteDragging();
    if (!std::exchange(helpAnimalShowedMessage, true)) Speak(HELP_REMOVE_WASTE_ON_ANIMAL);
    // The upper bound is left out, so k is 0 to 3: the octopus and the fish each come one time in
    // four, the turtle two times in four.
    const int k = Random::Range(0, 4);
    Run(SetWasteOn(k == 0 ? octopus : k == 3 ? fish : turtle));
    helpingAnimal = true;
  }
}

Task Game::SetWasteOn(CharacterId kind) {
  const std::vector<Ref<Object>> animals = underwaterAnimalsScr->Instances(kind);
  if (animals.empty()) {
    helpingAnimal = false;
    co_return;
  }
  const Ref<Object> animal = animals[Random::Range(0, Count(animals))];
  const Ref<RandomMovement> mover = animal->Get<RandomMovement>();
  mover->SetEnabled(false);
  Run(CreateWasteAndMoveToAnimal(animal, 3, kind));
  // As long as the piece takes to fall, so that it is on the animal before the animal sets off.
  co_await Seconds(3);
  co_await MoveToAnchor(animal, animalCameraPosition, 4);
  // Held by the camera, the animal stays in front of the child however the view turns.
  animal->SetParent(cameraEye, Keep::World);
  animal->LookAt(cameraEye->Position());
  co_await Seconds(1);
  // From now on EnableWasteDragging also unlocks pieces on animals.
  animalArrived = true;
  if (animalWaste) animalWaste->EnableDrag();
}

// Drops a piece from above onto an animal and hangs it on a joint, or on the animal's middle if
// the joint is not found. The piece stays locked until SetWasteOn has brought the animal to the
// camera.
Task Game::CreateWasteAndMoveToAnimal(Ref<Object> animal, float fallingDuration, CharacterId kind) {
  const std::span<const WasteOnAnimal> rows = WasteRows(kind);
  const WasteOnAnimal& row = rows[Random::Range(0, Count(rows))];
  const Ref<Object> joint = animal->Find(row.bodyPartName);
  Object& piece = MakePiece(getWasteAssetName(row.wasteId), true);
  piece.Get<DragWasteObject>()->DisableDrag();
  piece.SetPosition({animal->Position().x, kInitWasteYPosition, animal->Position().z});
  // Without the joint the piece hangs on the animal's middle, at a size the animal can carry.
  const std::optional<Bounds> bounds = theme::DrawnBounds(*animal);
  Object& holder = joint ? *joint : animal->AddChild("WasteHolder");
  // In front of the figure, which faces the camera once it has come over.
  if (!joint && bounds) holder.SetPosition(bounds->Center() + animal->Forward() * kPieceFront);
  // Hung up before it falls, with its place in the world kept, so the loop below can work in the
  // holder's own coordinates and the piece still meets a holder that moves.
  piece.SetParent(holder, Keep::World);
  // On its own joint a piece lies as the row says; on the animal's middle it faces the child.
  piece.SetLocalEuler(joint ? row.localRotation : Vec3(0));
  const float animalSize = bounds ? std::max({bounds->Size().x, bounds->Size().y}) : 0.5f;
  // The size across, in the world, that the piece should have. Without a joint, an animal 0.5
  // across gives 0.6 * 0.5 = 0.3, so the piece grows by 0.3 / 0.22, about 1.36.
  const float world = joint ? row.localScale.x * joint->WorldScale().x : kPieceShare * animalSize;
  // The piece is `kPieceSize` across as made, and keeps its size in the world as it is hung up.
  piece.SetLocalScale(piece.LocalScale() * (world / kPieceSize));
  const Vec3 at = joint ? row.localPosition : Vec3(0);
  const Vec3 from = piece.LocalPosition();
  for (float t = 0; t < 1;) {
    t = std::min(t + Time::Delta() / fallingDuration, 1.0f);
    piece.SetLocalPosition(glm::mix(from, at, LerpUtils::EaseOut(t)));
    co_await NextFrame();
  }
  piece.SetLocalPosition(at);
  DragWasteObject& drag = *piece.Get<DragWasteObject>();
  drag.basket = basketTarget;
  // The piece is counted first and the animal let go after. The animal is captured as a Ref, so
  // OnRemovedFromAnimal can check that it still exists.
  drag.onCollected = [this, animal](Object& collected) {
    LogInfo("<challenge> - Waste Removed from Animal: {}", collected.name);
    CorrectAnswer(collected);
    OnRemovedFromAnimal(animal);
  };
  animalWaste = drag;
}

void Game::OnRemovedFromAnimal(Ref<Object> animal) {
  // Cleared before dragging is enabled again, so that the call unlocks seabed pieces and leaves
  // out those marked as being on an animal.
  animalArrived = false;
  EnableWasteDragging();
  // Lets the loop in ThrowWasteOnAnimal go on to its next pause.
  helpingAnimal = false;
  animalWaste = {};
  if (animal) {
    // Back among the other animals, the animal no longer follows the view and can wander again.
    animal->SetParent(underwaterAnimalsScr->object, Keep::World);
    if (const Ref<RandomMovement> mover = animal->Get<RandomMovement>()) {
      mover->Reset();
      mover->SetEnabled(true);
    }
  }
  ActivateGyro();
}

void Register() {
  Activities::Register({.slug = "NAT_KIN_Recycle_Ocean_1",
                        .build = BuildScene,
                        .cards = kCards,
                        .hubs = {{CatalogueList::hubsTQ, "Recycle"}}});
}

// Its constructor receives Register during static initialisation, which is how the activity gets
// listed without a call from here.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::NAT_KIN_Recycle_Ocean_1
