/*
 * Runs a timed search for lost pets in a small town, seen through the eyes of a walker steered by
 * a joystick. BuildScene lays out the panels and cameras, Prepare loads the town and walker and
 * places the first pets, and StartTry begins each try. Pressing a near pet leads to ShowQuestions,
 * a right answer to OnTouchAnswer's count, and FindNextPet then either wins or hands the walk
 * back. The inQuestion flag ties these together: while it is set the clock stands still and other
 * pets ignore presses. Game::instance is how the pet, answer and camera components reach the game.
 */
#include "games/pets/home_adopt/home_adopt.h"

#include <cmath>

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/touch/joystick.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/view_helpers.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Home_Adopt_1;
using Anim = PetRealistic::PetAnimations;
using Effect = PetRealistic::PetEffect;
using Weather = Game::LostPetWeather;

// The three found keys and kSelectBest each serve twice: QuestionOf looks up the written text by
// them, and ShowQuestions plays the sound of the same name. Renaming one means renaming both the
// text and the sound.
constexpr std::string_view kFoundPet = "companion_home_adopt_pet_message_found_pet";
constexpr std::string_view kFoundCat = "companion_home_adopt_pet_message_found_cat";
constexpr std::string_view kFoundDog = "companion_home_adopt_pet_message_found_dog";
constexpr std::string_view kSelectBest = "companion_home_adopt_select_best_option";
constexpr std::string_view kTooFarMessage = "companion_home_adopt_pet_is_too_far";
constexpr std::string_view kMission = "companion_home_adopt_intro_you_have_a_mission";
constexpr std::string_view kMoveJoystick = "companion_home_adopt_move_with_joystick";
constexpr std::string_view kTimesUp = "companion_oh_no_times_up_try_again";
/// The layer of the map's marks, which only the map's camera sees.
constexpr int kMapLayer = 9;
/// The layer of the lost pets, which the map's camera leaves out: seen from above, each lies
/// under its mark, and it would be painted anew in every frame as it moves.
constexpr int kPetLayer = 10;
/// The map's panel, and the margin round the town's picture inside it.
constexpr float kMapRadius = 16;
// The picture is 4 smaller than the panel on each side, and its corner radius is cut by the same
// amount, 16 - 4 = 12, so that the two curves run parallel.
constexpr float kMapInset = 4;
/// The walker's eyes, over the ground.
constexpr float kEyes = 1.2f;
/// The pets are drawn larger than at home, to be seen across a street.
constexpr float kPetScale = 1.8f;
/// The nearest the walker comes to a pet it helps.
constexpr float kClosest = 2.4f;

// Points above 0 make an answer right and 0 makes it wrong; OnTouchAnswer looks at nothing finer,
// so 1 and 5 count alike there. The special flag shows the answer's star.
Game::LostPetQuestion Q(std::string id, std::string icon, int points, bool special = false) {
  return {std::move(id), std::move(icon), points, special};
}

// Sets the layer on the whole tree as it stands now. A child attached afterwards keeps its own
// layer, which PlacePets relies on for the marks.
void PutOnLayer(Object& object, int layer) {
  object.layer = layer;
  for (Object* child : object.Children())
    PutOnLayer(*child, layer);
}

void AddPanelGroup(Object& object, Ref<CanvasGroup>& group) {
  group = object.Add<CanvasGroup>();
}

