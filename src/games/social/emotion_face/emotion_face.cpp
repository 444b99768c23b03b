/*
 * Runs a game of building a face from an upper and a lower half that show the emotion asked for.
 * Prepare plans the emotions; then Deal fills the current stage's buttons, Ask names the emotion,
 * and OnDrop judges the halves until two are on the face. CompleteFace celebrates, moves the stage
 * on and shows the next button, whose click leads to StartGame. The list of placed halves tells
 * how far the face has come, and the task held in `completing` keeps drops out while it runs and
 * can be stopped by ClearGame.
 */
#include "games/social/emotion_face/emotion_face.h"

#include <algorithm>

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/praise.h"
#include "core/complexity.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::emotion_face {
namespace {

using Game = Challenge_INTRA_VIS_1_Creation_Emotions;
using social::HalfFace;
using social::LowerName;
using social::UpperName;

constexpr CardSet kCards{
    "CAC_CMEG",
    {{"UAC_CMEGF"}, {"UAC_CMEGT"}, {"UAC_CMEGTE"}, {"UAC_CMEGS"}, {"UAC_CMEGI"}, {"UAC_CMEGA"}}};
constexpr std::string_view kIntro = "companion_help_me_create_funny_faces";
constexpr std::string_view kInstruction = "companion_help_me_create_a_face";
constexpr std::string_view kTopName = "FaceTop";
constexpr std::string_view kBottomName = "FaceBottom";
/// The size of the face, and of a half on a button: three buttons and their gaps leave a margin
/// of 13 on each side of the narrowest screen, 180 wide.
constexpr float kFaceWidth = 124;
constexpr Vec2 kButton{46, 30};
constexpr float kButtonGap = 8;
constexpr Color kSeparator = theme::kSoftInk.WithAlpha(0.5f);

/// The order in which the emotions are first listed, before they are shuffled.
constexpr FaceExpression kAllOptions[] = {FaceExpression::HAPPY, FaceExpression::DISGUSTED,
                                          FaceExpression::SAD,   FaceExpression::SURPRISED,
                                          FaceExpression::FEAR,  FaceExpression::ANGRY};

// The entries follow the numeric order of FaceExpression, not the order of kCards, because the
// value is used as the index.
UniqueCard CardOf(FaceExpression emotion) {
  constexpr UniqueCard kByEmotion[] = {kCards["UAC_CMEGF"],  kCards["UAC_CMEGT"],
                                       kCards["UAC_CMEGI"],  kCards["UAC_CMEGS"],
                                       kCards["UAC_CMEGTE"], kCards["UAC_CMEGA"]};
  return kByEmotion[static_cast<int>(emotion)];
}

/// How a finished face comes alive: it grows, tilts, trembles sideways or sinks, and comes back.
enum class Motion { Grow, Tilt, Tremble, Sink };

// The meaning of `amount` depends on the motion: a scale factor for Grow, an angle for Tilt, and a
// signed distance in theme units for Tremble and Sink.
struct Liveliness {
  Motion motion;
  float amount;
  float seconds;
  int times;
};

// Indexed by the value of FaceExpression, so a new or moved emotion needs its row at the same
// position.
constexpr Liveliness kLiveliness[] = {
    {Motion::Grow, 1.12f, 0.22f, 3},  // happy: bounces
    {Motion::Sink, -8, 0.9f, 1},      // sad: droops
    {Motion::Tilt, 7, 0.08f, 6},      // angry: shakes
    {Motion::Grow, 1.25f, 0.15f, 1},  // surprised: jumps back
    {Motion::Tremble, 3, 0.05f, 10},  // afraid: trembles
    {Motion::Tilt, -14, 0.5f, 1},     // disgusted: turns away
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();

  Image& cloud = theme::AddPanel(board.area, "Cloud", {.y = 0.9f, .w = 130, .h = 34},
                                 {.radius = theme::kRound});
  game.cloud = cloud.object;
  game.cloud->Add<CanvasGroup>();
  game.cloudText = theme::AddLabel(*cloud.object, "Text", {}, {.w = -36, .h = -6}, theme::kTitle);
  game.checkmark = theme::AddIcon(*cloud.object, "check", {.w = 24, .h = 24}, theme::kGreen).object;

  Object& face = theme::AddBox(board.area, "Face", {.y = 0.62f, .w = kFaceWidth, .h = kFaceWidth});
  game.face = face;
  const auto half = [&](std::string_view name, bool upper) {
    Image& image = theme::AddPicture(face, std::string(name), {},
                                     {.y = upper ? 0.75f : 0.25f, .spanX = 1, .spanY = 0.5f});
    image.object->Add<BoxCollider2D>();
    return image.object;
  };
  game.faceTop = half(kTopName, true);
  game.faceBottom = half(kBottomName, false);
  game.separator = theme::AddPanel(face, "Separator", {.w = kFaceWidth - 8, .h = 2.5f},
                                   {.color = kSeparator, .radius = 1, .shadow = false})
                       .object;

  // Each stage gets its own grid and dealer at its own index, which Deal later picks by `stage`.
  // Three buttons across take 3 * 46 + 2 * 8 = 154 and two rows take 2 * 30 + 8 = 68, so the
  // holder has room for six.
  for (size_t i = 0; i < game.buttonGroups.size(); ++i) {
    const int count = Game::kButtonsByLevel[i];
    const theme::GridStyle grid{
        .cell = kButton, .columns = count == 4 ? 2 : 3, .spacing = kButtonGap};
    Object& holder =
        *theme::AddGrid(
             board.area, fmt::format("Buttons{}", count),
             {.y = 0.2f, .w = 3 * kButton.x + 2 * kButtonGap, .h = 2 * kButton.y + kButtonGap},
             grid)
             .object;
    Image& button =
        theme::AddPanel(holder, "Button", {.w = kButton.x, .h = kButton.y}, {.radius = 8});
    theme::AddPicture(*button.object, "Half", {}, {.w = -6, .h = -6});
    kit::Piece& piece = kit::MakePiece(*button.object);
    piece.onDrop.Bind(game, &Game::OnDrop);
    game.buttonGroups[i] = kit::AddDealer(*button.object);
  }

  Button& next = theme::AddIconButton(board.area, "ButtonNext", "next",
                                      {.y = 0.2f, .w = 44, .h = 44}, theme::kGreen);
  next.onClick.Bind(game, &Game::OnNext);
  game.nextButton = next.object;
  game.nextButton->SetActive(false);
}

}  // namespace

