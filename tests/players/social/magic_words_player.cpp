#include "games/social/courtesy/answer_bubbles.h"
#include "games/social/courtesy/balloons.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/drag_buttons.h"
#include "games/social/magic_words/level1.h"
#include "games/social/magic_words/level2.h"
#include "games/social/magic_words/level3.h"
#include "games/social/magic_words/level4.h"
#include "games/social/magic_words/magic_words.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "tools/drive/play/player.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

/// The driver's pixel, from the top left, of a point of the world.
Vec2 PixelOf(const Camera& camera, Vec3 point) {
  const Vec3 screen = camera.WorldToScreen(point);
  return {screen.x, screen.y};
}

/// Drags the bubble of the target's answer onto it, or another one for a mistake.
void AnswerBubbles(drive::Play& play, const Level1a& level) {
  if (!level.bubbles || !level.bubbles->IsActive() || level.question->sel) return;
  const std::string& right = level.question->answerBubble->answer;
  Ref<Object> chosen;
  Ref<Object> other;
  for (const Ref<courtesy::BtnDragable>& bubble :
       level.bubbles->GetAllInChildren<courtesy::BtnDragable>()) {
    (bubble->answer == right ? chosen : other) = bubble->object;
  }
  if (!chosen) return;
  play.driver.Drag(other && play.WantsMistake() ? other : chosen, level.question->object);
}

/// Drags the greeting of the time of day that the bedroom's target drew, or the other for a
/// mistake.
void Greet(drive::Play& play, const TimeOfDayBedroom& watch) {
  const courtesy::ChallengeInterLin1& target = *watch.target;
  if (watch.greeted || !target.object->IsActive()) return;
  Ref<Object> right;
  Ref<Object> wrong;
  for (const Ref<courtesy::BtnDragable>& bubble : watch.bubbles) {
    if (bubble->isSelected) return;
    (bubble->timeOfDay == target.timeOfDay() ? right : wrong) = bubble->object;
  }
  if (!right) return;
  play.driver.Drag(wrong && play.WantsMistake() ? wrong : right, target.object);
}

/// Drags a phrase button onto its slot: the right one, or another for a mistake.
void AnswerPhrase(drive::Play& play, const courtesy::ValidateDraggedAnswer& slot) {
  if (slot.answered || !slot.object->IsActive()) return;
  Ref<Object> right;
  Ref<Object> wrong;
  for (const Ref<courtesy::DragUIButton>& button : slot.allAnswerOptions) {
    if (!button || !button->object->IsActive()) continue;
    const bool isRight = std::ranges::any_of(
        slot.answersWithFlow, [&](const Ref<Object>& o) { return o == button->object; });
    (isRight ? right : wrong) = button->object;
  }
  if (!right) return;
  play.driver.Drag(wrong && play.WantsMistake() ? wrong : right, slot.object);
}

/// Takes the chair along its path to the boy; for a mistake, lets it go on the way up first.
void DragChair(drive::Play& play, const Level1b& level) {
  if (level.finished || !level.chaircont->IsEnabled()) return;
  const Camera& camera = *level.cam;
  const auto& points = level.chaircont->points;
  play.driver.Press(drive::Driver::PointOn(level.chaircont->object));
  if (play.WantsMistake()) {
    const Vec3 halfway = (points[0]->Position() + points[1]->Position()) * 0.5f;
    play.driver.MoveTo(PixelOf(camera, halfway), 0.4f);
    play.driver.Release();
    return;
  }
  for (const Ref<Object>& point : points)
    play.driver.MoveTo(PixelOf(camera, point->Position()), 0.4f);
  const Vec3 last = points.back()->Position();
  const Vec3 beyond = last + (last - points[points.size() - 2]->Position()) * 0.2f;
  play.driver.MoveTo(PixelOf(camera, beyond), 0.2f);
  play.driver.Release();
}

/// Answers, then taps a colour when one is asked for.
void GiveBalloon(drive::Play& play, const Level1c& level) {
  if (level.question) AnswerPhrase(play, *level.question);
  if (!level.AsksColour()) return;
  play.driver.Tap(level.balloon_bubbles.front()->object);
}

/// Drags the balloon that the companion wishes for over to it; for a mistake, another one first.
void GiveWish(drive::Play& play, const BalloonWish& wish) {
  if (!wish.begun || wish.caught || !wish.catcher->snappingObject) return;
  // Its board, as the child first sees it.
  if (wish.setUp->tag.empty()) {
    wish.setUp->tag = "pictured";
    play.driver.Moment("balloon_wish");
  }
  Ref<courtesy::BalloonDrag> balloon = wish.Chosen();
  const std::vector<Ref<courtesy::BalloonDrag>> others = wish.Others();
  if (!others.empty() && play.WantsMistake()) balloon = others.front();
  play.driver.Press(drive::Driver::PointOn(balloon->object));
  play.driver.MoveTo(PixelOf(*Camera::Main(), wish.catcher->object->Position()), 0.6f);
  play.driver.Release();
}