// Builds the widgets and stores them in the game's references, which Prepare and the later steps
// use without checking. The board's camera object is itself the walker, so whatever moves or turns
// the walker moves the view.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Town);
  Game& game = board.Add<Game>();
  board.camera.fieldOfView = 62;
  board.camera.nearClip = 0.1f;
  board.camera.farClip = 45;
  board.camera.cullingMask = ~(1u << kMapLayer);
  game.walker = board.camera.object;
  Object& area = board.area;
  // The status: pets rescued, and the time left.
  Object& status =
      *theme::AddPanel(area, "Status", {.x = 1, .y = 1, .w = 118, .h = 30, .dx = -62, .dy = -18},
                       {.color = kWhite.WithAlpha(0.9f), .radius = theme::kRound})
           .object;
  theme::AddPicture(status, "PetLeftStatusIcon", theme::Picture("Images/HomeAdopt/paw"),
                    {.x = 0, .w = 20, .h = 20, .dx = 16});
  game.petLeftStatusText =
      theme::AddLabel(status, "PetsFound", "0/6", {.x = 0.33f, .w = 40, .h = 24},
                      {.size = 12, .font = Typeface::PrintBold});
  game.countDownText = theme::AddLabel(status, "CountDown", "06:00", {.x = 0.75f, .w = 54, .h = 24},
                                       {.size = 12, .font = Typeface::PrintBold});
  // The joystick, at the bottom left, and the map's button at the bottom right.
  Object& joy =
      theme::AddBox(area, "Joystick", {.x = 0, .y = 0, .w = 84, .h = 84, .dx = 52, .dy = 50});
  AddPanelGroup(joy, game.cgJoy);
  game.joystick = AddStick(joy, {.w = 76, .h = 76});
  game.btnMap =
      theme::AddIconButton(area, "ButtonMap", "globe",
                           {.x = 1, .y = 0, .w = 44, .h = 44, .dx = -34, .dy = 40}, theme::kBlue);
  game.btnMap->onClick.Bind(game, &Game::OnMap);
  // The map: the town seen from above, with the pets and the walker marked.
  Image& map =
      theme::AddPanel(area, "Map", {.y = 0.56f, .w = 150, .h = 150}, {.radius = kMapRadius});
  AddPanelGroup(*map.object, game.cgMap);
  game.mapRaw =
      theme::AddPicture(*map.object, "View", {}, {.w = -2 * kMapInset, .h = -2 * kMapInset});
  // Its corners are rounded within the panel's, which a square picture would run past.
  game.mapRaw->SetRadius(theme::Units(kMapRadius - kMapInset));
  Object& mapCamera = Object::Create("MapCamera");
  Camera& top = mapCamera.Add<Camera>();
  top.orthographic = true;
  // 23 is half of 46, the side of the ground's collider in Prepare, so a change to the town's size
  // concerns both numbers.
  top.orthographicSize = 23;
  top.farClip = 80;
  top.cullingMask = ~(1u << kPetLayer);
  // The houses, trees and marks are a few pixels across there.
  top.simplifies = true;
  mapCamera.SetPosition({0, 40, 0});
  mapCamera.SetEuler({90, 0, 0});
  UIViewsController::DisplayRenderTexture(top, *game.mapRaw);
  game.mapCam = mapCamera;
  // The rescue: what happened, and three answers.
  Image& questions =
      theme::AddPanel(area, "Questions", {.y = 0.24f, .w = 176, .h = 140}, {.radius = 16});
  AddPanelGroup(*questions.object, game.cgQuestions);
  game.questionText = theme::AddLabel(*questions.object, "QuestionText", {},
                                      {.y = 0.78f, .w = -14, .h = 60}, {.size = 9.5f});
  game.optionsContainer =
      theme::AddGrid(*questions.object, "Options", {.y = 0.32f, .w = -8, .h = 62},
                     {.cell = {54, 54}, .columns = 3, .spacing = 6})
          .object;
  // One hidden card is the pattern for the answers. It lives in the same container as its copies,
  // and being inactive is what sets it apart: ShowQuestions activates each copy, and ClearGame
  // destroys just the active children.
  const theme::Card card = theme::AddCard(*game.optionsContainer, "Answer");
  VIS_NAT_Home_Adopt_Answer& answer = card.object.Add<VIS_NAT_Home_Adopt_Answer>();
  answer.icon = card.picture;
  answer.checkMark =
      theme::AddIcon(card.object, "check", {.x = 1, .y = 1, .w = 18, .h = 18, .dx = -8, .dy = -8},
                     theme::kGreen)
          .object;
  answer.special =
      theme::AddIcon(card.object, "star", {.x = 0, .y = 1, .w = 18, .h = 18, .dx = 8, .dy = -8},
                     theme::kYellow)
          .object;
  answer.m_button = card.object.Add<Button>();
  answer.m_button->onClick.Bind(answer, &VIS_NAT_Home_Adopt_Answer::OnClick);
  card.object.SetActive(false);
  game.optionPrefab = card.object;
  // Once the time is up.
  game.btnTryAgain = theme::AddIconButton(area, "ButtonTryAgain", "replay",
                                          {.y = 0.45f, .w = 80, .h = 80}, theme::kGreen);
  game.btnTryAgain->onClick.Bind(game, &Game::OnTryAgain);
  // The rain that falls round the walker's head.
  Object& rain = board.camera.object->AddChild("weatherRain");
  // The emitter hangs 4 above the eyes and 3 ahead, turned to face down. A drop covers 9 * 0.7 =
  // 6.3 units in its life, more than the 5.2 from there to the ground, so none vanishes in mid-air
  // over level ground.
  rain.SetLocalPosition({0, 4, 3});
  rain.SetLocalEuler({90, 0, 0});
  ParticleSystem& drops = rain.Add<ParticleSystem>();
  drops.playOnEnable = false;
  drops.shape = ParticleSystem::Shape::Box;
  drops.boxSize = {10, 8, 0.1f};
  drops.rate = 120;
  drops.speed = 9;
  drops.lifetime = 0.7f;
  drops.startSize = {0.06f, 0.1f};
  drops.startColor = Color::Hex(0xCFE6FF);
  drops.worldSpace = true;
  game.weatherRain = drops;
}

}  // namespace

