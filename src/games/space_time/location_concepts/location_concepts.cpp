#include "games/space_time/location_concepts/location_concepts.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/helpers/string_utils.h"
#include "content/content_lookup.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "shell/hand_hint.h"
#include "theme/layouts.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Location_Concepts;

constexpr CardSet kCards{
    "CAC_ICDU",
    {{"UAC_ICDU_DEN", 15}, {"UAC_ICDU_FUE", 15}, {"UAC_ICDU_ENC", 15}, {"UAC_ICDU_DEB", 15}}};
constexpr Vec3 kOverview{0, 1.6f, -1.6f};
constexpr Vec3 kOverviewLook{0, 0.6f, 2.2f};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  game.world = Object::Create("Room");
  board.camera.object->SetPosition(kOverview);
  board.camera.object->SetRotation(LookRotation(kOverviewLook - kOverview));

  Image& indicator = theme::AddPanel(board.area, "PlaceIndicator", {.y = 0.06f, .w = 120, .h = 34},
                                     {.color = theme::kYellow, .radius = theme::kRound});
  indicator.object->Add<CanvasGroup>().alpha = 0;
  game.placeIndicator = indicator.object;
  game.placeIndicatorText =
      theme::AddLabel(*indicator.object, "Text", "", {.x = 0.4f, .w = 80, .h = 28}, theme::kTitle);
  game.placeIndicatorArrow =
      theme::AddIcon(*indicator.object, "up", {.x = 0.85f, .w = 22, .h = 22}, theme::kInk).object;
}

}  // namespace

LocationQuestion ChooseQuestion(const RoomPlace& place, int draw,
                                const std::vector<RoomObject>& things) {
  LocationQuestion question;
  const bool toybox = place.id == "toybox";
  question.location = toybox ? (draw > 50 ? "inside" : "outside") : (draw > 50 ? "over" : "under");
  const bool wantsToy = question.location == "inside";
  for (const RoomObject& thing : things) {
    if (thing.isToy == wantsToy) {
      question.objectId = thing.id;
      break;
    }
  }
  return question;
}

std::vector<RoomObject> BoardOf(const LocationQuestion& question, const RoomPlace& place,
                                const std::vector<RoomObject>& things) {
  const size_t spots = place.StartOf(question.location).spots.size();
  const bool toys = question.location == "outside";
  std::vector<RoomObject> board;
  for (const RoomObject& thing : things) {
    if (thing.id == question.objectId) board.insert(board.begin(), thing);
  }
  for (const RoomObject& thing : things) {
    if (board.size() >= spots) break;
    if (thing.id != question.objectId && thing.isToy == toys) board.push_back(thing);
  }
  return board;
}

std::string CardOfLocation(std::string_view location) {
  if (location == "inside") return "UAC_ICDU_DEN";
  if (location == "outside") return "UAC_ICDU_FUE";
  if (location == "over") return "UAC_ICDU_ENC";
  return "UAC_ICDU_DEB";
}

const RoomPlace& Game::CurrentPlace() const {
  return At(RoomPlaces(), pIndex);
}

void Game::Prepare() {
  levels = {2, 2, 4};
  camera = Camera::Main()->object;
  room = MakeRoom(*world, vfs);
  Random::Shuffle(room.objects);
  RoomHost::Serve(*this, *this);
  PlayMusic("babys_adventure");
  AudioSource& ambience = *sounds.at(1);
  ambience.clip = LoadBuiltIn<AudioClip>(room.day ? "Sounds/Background/Background_Bird_Chirps"
                                                  : "Sounds/Background/Background_Crickets");
  ambience.loop = true;
  ambience.volume = 0.3f;
  ambience.Play();
}