std::vector<FaceExpression> PlanFaces() {
  std::vector<FaceExpression> all(std::begin(kAllOptions), std::end(kAllOptions));
  Random::Shuffle(all);
  std::vector<FaceExpression> plan = all;
  Random::Shuffle(all);
  // The second shuffle may begin with the face that ended the first; skipping it keeps the same
  // face from coming twice in a row. That leaves five to add, so the total may be at most 11, or
  // the loop would read past the end of `all`.
  const size_t start = plan.back() == all.front() ? 1 : 0;
  const size_t total = Game::kFacesByStage * Game::kButtonsByLevel.size();
  for (size_t i = start; plan.size() < total; ++i)
    plan.push_back(all[i]);
  return plan;
}

std::vector<HalfButton> ButtonsFor(FaceExpression asked, int buttons) {
  std::vector<FaceExpression> distractors;
  for (FaceExpression emotion : kAllOptions) {
    if (emotion != asked) distractors.push_back(emotion);
  }
  Random::Shuffle(distractors);
  // Two buttons are kept for the halves of the asked face, so 4 buttons leave room for 2
  // distractors. With five other emotions to draw from, `buttons` must lie between 2 and 7.
  distractors.resize(buttons - 2);
  std::array halves = {true, false};
  Random::Shuffle(halves);
  std::vector<HalfButton> row;
  // The right halves carry the names of the two targets on the face, while a distractor carries
  // its emotion's name and shows its upper or lower half by chance.
  for (const bool upper : halves)
    row.push_back({std::string(upper ? kTopName : kBottomName), HalfFace(asked, upper)});
  for (FaceExpression emotion : distractors)
    row.push_back({std::string(UpperName(emotion)), HalfFace(emotion, Random::Range(0, 2) == 0)});
  Random::Shuffle(row);
  return row;
}