// The table is built on the first call and kept, so the returned span stays valid. It needs at
// least petsToFind rows, as PlacePets takes that many different pets from it. An answer id may
// recur in several rows with other points: good_14 gives 5 in the rainy cat's rows and 1
// elsewhere. The id also names the answer's sound.
std::span<const Game::LostPetRow> Game::LostPetRows() {
  // Two cats out in the rain are helped alike.
  const std::array<LostPetQuestion, 3> kCatInTheRain = {
      Q("good_17", "checklist", 1), Q("good_14", "cleaning", 5, true), Q("bad_8", "cat_paw_up", 0)};
  static const std::vector<LostPetRow> rows = {
      {"cat",
       Anim::Fear,
       Effect::None,
       Weather::Sunny,
       "found_cat",
       "",
       {Q("bad_1", "cat", 0), Q("good_1", "volunteer", 1), Q("good_2", "pet_carrier", 5, true)}},
      {"dog",
       Anim::Fear,
       Effect::None,
       Weather::Sunny,
       "default",
       "",
       {Q("bad_2", "dog_tree", 0), Q("good_3", "care", 1), Q("good_4", "doctor", 1)}},
      {"cat",
       Anim::Lick,
       Effect::None,
       Weather::Sunny,
       "found_cat",
       "",
       {Q("bad_3", "pets_hospital", 0), Q("good_5", "adult_help", 1), Q("good_6", "doctor", 1)}},
      {"dog",
       Anim::Sleep,
       Effect::Dirt,
       Weather::Sunny,
       "found_dog",
       "",
       {Q("bad_4", "dog_tree", 0), Q("good_7", "collar", 1), Q("bad_5", "food_candy", 0)}},
      {"cat",
       Anim::Fear,
       Effect::Dirt,
       Weather::Sunny,
       "default",
       "",
       {Q("bad_6", "cat_paw_up", 0), Q("good_8", "care_cat", 1), Q("good_9", "checklist", 1)}},
      {"dog",
       Anim::Sleep,
       Effect::Dirt,
       Weather::Rainy,
       "found_dog",
       "",
       {Q("good_10", "hands_care", 2), Q("good_11", "care", 1), Q("good_12", "collar", 1)}},
      {"cat",
       Anim::Fear,
       Effect::Dirt,
       Weather::Rainy,
       "default",
       "trash",
       {Q("good_13", "care_cat", 2), Q("good_14", "cleaning", 1), Q("bad_7", "food", 0)}},
      {"dog",
       Anim::Sit,
       Effect::Dirt,
       Weather::Rainy,
       "found_dog",
       "",
       {Q("good_15", "wanted", 1), Q("good_14", "cleaning", 1), Q("good_16", "volunteer", 1)}},
      {"cat", Anim::Jump, Effect::None, Weather::Rainy, "found_cat", "", kCatInTheRain},
      {"dog",
       Anim::Sit,
       Effect::None,
       Weather::Sunny,
       "found_dog",
       "",
       {Q("good_18", "food_water", 1), Q("bad_9", "hamburger", 0), Q("good_19", "volunteer", 1)}},
      {"cat", Anim::Fear, Effect::None, Weather::Rainy, "found_cat", "", kCatInTheRain},
      {"dog",
       Anim::None,
       Effect::None,
       Weather::Sunny,
       "default",
       "thin",
       {Q("good_20", "doctor", 2, true), Q("good_21", "food_dog", 1),
        Q("good_22", "checklist", 1)}},
      {"cat",
       Anim::None,
       Effect::None,
       Weather::Sunny,
       "found_cat",
       "thin",
       {Q("good_23", "heart_paw", 5, true), Q("good_24", "hands_care", 1),
        Q("bad_10", "cat_paw_up", 0)}},
  };
  return rows;
}

// Any kind other than "cat" gets the dogs. The arrays are static, so the span outlives the call.
std::span<const std::string_view> Game::ModelsOf(std::string_view kind) {
  static constexpr std::string_view cats[] = {"cat_black", "cat_calico",       "cat_gray",
                                              "cat_tabby", "cat_tabby_orange", "cat_tuxedo",
                                              "cat_white"};
  static constexpr std::string_view dogs[] = {
      "dog_toy_terrier", "dog_shepherd",  "dog_labrador", "dog_jr_terrier", "dog_husky",
      "dog_g_retriever", "dog_dalmatian", "dog_corgi",    "dog_collie",     "dog_akita"};
  if (kind == "cat") return cats;
  return dogs;
}

std::string_view Game::MapSound(bool shown) {
  return shown ? "openmap" : "closemap";
}