/// Taps the cube that shows the letter on top, or another one for a mistake.
void FindLetter(drive::Play& play, const Level2a& level) {
  if (!level.playing || level.finished) return;
  // A cube that hops may hide another for a moment.
  if (std::ranges::any_of(level.gen_cubes,
                          [](const Ref<BrinkoFCube>& cube) { return cube->jump > 0; }))
    return;
  Ref<Object> right;
  Ref<Object> wrong;
  for (const Ref<BrinkoFCube>& cube : level.gen_cubes) {
    const bool shows = std::ranges::any_of(cube->faces, [&](const BrinkoFCube::Face& face) {
      return face.visible && face.word == level.correctLetter;
    });
    (shows ? right : wrong) = cube->object;
  }
  if (!right) return;
  play.driver.Tap(wrong && play.WantsMistake() ? wrong : right);
}

/// In the child's turn drags a cube onto the spot; for a mistake, touches one out of turn.
void TakeTurn(drive::Play& play, const Level3a& level) {
  Ref<Object> free;
  for (const Ref<Level3aCube>& cube : level.c_set)
    if (!cube->posed && !free) free = cube->object;
  if (!free) return;
  if (!level.ChildsTurn()) {
    if (level.turn > 0 && level.oneTime && play.WantsMistake()) play.driver.Tap(free);
    return;
  }
  play.driver.Press(drive::Driver::PointOn(free));
  play.driver.MoveTo(PixelOf(*level.cam, level.ctarget), 0.5f);
  play.driver.Release();
}

/// Keeps a picture of the tick over the tower of three as it shows.
void PictureTheTick(drive::Play& play, const ChallengeLevel3c& done) {
  Object& tick = *done.checkmark->object;
  if (!tick.tag.empty() || !tick.Get<Image>()->IsEnabled()) return;
  tick.tag = "pictured";
  play.driver.Moment("3_C_tick");
}

/// Keeps a picture of each scene as it hands over, once its ending has played out, beside the
/// one of its board as it begins, taken after its first frame, as a child first sees it. False
/// in the call that sees a scene for the first time, which makes no move.
bool PictureTheEnd(drive::Play& play) {
  const std::string first = SceneName(ActivityLevel::Level_1_A);
  const std::string& scene = Scenes::Current();
  // The scenes' names differ only in their last three letters, "1_A" to "4_D".
  if (!scene.starts_with(std::string_view(first).substr(0, first.size() - 3))) return true;
  const std::string name = scene.substr(scene.size() - 3);
  if (const Ref<Object> watch = FindObject("SceneEndPicture")) {
    if (watch->tag.empty()) {
      watch->tag = "started";
      play.driver.Moment(name + "_start");
    }
    return true;
  }
  Object& watch = Object::Create("SceneEndPicture");
  drive::Driver* driver = &play.driver;
  Scenes::Ending().Connect(watch,
                           [driver, name](const std::string&) { driver->Moment(name + "_end"); });
  return false;
}

/// Each scene has one thing to do, which its level shows.
const drive::Player kPlayer({"INTER_LIN_1_Magic_Words"}, [](drive::Play& play) {
  if (!PictureTheEnd(play)) return;
  if (const Ref<Level1a> level = FindComponent<Level1a>()) AnswerBubbles(play, *level);
  if (const Ref<Level1b> level = FindComponent<Level1b>()) DragChair(play, *level);
  if (const Ref<Level1c> level = FindComponent<Level1c>()) GiveBalloon(play, *level);
  if (const Ref<BalloonWish> wish = FindComponent<BalloonWish>()) GiveWish(play, *wish);
  if (const Ref<TimeOfDayBedroom> watch = FindComponent<TimeOfDayBedroom>()) {
    Greet(play, *watch);
  } else if (const Ref<Level1d> level = FindComponent<Level1d>()) {
    AnswerPhrase(play, *level->question);
  }
  if (const Ref<Level2a> level = FindComponent<Level2a>()) FindLetter(play, *level);
  if (const Ref<Level2b> level = FindComponent<Level2b>()) AnswerPhrase(play, *level->question);
  if (const Ref<Level3a> level = FindComponent<Level3a>()) TakeTurn(play, *level);
  if (const Ref<ChallengeLevel3c> done = FindComponent<ChallengeLevel3c>())
    PictureTheTick(play, *done);
  if (const Ref<Level3b> level = FindComponent<Level3b>()) AnswerPhrase(play, *level->question);
  if (const Ref<Level4d> level = FindComponent<Level4d>()) AnswerPhrase(play, *level->question);
});

}  // namespace
}  // namespace brinko::INTER_LIN_1_Magic_Words