// The button's visibility is the state itself, so no separate flag has to be kept in step with it.
bool Game::IsWaitingForNext() const {
  return nextButton->IsActive();
}

void Game::Prepare() {
  complexity = Complexity::Low;
  levels = {kFaces};
  firstDelay = 0.5f;
  optionsToPlay = PlanFaces();
  PlayMusic("Insert-Quarter");
}

void Game::Deal() {
  currentOption = optionsToPlay[indexOpt++];
  kit::Dealer& buttons = *buttonGroups[stage];
  for (size_t i = 0; i < buttonGroups.size(); ++i)
    buttonGroups[i]->object->SetActive(static_cast<int>(i) == stage);
  for (const HalfButton& button : ButtonsFor(currentOption, kButtonsByLevel[stage])) {
    buttons.Deal(button.name, [&](Object& dealt) {
      Image& half = *dealt.Find("Half")->Get<Image>();
      half.sprite = Picture(button.picture);
      half.preserveAspect = true;
    });
  }
  // Placing a half fades its target's image and switches off its collider, so both are restored
  // before new halves can be dropped.
  for (const Ref<Object>& target : {faceTop, faceBottom}) {
    target->Get<Image>()->color = kWhite;
    target->Get<Collider2D>()->SetEnabled(true);
  }
  faceTop->Get<Image>()->sprite = Picture("emotion_empty_top");
  faceBottom->Get<Image>()->sprite = Picture("emotion_empty_bottom");
  separator->Get<Image>()->color = kSeparator;
  cloud->Get<CanvasGroup>()->alpha = 0;
  cloudText->object->SetActive(true);
  checkmark->SetActive(false);
}

Task Game::Ask() {
  ShowBoard();
  // The exchange returns the old value and sets the flag, so the introduction is skipped for as
  // long as the flag stays set.
  if (!std::exchange(introSaid, true)) {
    co_await Seconds(Instruct(kIntro) + 1);
  }
  co_await Seconds(Instruct(kInstruction));
  const std::string_view name = LowerName(currentOption);
  Say({Sound(name)});
  cloudText->text = Texts::GetTextNameCharacter(name).Capitalized();
  Ui::FadeGroup(cloud->Get<CanvasGroup>(), 1, 0.3f);
  buttonGroups[stage]->Freeze();
  Unlock();
}

void Game::ClearGame() {
  // Stopped first, or the task could still move the stage on and show the next button after the
  // board was cleared.
  completing.Stop();
  nextButton->SetActive(false);
  TurnGame::ClearGame();
  CleanFaceCreator();
}

void Game::CleanFaceCreator() {
  // The halves placed are counted by what is on the face, so that a finished face is always
  // taken down before the next one is built.
  if (currentFaceParts.size() < 2) return;
  for (const Ref<Object>& part : currentFaceParts) {
    if (part) part->Destroy();
  }
  currentFaceParts.clear();
  // A tween still running would overwrite the scale, angle and position set below.
  Tween::Cancel(face);
  face->SetLocalScale(1);
  face->SetLocalEuler(Vec3(0));
  face->SetLocalPosition(Vec3(face->LocalPosition().x, face->LocalPosition().y, 0));
}

void Game::OnDrop(kit::Piece& button, Object& target) {
  // Drops are ignored while a finished face is being celebrated, as a third half would start
  // CompleteFace again.
  if (!IsAsking() || completing.IsRunning()) return;
  if (!button.Fits(target)) {
    Record(UpperName(currentOption), false, CardOf(currentOption));
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  Record(UpperName(currentOption), true, CardOf(currentOption));
  PlaceHalf(*button.object, target);
  if (currentFaceParts.size() < 2) {
    Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()},
        1);
    return;
  }
  Lock();
  completing = Run(CompleteFace());
}