// Adds a second before splitting, so a second that has begun is shown whole: 59.5 becomes 60.5 and
// reads 01:00, and 0.4 becomes 1.4 and reads 00:01. The last frame usually takes the time just
// below zero, for example to -0.01, which gives 0.99 and reads 00:00.
std::string Game::CountDown(float seconds) {
  const int minutes = static_cast<int>(std::floor((seconds + 1) / 60));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds + 1, 60.0f)));
  return fmt::format("{:02}:{:02}", minutes, rest);
}

void Game::Wake() {
  instance = this;
}

// Draws a random model for each row. Prepare calls this once, so a new try keeps the models and
// changes just which pets are used and where they lie. Pets in the scene hold pointers into
// lostPets, so it must not be rebuilt while they exist.
void Game::BuildLostPets() {
  lostPets.clear();
  for (const LostPetRow& row : LostPetRows()) {
    std::span<const std::string_view> models = ModelsOf(row.kind);
    LostPet pet{.name = std::string(Random::Pick(models)),
                .animation = row.animation,
                .effect = row.effect,
                .weather = row.weather,
                .specialProp = std::string(row.prop),
                .questions = row.questions};
    // Any title other than the two named ones, such as "default", falls back to the message for a
    // pet of either kind.
    pet.title = row.title == "found_cat"   ? std::string(kFoundCat)
                : row.title == "found_dog" ? std::string(kFoundDog)
                                           : std::string(kFoundPet);
    lostPets.push_back(std::move(pet));
  }
}

// Does the slow work ahead of the first try. The order matters: the walker gets its start rotation
// before the camera component reads it, and the lost pets are built before they are placed.
void Game::Prepare() {
  // The game plays in the app's own language, and leaves it as it was.
  levels = {petsToFind};
  mapSounds = object->Add<AudioSource>();
  sadMusic = object->Add<AudioSource>();
  steps = object->Add<AudioSource>();
  steps->clip = Sound("steps");
  steps->loop = true;
  PlayMusic("babys_adventure", 0.2f);
  SetCanvasGroup(*cgJoy, false);
  SetCanvasGroup(*cgQuestions, false);
  cgMap->alpha = 0;
  // The map is hidden by hand here, and its camera switched off on the next line, the same end
  // state that SetCanvasGroup reaches for it.
  cgMap->interactable = cgMap->blocksTouches = false;
  mapCam->Get<Camera>()->SetEnabled(false);
  btnMap->object->SetActive(false);
  btnTryAgain->object->SetActive(false);
  // The town, whose houses, trees and hedges the walker cannot pass through.
  city = vfs.Require<ObjectTemplate>("City")->Instantiate();
  for (const char* solid : {"buildings", "park", "hedges"}) {
    for (Object* part : city->Find(solid)->Children()) {
      const Bounds bounds = MathUtils::ComputeBounds(*part);
      // The bounds are in world units while a collider's size and centre are in the part's own,
      // hence the division by its scale: a house 6 wide with a scale of 2 gets a box 3 wide.
      BoxCollider& box = part->Add<BoxCollider>(bounds.Size() / part->WorldScale());
      box.center = (bounds.Center() - part->Position()) / part->WorldScale();
    }
  }
  Object& ground = *city->Find("ground");
  // The slab is 0.2 thick and its centre lies 0.1 down, so that its top is exactly at the ground's
  // own height 0.
  ground.Add<BoxCollider>(Vec3(46, 0.2f, 46)).center = {0, -0.1f, 0};
  petLocations = city->Find("petLocations");
  playerStartLocations = city->Find("playerStartLocations");
  // The walker, at one of the starts.
  const Object& start =
      playerStartLocations->Child(Random::Range(0, playerStartLocations->ChildCount()));
  walker->SetPosition(start.Position() + Vec3(0, kEyes, 0));
  walker->SetRotation(start.Rotation());
  CharacterController& body = walker->Add<CharacterController>();
  body.radius = 0.35f;
  // The body hangs from the eyes, 1.2 up. Its height is 1.4 and its centre 0.5 below the eyes, so
  // it reaches from 1.2 below them, the ground, to 0.2 above. Changing one of these lines alone
  // would sink the walker or leave it floating.
  body.height = kEyes + 0.2f;
  body.center = {0, -kEyes / 2 + 0.1f, 0};
  VIS_NAT_Home_Adopt_Camera& eyes = walker->Add<VIS_NAT_Home_Adopt_Camera>();
  eyes.joystick = joystick;
  // Takes over the heading just set from the start. Without it the first Update that walks would
  // turn the view to the component's own initial yRotation.
  eyes.SetRotation();
  Object& marker = vfs.Require<ObjectTemplate>("mapIconPlayer")->Instantiate(walker);
  marker.SetLocalPosition({0, 4, 0});
  PutOnLayer(marker, kMapLayer);
  mapIndicatorPlayer = marker;
  BuildLostPets();
  PlacePets();
  // Tells the first StartTry that the pets are already in place; it clears the flag, so later
  // tries place them anew.
  placedAhead = true;
  // Every answer's picture, unseen, so that each is ready when its rescue shows it.
  Object& ahead = theme::AddBox(*cgQuestions->object, "PicturesAhead");
  for (const LostPetRow& row : LostPetRows()) {
    for (const LostPetQuestion& question : row.questions)
      theme::AddPicture(ahead, question.icon, Picture("icon_outline_" + question.icon));
  }
  ahead.SetActive(false);
  // A drop of the rain, while the loader shows, so that its picture is made.
  weatherRain->Emit(1);
  // The story of a pet in the size that it is written in, so that its letters are made too.
  questionText->text = QuestionOf(kFoundPet);
}