void Game::Deal() {
  const int places = Count(RoomPlaces());
  if (currentLevel == 2) {
    pIndex = pIndex < places - 1 ? pIndex + 1 : 0;
  } else {
    pIndex = currentLevel;
  }
  Random::Shuffle(room.objects);
  const RoomPlace& place = CurrentPlace();
  question = ChooseQuestion(place, Random::Range(0, 100), room.objects);
  andNow = false;
  if (currentLevel == 2) {
    andNow = lvlFinalStep == 1;
    lvlFinalStep = andNow ? 0 : lvlFinalStep + 1;
  }
  temporalObjects = BoardOf(question, place, room.objects);
  Random::Shuffle(temporalObjects);
  room.PutDropBox(place, place.LevelOf(question.location));
  const std::vector<Vec3>& spots = place.StartOf(question.location).spots;
  for (int i = 0; i < Count(spots) && i < Count(temporalObjects); ++i) {
    const RoomObject& thing = temporalObjects[i];
    thing.Set(*world, spots[i]);
    thing.obj->SetActive(true);
    if (showGlows) {
      Object& glow = vfs.Require<ObjectTemplate>("prefabs/p_glow")->Instantiate(world);
      glow.SetPosition(spots[i] + Vec3(0, 0.01f, 0));
      glows.emplace_back(glow);
    }
  }
  showGlows = false;
  if (firstTime) WillSay("companion_intro_help_me_order_room");
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard();
  if (firstTime) {
    const float intro = Instruct("companion_intro_help_me_order_room");
    co_await Seconds(intro > 0 ? intro : 1);
  }
  const RoomPlace& place = CurrentPlace();
  Text put = Texts::GetTextActivities("companion_place");
  std::vector<kit::Clip> voice;
  if (andNow) {
    put = fmt::format("{} {}", Texts::GetTextActivities("companion_and_now"), put.ToLower());
    voice.push_back(Sound("and_now"));
  }
  Banner().SetLinesByLeght(fmt::format(
      "{} {} {} {}", put, Texts::GetTextActivities("companion_the_" + question.objectId),
      Texts::GetTextActivities("companion_" + question.location),
      Texts::GetTextActivities("companion_the_" + place.id)));
  Banner().ShowMessage(0);
  voice.push_back(Sound("obj_" + question.objectId));
  voice.push_back(Sound(fmt::format("place_{}_{}", place.id, question.location)));
  Say(voice);
  moveCamera = true;
  if (firstTime) {
    const RoomLevel& from = place.StartOf(question.location);
    const RoomLevel& to = place.LevelOf(question.location);
    hand = UIViewsController::ShowHandHint(from.rest + Vec3(0, 0.15f, 0),
                                           to.rest + Vec3(0, 0.15f, 0), 2, 25, true, HHMode::DRAG);
  }
  Unlock();
  co_await Seconds(2);
  Ui::FadeGroup(placeIndicator->Get<CanvasGroup>(), 1, 1);
  placeIndicatorText->text = fmt::format(
      "{}.", StringUtils::UCFirst(Texts::GetTextActivities("companion_" + question.location)));
  const bool up = question.location == "over" || question.location == "outside";
  placeIndicatorArrow->SetLocalEuler(Vec3(0, 0, up ? 0 : 180));
  co_await Seconds(6);
  room.dropBox->Find("Mesh")->SetActive(true);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  moveCamera = false;
  for (const RoomObject& thing : room.objects)
    thing.obj->SetActive(false);
  room.dropBox->Find("Mesh")->SetActive(false);
  placeIndicator->Get<CanvasGroup>()->alpha = 0;
}

void Game::Update() {
  if (moveCamera) GlideCamera(*camera, CurrentPlace().camera, CurrentPlace().lookAt, Time::Delta());
}

bool Game::CheckAnswer(const std::string& id) {
  return id == question.objectId;
}

void Game::OnDropCorrect(const std::string&, Object& obj, Object&) {
  // One right drop ends the question: the thing can be dropped again until the next one is set up.
  if (!IsAsking()) return;
  Lock();
  for (const Ref<Object>& glow : glows)
    glow->SetActive(false);
  room.guide->SetActive(false);
  if (std::exchange(firstTime, false)) UIViewsController::HideHandHint(hand);
  Record(kOption, true, kit::CardNamed(CardOfLocation(question.location)));
  PlayRight();
  obj.SetPosition(CurrentPlace().LevelOf(question.location).rest);
  Win(3);
}

void Game::OnDropWrong(const std::string& id) {
  if (!IsAsking()) return;
  if (++wrongCount == 3) {
    wrongCount = 0;
    room.guide->SetPosition(CurrentPlace().LevelOf(question.location).rest + Vec3(0, 0.5f, 0));
    room.guide->SetActive(true);
  }
  Record(kOption, false, kit::CardNamed(CardOfLocation(question.location)));
  PlayWrong({Sound(id)});
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Identify_Location_Concepts", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