void Game::PlaceHalf(Object& button, Object& target) {
  button.Get<kit::Piece>()->Retire();
  Object& half = *button.Find("Half");
  // The half keeps its place on the screen under its new parent; with the anchors stretched over
  // the target, what remains of the distance sits in the offsets. The tween takes these to zero:
  // an offset of 10 is 5 when `t` is 0.5, and at the end the half fills the target exactly.
  half.SetParent(target, Keep::World);
  half.Rect().SetAnchors(Vec2(0), Vec2(1));
  const Vec2 fromMin = half.Rect().OffsetMin();
  const Vec2 fromMax = half.Rect().OffsetMax();
  Tween::Value(half, 0.0f, 1.0f, 0.125f, [rect = &half.Rect(), fromMin, fromMax](float t) {
    rect->SetOffsets(fromMin * (1 - t), fromMax * (1 - t));
  });
  half.SetLocalScale(1);
  currentFaceParts.push_back(half);
  // By now the half belongs to the target; still a child of the button, it would be destroyed
  // along with it.
  button.Destroy();
  target.Get<Collider2D>()->SetEnabled(false);
  Ui::Fade(target.Get<Image>(), 0, 0.3f);
}

Task Game::CompleteFace() {
  Say({kit::Effect("Touch/card_success")});
  cloudText->object->SetActive(false);
  checkmark->SetActive(true);
  Ui::Fade(separator->Get<Image>(), 0, 0.3f);
  CountWin();
  const FaceExpression built = currentOption;
  co_await Seconds(1);
  // Not awaited, so the face moves while the next sound plays.
  Run(Animate(built));
  co_await Seconds(Say({Sound(fmt::format("ws_{}", LowerName(built)))}) + 1);
  co_await Seconds(Say({Congratulations::GetAudioClipRandomCongratulation()}) + 1);
  Ui::FadeGroup(board, 1, 0);
  // Hidden before `stage` can change, because the index would then point at another group.
  buttonGroups[stage]->object->SetActive(false);
  if (++currentLevelRepeats == kFacesByStage) {
    currentLevelRepeats = 0;
    // The last stage repeats: with three stages the index goes 0, 1, 2 and then stays at 2.
    stage = std::min(stage + 1, static_cast<int>(kButtonsByLevel.size()) - 1);
  }
  co_await Seconds(1);
  Ui::FadeGroup(cloud->Get<CanvasGroup>(), 0, 0.3f);
  nextButton->SetActive(true);
  Unlock();
}

Task Game::Animate(FaceExpression emotion) {
  const Liveliness& row = kLiveliness[static_cast<int>(emotion)];
  const Ref<Object> moved = face;
  switch (row.motion) {
    case Motion::Grow:
      co_await Tween::Scale(moved, Vec3(row.amount, row.amount, 1), row.seconds)
          .Easing(Ease::OutQuad)
          .PingPong(row.times);
      break;
    case Motion::Tilt:
      co_await Tween::RotateLocal(moved, Vec3(0, 0, row.amount), row.seconds)
          .Easing(Ease::InOutSine)
          .PingPong(row.times);
      break;
    case Motion::Tremble:
      co_await Tween::MoveLocalAxis(moved, 0, moved->LocalPosition().x + theme::Units(row.amount),
                                    row.seconds)
          .PingPong(row.times);
      break;
    case Motion::Sink:
      // The tween is given a position to reach, so the amount is added to where the face stands
      // now; a negative one, as for sad, moves it down.
      co_await Tween::MoveLocalAxis(moved, 1, moved->LocalPosition().y + theme::Units(row.amount),
                                    row.seconds)
          .Easing(Ease::InOutSine)
          .PingPong(row.times);
      break;
  }
}

void Game::OnNext() {
  if (!IsWaitingForNext()) return;
  // Hiding the button also makes a second click fail the check above.
  nextButton->SetActive(false);
  Lock();
  StartGame(0);
}

void Register() {
  Activities::Register(
      {.slug = "INTRA_VIS_1_Creation_Emotions", .build = BuildScene, .cards = kCards});
}

// An object at namespace scope, so it is built during program start-up and hands over Register
// without a call from any function here.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::emotion_face