Text Game::QuestionOf(std::string_view title) {
  return Text(fmt::format("{}\n\n{}", Texts::GetTextActivities(title).Utf8(),
                          Texts::GetTextActivities(kSelectBest).Utf8()));
}

// Returns at once and leaves the try running in tryTask, where OnTryAgain can stop it.
Task Game::Ask() {
  ShowBoard();
  Unlock();
  tryTask = Run(StartTry(0.5f));
  co_return;
}

// Forgets the pet in question and the last answer touched, and removes the answer cards. In
// StartTry this comes before PlacePets, because currentLostPet points into the list that PlacePets
// shuffles.
void Game::ClearGame() {
  currentLostPet = nullptr;
  lastTouched = {};
  for (Object* child : optionsContainer->Children()) {
    if (child->IsActiveSelf()) child->Destroy();
  }
}

// Resets the count and the clock, then speaks the introduction, giving the joystick after the
// mission line and the map after the joystick line. The clock starts last, so listening costs no
// time.
Task Game::StartTry(float startDelay) {
  co_await Seconds(startDelay);
  ClearGame();
  petsFound = 0;
  timerIsRunning = false;
  btnTryAgain->object->SetActive(false);
  // One minute for each pet: 6 pets give 360 seconds. The display gets 359 because CountDown adds
  // one, and so reads 06:00 and not 06:01.
  timeRemaining = petsToFind * 60;
  DisplayCountDown(timeRemaining - 1);
  // The first try's pets were placed behind the loader.
  if (!std::exchange(placedAhead, false)) PlacePets();
  if (Controller().finishChallenge) {
    btnMap->object->SetActive(true);
    timerIsRunning = true;
    co_return;
  }
  ChallengeSession::ShowUICanvas();
  co_await Seconds(Instruct(kMission, true));
  SetCanvasGroup(*cgJoy, true);
  walker->Get<VIS_NAT_Home_Adopt_Camera>()->canWalk = true;
  co_await Seconds(Instruct(kMoveJoystick, true));
  btnMap->object->SetActive(true);
  timerIsRunning = true;
}

// Clears the locations, shuffles them and the pets, and pairs the first petsToFind of each, so no
// pet or place is used twice in a try. There must be at least that many locations. The old pets go
// before the shuffle, since each holds a pointer to an entry that the shuffle would fill with
// another pet.
void Game::PlacePets() {
  for (Object* location : petLocations->Children())
    location->DestroyChildren();
  std::vector<Object*> locations = petLocations->Children();
  MathUtils::Shuffle(locations);
  MathUtils::Shuffle(lostPets);
  const Asset<ObjectTemplate> markerTemplate = vfs.Require<ObjectTemplate>("mapIconPet");
  for (int k = 0; k < petsToFind; ++k) {
    LostPet& lost = lostPets[k];
    Object& location = *locations[k];
    Object& pet = vfs.Require<ObjectTemplate>(lost.name)->Instantiate(location);
    pet.SetLocalScale(kPetScale);
    PetRealistic& realistic = *pet.Get<PetRealistic>();
    realistic.canTouch = false;
    realistic.PrepareEffects();
    // The pet takes its layer before the mark is attached. The other way round, the mark would
    // land on the pets' layer too, where the map's camera does not see it.
    PutOnLayer(pet, kPetLayer);
    Object& marker = markerTemplate->Instantiate(pet);
    marker.SetLocalPosition({0, 1, 0});
    // Undoes the pet's enlargement: 1.8 * (1 / 1.8) = 1, so the mark keeps its own size on the
    // map.
    marker.SetLocalScale(1 / kPetScale);
    PutOnLayer(marker, kMapLayer);
    pet.SetLocalPosition(Vec3(0));
    // It faces the street's middle.
    pet.LookAt({0, pet.Position().y, 0});
    lost.petRealistic = realistic;
    realistic.Animate(lost.animation, false);
    realistic.PlayEffect(lost.effect, true, false);
    pet.Add<VIS_NAT_Home_Adopt_Pet>().lostPet = &lost;
    if (lost.specialProp == "trash") {
      vfs.Require<ObjectTemplate>("trash")->Instantiate(location).SetLocalPosition(Vec3(0));
      // Raised after it has been turned, to stand on top of the trash that shares its location.
      pet.SetLocalPosition({0, 0.853f, 0});
    } else if (lost.specialProp == "thin") {
      realistic.PlayEffect(Effect::Tick, false, false);
    }
  }
}

