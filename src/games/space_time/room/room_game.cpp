/*
 * Gives the room games their shared scene and the steps of a question. AddRoomBoard makes the
 * world and the place sign, and SetUpRoom fills that world, so it has to come later. For each
 * question the game sets `pIndex`, `question` and `temporalObjects` before PlaceBoard reads them;
 * AskInRoom then speaks, starts the camera and opens the board to drops. TakeRightDrop closes the
 * question, and ClearGame hides what it showed.
 */
#include "games/space_time/room/room_game.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/helpers/string_utils.h"
#include "content/content_lookup.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "shell/hand_hint.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

constexpr Vec3 kOverview{0, 1.6f, -1.6f};
constexpr Vec3 kOverviewLook{0, 0.6f, 2.2f};

}  // namespace

void AddRoomBoard(const kit::Board& board, RoomGame& game) {
  game.world = Object::Create("Room");
  board.camera.object->SetPosition(kOverview);
  board.camera.object->SetRotation(LookRotation(kOverviewLook - kOverview));
  Image& indicator = theme::AddPanel(board.area, "PlaceIndicator", {.y = 0.06f, .w = 120, .h = 34},
                                     {.color = theme::kYellow, .radius = theme::kRound});
  // Starts unseen; AskInRoom fades it in as a late hint.
  indicator.object->Add<CanvasGroup>().alpha = 0;
  game.placeIndicator = indicator.object;
  game.placeIndicatorText =
      theme::AddLabel(*indicator.object, "Text", "", {.x = 0.4f, .w = 80, .h = 28}, theme::kTitle);
  game.placeIndicatorArrow =
      theme::AddIcon(*indicator.object, "up", {.x = 0.85f, .w = 22, .h = 22}, theme::kInk).object;
}

// Worked out anew at each call, so the framing follows a change in the screen's shape.
Vec3 RoomGame::CameraAt(const RoomPlace& place) const {
  const Camera& view = *camera->Get<Camera>();
  return FramedCamera(place, view.Aspect(), view.fieldOfView);
}

const RoomPlace& RoomGame::CurrentPlace() const {
  return At(places, pIndex);
}

// Compares the thing alone: the level needs no check here, as the one drop box stands only on the
// right level.
bool RoomGame::CheckAnswer(const std::string& id) {
  return id == question.objectId;
}

void RoomGame::Update() {
  if (moveCamera)
    GlideCamera(*camera, CameraAt(CurrentPlace()), CurrentPlace().lookAt, Time::Delta());
}

void RoomGame::SetUpRoom(std::span<const RoomThing> things) {
  camera = Camera::Main()->object;
  room = MakeRoom(*world, vfs, things);
  RoomHost::Serve(*this, *this);
  PlayMusic("babys_adventure");
  AudioSource& ambience = *sounds.at(1);
  ambience.clip = LoadBuiltIn<AudioClip>(room.day ? "Sounds/Background/Background_Bird_Chirps"
                                                  : "Sounds/Background/Background_Crickets");
  ambience.loop = true;
  ambience.volume = 0.3f;
  ambience.Play();
}

void RoomGame::PlaceBoard() {
  const RoomPlace& place = CurrentPlace();
  // Uses the camera's final stand, not where it is now, because the box is set partway along the
  // line from the level to the camera. For "over" the shelf, the box goes by the upper level at
  // 0.91 and the things wait on the lower at 0.33.
  room.PutDropBox(place.LevelOf(question.location), CameraAt(place));
  const std::vector<Vec3>& spots = place.StartOf(question.location).spots;
  // Stops at the shorter of the two lists, so spare spots stay empty.
  for (int i = 0; i < Count(spots) && i < Count(temporalObjects); ++i) {
    const RoomObject& thing = temporalObjects[i];
    thing.Set(*world, spots[i]);
    thing.obj->SetActive(true);
  }
}

Task RoomGame::AskInRoom(std::vector<kit::Clip> before, Text lead) {
  co_await Seconds(0.1f);
  ShowBoard();
  if (firstTime) {
    const float intro = Instruct("companion_intro_help_me_order_room");
    // Waits out the spoken intro, or one second when its length comes back as zero.
    co_await Seconds(intro > 0 ? intro : 1);
  }
  const RoomPlace& place = CurrentPlace();
  Banner().SetLinesByLeght(fmt::format(
      "{} {} {} {}", lead, Texts::GetTextActivities("companion_the_" + question.objectId),
      Texts::GetTextActivities("companion_" + question.location),
      Texts::GetTextActivities("companion_the_" + place.id)));
  Banner().ShowMessage(0);
  // The caller's clips come first, then the thing and the place, such as "obj_ball" and
  // "place_shelf_over".
  std::vector<kit::Clip> voice = before;
  voice.push_back(Sound("obj_" + question.objectId));
  voice.push_back(Sound(fmt::format("place_{}_{}", place.id, question.location)));
  Say(voice);
  moveCamera = true;
  if (firstTime) {
    const Vec3 lift(0, 0.15f, 0);
    hand = UIViewsController::ShowHandHint(place.StartOf(question.location).rest + lift,
                                           place.LevelOf(question.location).rest + lift, 2, 25,
                                           true, HHMode::DRAG);
  }
  // Drops count from here on. What follows is help for a slow answer: the sign after two seconds,
  // the visible drop block six seconds later.
  Unlock();
  co_await Seconds(2);
  Ui::FadeGroup(placeIndicator->Get<CanvasGroup>(), 1, 1);
  placeIndicatorText->text = fmt::format(
      "{}.", StringUtils::UCFirst(Texts::GetTextActivities("companion_" + question.location)));
  // Not the grouping of LevelOf: there "inside" goes with "over", while here "outside" points up
  // and "inside" down.
  const bool up = question.location == "over" || question.location == "outside";
  placeIndicatorArrow->SetLocalEuler(Vec3(0, 0, up ? 0 : 180));
  co_await Seconds(6);
  room.dropBox->Find("Mesh")->SetActive(true);
}

void RoomGame::ClearGame() {
  TurnGame::ClearGame();
  // Left on, Update would glide to the next place as soon as `pIndex` changes, before the question
  // is asked.
  moveCamera = false;
  for (const RoomObject& thing : room.objects)
    thing.obj->SetActive(false);
  room.dropBox->Find("Mesh")->SetActive(false);
  placeIndicator->Get<CanvasGroup>()->alpha = 0;
}

bool RoomGame::TakeRightDrop(Object& obj) {
  // One right drop ends the question: the thing can be dropped again until the next one is set up.
  if (!IsAsking()) return false;
  Lock();
  // The hand hint is shown only while `firstTime` holds, so it is hidden once, at the first right
  // drop; a wrong drop leaves the flag set.
  if (std::exchange(firstTime, false)) UIViewsController::HideHandHint(hand);
  // Snaps the thing to the level's resting point, wherever in the box it was let go.
  obj.SetPosition(CurrentPlace().LevelOf(question.location).rest);
  return true;
}

}  // namespace brinko::space_time