void Game::Update() {
  if (!petLeftStatusText) return;
  petLeftStatusText->text = fmt::format("{}/{}", petsFound, petsToFind);
  // A question pauses the clock, so the time cannot run out in the middle of a rescue.
  if (!timerIsRunning || inQuestion) return;
  if (timeRemaining > 0) {
    timeRemaining -= Time::Delta();
    DisplayCountDown(timeRemaining);
  } else {
    timeRemaining = 0;
    timerIsRunning = false;
    OnGameOver();
  }
}

void Game::DisplayCountDown(float t) {
  countDownText->text = CountDown(t);
  // Compares the raw time, not the rounded text, so 59.5 already shows 01:00 in red.
  countDownText->color = t < 60 ? theme::kRed : theme::kInk;
}

void Game::OnGameOver() {
  SetCanvasGroup(*cgJoy, false);
  SetCanvasGroup(*cgMap, false);
  walker->Get<VIS_NAT_Home_Adopt_Camera>()->canWalk = false;
  // The camera's Update returns early once walking is off and would no longer stop the steps, so
  // the sound is ended here. ShowQuestions does the same.
  StopWalkSound();
  Instruct(kTimesUp, true);
  btnTryAgain->object->SetActive(true);
}

void Game::OnTryAgain() {
  btnTryAgain->object->SetActive(false);
  // A new try starts the bar of its one level afresh, as it does the count of pets.
  LevelBar().ResetLevelBar();
  // Ends the earlier try before starting another, so that two never change the count and the clock
  // side by side.
  tryTask.Stop();
  tryTask = Run(StartTry(0.5f));
}

void Game::OnMap() {
  // The panel's alpha is the only record of whether the map is open; SetCanvasGroup sets it to
  // exactly 0 or 1, which makes the comparison sound.
  SetCanvasGroup(*cgMap, cgMap->alpha == 0);
}

// Visibility and touch go together here. ShowQuestions sets them apart by hand, as its panel must
// be seen before it can be touched.
void Game::SetCanvasGroup(CanvasGroup& group, bool visible) {
  group.alpha = visible ? 1 : 0;
  group.interactable = group.blocksTouches = visible;
  if (&group != cgMap.Get()) return;
  // The town is drawn from above only while the map shows it.
  mapCam->Get<Camera>()->SetEnabled(visible);
  // No sound until the pets have been built, that is, while Prepare is still setting up.
  if (lostPets.empty()) return;
  mapSounds->PlayOneShot(Sound(MapSound(visible)));
}

void Game::SetSky(bool rainy) {
  Camera& camera = *walker->Get<Camera>();
  camera.clear = rainy ? CameraSettings::Clear::Color : CameraSettings::Clear::Sky;
  camera.backgroundColor = rainy ? skyRainy : skyNormal;
  if (rainy) {
    camera.background = {};
    weatherRain->Play();
  } else {
    camera.background = theme::BackdropTexture(theme::Backdrop::Town);
    weatherRain->Stop();
  }
}

// More than a test: when the pet is beyond kTooFar it also speaks the message, so call it just in
// answer to a press. A distance of exactly kTooFar counts as near.
bool Game::IsTooFarFromPet(const Object& pet) {
  if (glm::distance(walker->Position(), pet.Position()) <= kTooFar) return false;
  Instruct(kTooFarMessage, true);
  return true;
}

void Game::PlayWalkSound() {
  // The camera calls this in every frame of walking; the check keeps the loop from starting over
  // each time.
  if (!steps->IsPlaying()) steps->Play();
}

void Game::StopWalkSound() {
  if (steps->IsPlaying()) steps->Stop();
}

// Opens a rescue: pauses the clock, hides the map, turns pet and view to each other and deals the
// answers in random order. Look must come before ZoomIn, which moves toward the point that Look
// stores. The pet must stay in lostPets until ClearGame, as currentLostPet keeps its address.
void Game::ShowQuestions(LostPet& pet) {
  inQuestion = true;
  currentLostPet = &pet;
  btnMap->object->SetActive(false);
  SetCanvasGroup(*cgMap, false);
  if (pet.weather == Weather::Rainy) {
    aEnv->Stop();
    sadMusic->clip = Sound("sad");
    sadMusic->loop = true;
    sadMusic->volume = 0.3f;
    sadMusic->Play();
    mapSounds->clip = Sound("rain1");
    mapSounds->loop = true;
    mapSounds->Play();
    SetSky(true);
  }
  pet.petRealistic->PlayEffect(Effect::Sad, false, true);
  VIS_NAT_Home_Adopt_Camera& eyes = *walker->Get<VIS_NAT_Home_Adopt_Camera>();
  eyes.canWalk = false;
  StopWalkSound();
  // It turns to the child who found it.
  Vec3 facing = walker->Position();
  facing.y = pet.petRealistic->object->Position().y;
  pet.petRealistic->object->LookAt(facing);
  eyes.Look(*pet.petRealistic->object);
  eyes.ZoomIn();
  pet.petRealistic->PlayVoice(1, true);
  questionText->text = QuestionOf(pet.title);
  const float length = Say({Sound(pet.title), Sound(kSelectBest)});
  // Shuffles a copy, so the pet's own list keeps its order.
  std::array<LostPetQuestion, 3> answers = pet.questions;
  MathUtils::Shuffle(answers);
  for (const LostPetQuestion& question : answers) {
    Object& option = optionPrefab->Copy(optionsContainer);
    option.name = question.id;
    option.Get<VIS_NAT_Home_Adopt_Answer>()->Set(question,
                                                 Picture("icon_outline_" + question.icon));
    option.SetActive(true);
  }
  SetCanvasGroup(*cgJoy, false);
  cgQuestions->alpha = 1;
  // The answers can be seen while the question is spoken, but touched only once EnableOptions has
  // waited out its length.
  cgQuestions->interactable = cgQuestions->blocksTouches = false;
  Run(EnableOptions(length));
}

Task Game::EnableOptions(float seconds) {
  co_await Seconds(seconds);
  cgQuestions->interactable = cgQuestions->blocksTouches = true;
}

void Game::OnTouchAnswer(VIS_NAT_Home_Adopt_Answer& answer) {
  if (!currentLostPet || !cgQuestions->interactable) return;
  // The first tap on an answer says it and the next one chooses it. Tapping another in between
  // starts this over: after A, B, A the last tap says A again and chooses nothing.
  if (lastTouched.Get() != &answer) {
    lastTouched = answer;
    Say({Sound("companion_home_adopt_" + answer.lostPetQuestion.id)});
    return;
  }
  if (sounds[0]->IsPlaying()) return;
  // The game keeps no cards: its answers are counted, on none.
  const bool right = answer.lostPetQuestion.points > 0;
  Record(answer.lostPetQuestion.id, right, kNoCard);
  // A wrong answer leaves the panel open for another attempt, and the clock stays paused.
  if (!right) {
    PlayWrong();
    return;
  }
  // Closes the panel to touch before anything is counted, so a quick second tap cannot add the
  // same pet twice.
  cgQuestions->interactable = cgQuestions->blocksTouches = false;
  answer.Complete();
  PetRealistic& pet = *currentLostPet->petRealistic;
  pet.PlayEffect(Effect::Love, true, true);
  pet.PlayVoice(1);
  Vec3 facing = walker->Position();
  facing.y = pet.object->Position().y;
  pet.object->LookAt(facing);
  if (currentLostPet->weather == Weather::Rainy) {
    SetSky(false);
    mapSounds->Stop();
    sadMusic->Stop();
  }
  PlayMusic("babys_adventure", 0.2f);
  ++petsFound;
  PlayRight();
  // The last pet is left out here, because FindNextPet calls Win for it three seconds later.
  if (petsFound < petsToFind) CountWin();
  Run(FindNextPet());
}

// Lets the joy show for three seconds, then wins or returns to the search. The clock stands for 3
// + 1 + 2 + 1.5 = 7.5 seconds after a right answer, though the walker may move again after 4.
Task Game::FindNextPet() {
  co_await Seconds(3);
  if (petsFound == petsToFind) {
    timerIsRunning = false;
    Win(0);
    co_return;
  }
  VIS_NAT_Home_Adopt_Camera& eyes = *walker->Get<VIS_NAT_Home_Adopt_Camera>();
  eyes.ZoomOut();
  SetCanvasGroup(*cgJoy, true);
  cgQuestions->alpha = 0;
  cgQuestions->interactable = cgQuestions->blocksTouches = false;
  co_await Seconds(1);
  // Walking waits for ZoomOut's one-second move to end. Sooner, the camera's Update would set the
  // rotation in every frame against the running tween.
  eyes.canWalk = true;
  Ref<PetRealistic> pet = currentLostPet->petRealistic;
  pet->followObject = walker;
  pet->PlayEffect(Effect::Happy, true, true);
  co_await Seconds(2);
  pet->PlayVoice(1);
  co_await Seconds(1.5f);
  pet->object->SetActive(false);
  ClearGame();
  btnMap->object->SetActive(true);
  // Cleared last: a pet pressed any earlier would open its question and then lose it to ClearGame
  // above.
  inQuestion = false;
}

void VIS_NAT_Home_Adopt_Camera::Wake() {
  charControl = object->Get<CharacterController>();
}

void VIS_NAT_Home_Adopt_Camera::SetRotation() {
  yRotation = object->Euler().y;
}

// Turns the joystick into walking and turning. While canWalk is off it leaves position and
// rotation to the tweens, apart from the rescue of a walker that has dropped below the ground,
// which is put back at height 3.
void VIS_NAT_Home_Adopt_Camera::Update() {
  Vec3 at = object->Position();
  if (at.y < -0.1f) object->SetPosition({at.x, 3, at.z});
  if (!canWalk || !joystick) return;
  Game* game = Game::instance.Get();
  if (joystick->X() + joystick->Y() != 0) {
    if (game) game->PlayWalkSound();
  } else if (game) {
    game->StopWalkSound();
  }
  Vec3 forward = object->Forward();
  // Flattened and normalised, so that the pace depends on the stick and not on where the view is
  // pitched.
  forward.y = 0;
  if (charControl) charControl->SimpleMove(Normalized(forward) * joystick->Y() * moveSpeed);
  // A sideways push of 0.25 or less does not turn, which lets the walker go straight with an
  // unsteady thumb.
  if (std::abs(joystick->X()) > 0.25f) yRotation += joystick->X() * rotateSpeed * Time::Delta();
  object->SetEuler({0, yRotation, 0});
}

// Turns the view toward the pet within a second, and keeps the target for ZoomIn and the old
// rotation for ZoomOut.
void VIS_NAT_Home_Adopt_Camera::Look(const Object& target) {
  // Aimed below the pet, so that it shows above the answers.
  targetPosition = target.Position() + Vec3(0, -0.6f, 0);
  startRotation = object->Rotation();
  const Quat toward = LookRotation(targetPosition - object->Position());
  Tween::Rotate(object, ToEuler(toward), 1).Easing(Ease::InOutSine);
}

void VIS_NAT_Home_Adopt_Camera::ZoomIn() {
  startPosition = object->Position();
  // Most of the way, but never so close that the pet fills the view.
  Vec3 flat = targetPosition - startPosition;
  flat.y = 0;
  const float distance = glm::length(flat);
  // Goes 60% of the way but stops 2.4 short. From 10 away it moves 6; from 4 it moves min(2.4,
  // 1.6) = 1.6; from 2 it stays where it is. The check for distance on the next line avoids
  // dividing by zero.
  const float moved = std::min(distance * 0.6f, std::max(distance - kClosest, 0.0f));
  targetPosition = startPosition + (distance > 0 ? flat / distance * moved : Vec3(0));
  Tween::Move(object, targetPosition, 1.5f).Easing(Ease::InOutSine);
}

// Returns to what Look and ZoomIn saved, so both must have run before it.
void VIS_NAT_Home_Adopt_Camera::ZoomOut() {
  Tween::Move(object, startPosition, 1).Easing(Ease::InOutSine);
  Tween::Rotate(object, ToEuler(startRotation), 0.9f).Easing(Ease::InOutSine);
}

void VIS_NAT_Home_Adopt_Answer::Set(const Challenge_VIS_NAT_Home_Adopt_1::LostPetQuestion& question,
                                    Asset<Sprite> sprite) {
  lostPetQuestion = question;
  checkMark->SetActive(false);
  icon->sprite = std::move(sprite);
  special->SetActive(question.isSpecial);
}

void VIS_NAT_Home_Adopt_Answer::Complete() {
  checkMark->SetActive(true);
}

void VIS_NAT_Home_Adopt_Answer::OnClick() {
  // A card with its check mark showing has been answered and takes no more taps.
  if (checkMark->IsActiveSelf()) return;
  if (Game* game = Game::instance.Get()) game->OnTouchAnswer(*this);
}

void VIS_NAT_Home_Adopt_Pet::OnPress() {
  Game* game = Game::instance.Get();
  if (!game || !lostPet || game->inQuestion) return;
  if (game->IsTooFarFromPet(*object)) return;
  if (game->timeRemaining <= 0 || initiated) return;
  // Set once and not cleared, so each placed pet opens its question a single time. A new try
  // places new pets, which start unasked.
  initiated = true;
  game->ShowQuestions(*lostPet);
}

namespace {

void Register() {
  // Its rescues are counted on no card.
  Activities::Register(
      {.slug = "VIS_NAT_Home_Adopt_1", .build = BuildScene, .recordsNoAnswers = true});
}

// Constructed during static initialisation, so nothing here has to call Register by hand.
const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets
