/*
 * Surrounds the child's view with things and asks for one that matches a shape, colour, use or
 * size, chosen by keeping the aim on it. Each turn runs from Deal, which places right and wrong
 * things on a sphere about the eye, through Ask, which speaks the question and unlocks, to Update,
 * which times the gaze and starts FinishGame or ErrorCR. LateUpdate then scales the things to the
 * free part of the board and keeps the mark over the chosen one. A thing's scale is the product of
 * its growth, from its own Update, and its fit, from the board, and the fit also decides whether
 * it can be chosen.
 */
#include "games/comparing/compare_form/compare_form.h"

#include "challenges/kit/game.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/queries.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::MAT_VIS_Quantify_Compare_Form_1 {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Form_1;

constexpr CardSet kCards{
    "CAC_EQCF",
    {{"UAC_EQCF_FOR", 9}, {"UAC_EQCF_COL", 9}, {"UAC_EQCF_USO", 3}, {"UAC_EQCF_TAM", 7}}};
constexpr UniqueCard kShapeAC = kCards["UAC_EQCF_FOR"];
constexpr UniqueCard kColorAC = kCards["UAC_EQCF_COL"];
constexpr UniqueCard kUseAC = kCards["UAC_EQCF_USO"];
constexpr UniqueCard kSizeAC = kCards["UAC_EQCF_TAM"];
constexpr char kIntro[] = "MAT_VIS_Quantify_Compare_Form_1_Intro";
constexpr float kObjectSize = 0.55f;
/// How far within the board a thing keeps, in design units.
constexpr float kRoom = 3;
/// A thing that shows at this share of its size, or more, needs no arrow to be found.
constexpr float kShownWhole = 0.75f;

const std::vector<Obj>& Catalogue() {
  static const std::vector<Obj> objects{
      {"apple", "circle", "red", "food", "small", Color::Hex(0xE53935)},
      {"tomato", "circle", "red", "food", "small", Color::Hex(0xE53935)},
      {"orange", "circle", "orange", "food", "small", Color::Hex(0xFB8C00)},
      {"ball", "circle", "white", "toy", "small", kWhite},
      {"watermelon", "triangle", "red", "food", "big", Color::Hex(0xE53935)},
      {"pizza", "triangle", "yellow", "food", "small", Color::Hex(0xFDD835)},
      {"cheese", "triangle", "yellow", "food", "small", Color::Hex(0xFDD835)},
      {"dice", "square", "white", "toy", "small", kWhite},
      {"gift", "square", "red", "toy", "small", Color::Hex(0xE53935)},
      {"pencil", "rectangle", "yellow", "school", "small", Color::Hex(0xFDD835)},
      {"book", "rectangle", "blue", "school", "small", Color::Hex(0x1E88E5)},
      {"bus", "rectangle", "yellow", "travel", "big", Color::Hex(0xFDD835)},
      {"car", "rectangle", "red", "travel", "big", Color::Hex(0xE53935)},
  };
  return objects;
}

// The questions of each level, then how many right answers finish it. Each level has four
// questions and needs three, so one of the four goes unasked in a run through the level.
const std::vector<LevelS>& LevelTable() {
  static const std::vector<LevelS> levels{
      {{{"apple", true}, {"pizza", true}, {"dice", true}, {"bus", true}}, 3},
      {{{"orange", true, true},
        {"cheese", false, false, true},
        {"car", true, true},
        {"ball", false, false, true}},
       3},
      {{{"watermelon", true, false, false, true},
        {"bus", false, false, true, true},
        {"gift", true, true, true},
        {"dice", false, true, true}},
       3},
  };
  return levels;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  Object& eye = *board.camera.object;
  // The eye must stay at the origin: the focus and arrow code take a thing's position as its
  // direction from the eye, without subtracting the camera's place.
  eye.SetPosition(Vec3(0));
  eye.Get<Camera>()->background = {};
  eye.Add<OrientationMan>();
  game.cam = eye.Get<Camera>();
  game.world = Object::Create("Sphere");
  // The panel of what to match, one cell for each attribute asked.
  RowLayout& panel = theme::AddRow(board.area, "Attributes", {.y = 0.93f, .w = -20, .h = 46}, 6);
  game.area = board.area;
  game.panel = panel.object;
  // Deal fills these cells by index, so this order must agree with its `asked` and `pictures`
  // arrays.
  for (const char* name : {"Shape", "Color", "Use", "Size"}) {
    Image& cell = theme::AddPanel(*panel.object, name, {.w = 44, .h = 44}, {.radius = 10});
    game.holders.emplace_back(cell.object);
    game.images.emplace_back(theme::AddPicture(*cell.object, "Image", {}, {.w = -8, .h = -8}));
  }
  game.aim = theme::AddPicture(board.area, "Aim", {}, {.y = 0.5f, .w = 76, .h = 76});
  game.markCheck = theme::AddPicture(board.area, "CheckMark", {}, {.w = 40, .h = 40}).object;
  game.markWrong = theme::AddPicture(board.area, "WrongMark", {}, {.w = 40, .h = 40}).object;
  game.markCheck->SetActive(false);
  game.markWrong->SetActive(false);
  game.indicator = AddSpaceGuide(board.area);
}

}  // namespace

std::span<const Obj> Objects() {
  return Catalogue();
}

std::span<const LevelS> Levels() {
  return LevelTable();
}

// The id must be one of the catalogue's, since the result of the search is dereferenced without a
// test for the end.
const Obj& ObjOf(const std::string& objectId) {
  return *std::ranges::find(Catalogue(), objectId, &Obj::objectId);
}

// Things that can stand as wrong answers: those that differ from the target in at least one
// attribute asked. A thing that agrees in everything asked is left out, as it would be a second
// right answer. When only the shape of the apple is asked, the tomato, orange and ball are left
// out and nine remain; with colour asked too, the orange and ball come back and only the tomato
// stays out.
std::vector<const Obj*> Candidates(const GameInstance& question) {
  const Obj& target = ObjOf(question.objectId);
  std::vector<const Obj*> candidates;
  for (const Obj& obj : Catalogue()) {
    if (obj.objectId == target.objectId) continue;
    if ((question.useShape && obj.shapeId != target.shapeId) ||
        (question.useColor && obj.colorId != target.colorId) ||
        (question.useSize && obj.sizeId != target.sizeId) ||
        (question.useUse && obj.useId != target.useId)) {
      candidates.push_back(&obj);
    }
  }
  return candidates;
}

// Builds the clip's name with the attributes in the order colour, shape, use, size, which is not
// the panel's order. An apple asked by colour and shape ends in "_find_red_circle".
std::string InstructionId(const GameInstance& question) {
  const Obj& obj = ObjOf(question.objectId);
  std::string id = "MAT_VIS_Quantify_Compare_Form_1_find";
  if (question.useColor) id += "_" + obj.colorId;
  if (question.useShape) id += "_" + obj.shapeId;
  if (question.useUse) id += "_" + obj.useId;
  if (question.useSize) id += "_" + obj.sizeId;
  return id;
}

// The smallest grid side n for which six faces of n by n cells hold `count` things, and at least
// 1.
int CubeSide(int count) {
  int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(count / 6))));
  // The division above drops the remainder, so the root can come out one short. For 7 things, 7 /
  // 6 is 1 and n is 1, but six cells are too few, and n becomes 2.
  if (6 * n * n < count) ++n;
  return n;
}

// Starts the shrinking that ends in Update destroying the object, so the thing outlives its
// removal from the game's list by about half a second.
void ObjComponent::Kill() {
  apT = 0;
  state = -1;
}

// State 1 grows, -1 shrinks and 0 rests. The timer runs at double speed, so either change takes
// half a second.
void ObjComponent::Update() {
  if (state == 0) return;
  apT += 2 * Time::Delta();
  grown = state == 1 ? std::min(apT, 1.0f) : std::max(0.0f, 1 - apT);
  // The board's pass also sets this scale for listed things, but one that ClearGame has dropped is
  // scaled only here, with the last fit it had.
  object->SetLocalScale(Vec3(grown * fit));
  if (apT < 1) return;
  if (state == -1) {
    object->Destroy();
    return;
  }
  state = 0;
}

void Game::Prepare() {
  Environment& environment = Environment::Current();
  environment.sky = {Color::Hex(0x5AB4F5), Color::Hex(0xE6F6FF), Color::Hex(0xCDEBC0)};
  std::vector<int> wins;
  for (const LevelS& level : Levels()) {
    wins.push_back(level.numOptions);
    // Each level keeps its own shuffled copy, so the order of questions varies while the levels
    // stay in sequence.
    levelQuestions.push_back(level.instances);
    Random::Shuffle(levelQuestions.back());
  }
  levels = brinko::Levels(wins);
  aim->sprite = Picture("form_aim");
  markCheck->Get<Image>()->sprite = Picture("form_check");
  markWrong->Get<Image>()->sprite = Picture("form_wrong");
}

void Game::AddObject(const Obj& obj, bool isRight) {
  Object& holder = world->AddChild(obj.objectId);
  ObjComponent& placed = holder.Add<ObjComponent>();
  placed.right = isRight;
  placed.objectId = obj.objectId;
  WordObjects::CreateExperience(obj.objectId,
                                {.vfs = &vfs, .container = holder, .fitSphereRadio = kObjectSize});
  // Set to nothing after the model is made, so that the thing grows in from its own Update.
  holder.SetLocalScale(Vec3(0));
  addedObjects.emplace_back(placed);
}

namespace {

/// What a placed thing draws at its full size, as it stands, about its place.
void MeasureReach(ObjComponent& placed) {
  Object& holder = *placed.object;
  const Vec3 scale = holder.LocalScale();
  holder.SetLocalScale(Vec3(1));
  if (const std::optional<Bounds> drawn = theme::DrawnBounds(holder)) {
    placed.reach = {drawn->min - holder.Position(), drawn->max - holder.Position()};
  }
  holder.SetLocalScale(scale);
}

}  // namespace

// Spreads the things over the six faces of a cube and pushes each cell out onto a sphere, which
// covers all directions fairly evenly. There may be more cells than things; the spare ones hold
// -1, and the shuffle scatters them among the rest.
void Game::ArrangeObjects() {
  const int count = Count(addedObjects);
  const int n = CubeSide(count);
  std::vector<int> slots(6 * n * n, -1);
  for (int i = 0; i < count; ++i)
    slots[i] = i;
  MathUtils::Shuffle(slots);
  for (int c = 0; c < 6; ++c) {
    Vec3 normal(0);
    // Faces 0 to 2 look along positive x, y and z, and 3 to 5 along the negative ones; u and w are
    // the two other axes. Face 4 has its normal at -y.
    normal[c % 3] = c < 3 ? 1 : -1;
    Vec3 u(0);
    Vec3 w(0);
    u[(c + 1) % 3] = 1;
    w[(c + 2) % 3] = 1;
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) {
        const int slot = slots[c * n * n + j * n + k];
        if (slot < 0) continue;
        // Cells keep off the edges of the face, so neighbouring faces do not put things in the
        // same place. With n = 2 the two values are -1/3 and 1/3; with n = 1 the only one is 0,
        // the middle.
        const float s = (j + 1.0f) / (n + 1) * 2 - 1;
        const float t = (k + 1.0f) / (n + 1) * 2 - 1;
        const Vec3 pull = Random::InsideUnitSphere() * kRandomPull;
        Object& holder = *addedObjects[slot]->object;
        holder.SetPosition(Normalized(normal + s * u + t * w) * kDistance + pull);
        holder.LookAt(Vec3(0));
        MeasureReach(*addedObjects[slot]);
      }
    }
  }
}

void Game::Deal() {
  // The index moves on only after a right answer, so it steps through the level's shuffled
  // questions; the remainder keeps it within the list.
  current = levelQuestions[currentLevel][optionIndex % Count(levelQuestions[currentLevel])];
  const Obj& target = ObjOf(current.objectId);
  const bool asked[] = {current.useShape, current.useColor, current.useUse, current.useSize};
  const std::string pictures[] = {"form_" + target.shapeId, "form_water_drop",
                                  "form_" + target.useId, "form_" + target.sizeId};
  for (int i = 0; i < 4; ++i) {
    holders[i]->SetActive(asked[i]);
    images[i]->sprite = asked[i] ? Picture(pictures[i]) : Asset<Sprite>{};
    // Only the colour cell is tinted, with the target's own colour; white leaves the other
    // pictures as drawn.
    images[i]->color = i == 1 ? target.color : kWhite;
  }
  for (int i = 0; i < kRedundancy; ++i)
    AddObject(target, true);
  const std::vector<const Obj*> candidates = Candidates(current);
  // Goes round the candidates again when there are fewer of them than fillers, and adds none when
  // there are none.
  for (int i = 0; i < kFillerCount && !candidates.empty(); ++i) {
    AddObject(*candidates[i % Count(candidates)], false);
  }
  ArrangeObjects();
}

Task Game::Ask() {
  ShowBoard();
  // The introduction plays once for each time the flag is raised, as the exchange lowers it at
  // once.
  if (std::exchange(levelIntro, false)) co_await Seconds(Instruct(kIntro, true) + 0.5f);
  co_await Seconds(Instruct(InstructionId(current)));
  // Forgets the last focus, so that whatever lies under the aim when the board unlocks counts as
  // newly found and gets its full thinking time.
  focused = nullptr;
  aim->color = kWhite;
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  for (const Ref<ObjComponent>& placed : addedObjects) {
    if (placed) placed->Kill();
  }
  addedObjects.clear();
  // The mark lets go of its target before the thing is destroyed at the end of its shrinking.
  markTarget = nullptr;
  markCheck->SetActive(false);
  markWrong->SetActive(false);
}

// Returns the thing nearest the middle of the view within an angle that scales with the field of
// view, or null. A larger dot product means a smaller angle, so the best is the one with the
// largest.
Ref<ObjComponent> Game::FindBubbleInFocus() const {
  const Vec3 forward = cam->object->Forward();
  const float limit = kCircleAngle * cam->fieldOfView;
  Ref<ObjComponent> best;
  float bestDot = 0;
  for (const Ref<ObjComponent>& placed : addedObjects) {
    // A thing shrunk away at an edge of the board is not there to choose.
    if (!placed || placed->state == -1 || placed->fit < kShownWhole) continue;
    const float d = glm::dot(forward, Normalized(placed->object->Position()));
    // Things behind the eye are dropped first. The cap at 1 matters because rounding can carry the
    // product of two unit vectors just past it, where acos gives no number.
    if (d <= 0 || glm::degrees(std::acos(std::min(d, 1.0f))) >= limit || d <= bestDot) continue;
    best = placed;
    bestDot = d;
  }
  return best;
}

void Game::Update() {
  if (busy || !IsAsking()) return;
  const Ref<ObjComponent> inFocus = FindBubbleInFocus();
  // Any change of focus restarts the thinking time, so a choice needs an unbroken gaze on one
  // thing.
  if (inFocus != focused) {
    focused = inFocus;
    thinkingTime = kThinkTime;
    aim->color = focused ? theme::kYellow : kWhite;
    if (focused) Say({Clips::GetExperienceNameAudio(focused->objectId, Need::Optional)});
  }
  // The arrow shows the way to the nearest right thing in the first level, while that does not
  // show: off the view, or shrunk away at an edge of the board.
  Ref<ObjComponent> nearest;
  if (currentLevel == 0) {
    // Below the smallest possible product, -1, so even a thing straight behind the eye can be the
    // nearest.
    float best = -2;
    for (const Ref<ObjComponent>& placed : addedObjects) {
      if (!placed || !placed->right) continue;
      const float d = glm::dot(cam->object->Forward(), Normalized(placed->object->Position()));
      if (d > best) {
        best = d;
        nearest = placed;
      }
    }
  }
  if (!nearest || nearest->fit >= kShownWhole) {
    indicator->Hide();
  } else {
    indicator->Aim(*cam, nearest->object->Position());
  }
  // After a wrong answer the time stays spent while the focus is unchanged, so the same thing is
  // not judged again until the aim leaves it and comes back.
  if (!focused || thinkingTime <= 0) return;
  thinkingTime -= Time::Delta();
  if (thinkingTime > 0) return;
  // Set before the answer runs, so that LateUpdate can place the mark over the thing.
  markTarget = focused->object;
  Run(focused->right ? FinishGame() : ErrorCR());
}

void Game::KeepThingsWithinTheBoard() {
  // A thing near an edge of the board shrinks as it goes, so that none shows cut by the screen's
  // sides or passes under the panel, the banner or the level bar.
  Rect frame = Ui::ScreenRect(*area);
  frame.size.y = Ui::ScreenRect(*panel).min.y - frame.min.y;
  // A little room for what its idle moves, which the animator poses after this.
  const float room = kRoom * Screen::PixelsPerUnit();
  frame = {frame.min + room, frame.size - 2 * room};
  for (const Ref<ObjComponent>& placed : addedObjects) {
    if (!placed) continue;
    const Vec3 at = placed->object->Position();
    // Tests the eight corners of the thing's measured box at a given scale; each bit of the number
    // picks the low or high side of one axis, so 5 takes the high x, low y and high z. A corner
    // behind the camera counts as not fitting, whatever its screen position.
    const auto fits = [&](float scale) {
      for (int corner = 0; corner < 8; ++corner) {
        const Bounds& reach = placed->reach;
        const Vec3 offset(corner & 1 ? reach.max.x : reach.min.x,
                          corner & 2 ? reach.max.y : reach.min.y,
                          corner & 4 ? reach.max.z : reach.min.z);
        const Vec3 point = cam->WorldToScreen(at + offset * scale);
        if (point.z <= 0 || !frame.Contains(Vec2(point))) return false;
      }
      return true;
    };
    float fit = 1;
    if (!fits(1)) {
      // The largest share that fits, to a thousandth.
      float low = 0;
      float high = 1;
      for (int step = 0; step < 10; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
      }
      // When even the thing's centre lies outside, low is still 0 and the thing vanishes; the same
      // goes for a share of 1/1024, the smallest the search can reach.
      fit = fits(low) && low > 0.001f ? low : 0;
    }
    placed->fit = fit;
    placed->object->SetLocalScale(Vec3(placed->grown * fit));
  }
}

void Game::LateUpdate() {
  KeepThingsWithinTheBoard();
  if (!markTarget) return;
  const Vec3 viewport = cam->WorldToViewport(markTarget->Position());
  const Vec2 pixel = cam->ViewportToScreen(viewport);
  for (const Ref<Object>& mark : {markCheck, markWrong}) {
    // Where the pixel gives no point, the mark keeps its last place.
    if (const std::optional<Vec3> at = Ui::ScreenToWorld(*mark, pixel)) mark->SetPosition(*at);
  }
}

// Makes one record for each attribute asked, so a question on colour and shape counts towards two
// cards.
void Game::RecordAnswer(bool correct) {
  const std::string& id = current.objectId;
  if (current.useColor) Record(id, correct, kColorAC);
  if (current.useShape) Record(id, correct, kShapeAC);
  if (current.useSize) Record(id, correct, kSizeAC);
  if (current.useUse) Record(id, correct, kUseAC);
}

Task Game::FinishGame() {
  // Stops Update from judging another thing during the wait.
  busy = true;
  aim->color = theme::kGreen;
  RecordAnswer(true);
  markCheck->SetActive(true);
  Lock();
  ++optionIndex;
  // The last win of a level starts the next one's questions from the first and has its
  // introduction played.
  if (optionIndex >= levels[currentLevel].timesToWin) {
    optionIndex = 0;
    levelIntro = true;
  }
  const float said = PlayRight();
  co_await Seconds(1);
  busy = false;
  Win(said);
}

// Leaves the question and the things as they are, so the child can go on looking; only the mark
// and the aim's colour are reset after a second.
Task Game::ErrorCR() {
  busy = true;
  aim->color = theme::kRed;
  PlayWrong();
  markWrong->SetActive(true);
  RecordAnswer(false);
  co_await Seconds(1);
  markWrong->SetActive(false);
  markTarget = nullptr;
  aim->color = kWhite;
  busy = false;
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Quantify_Compare_Form_1", .build = BuildScene, .cards = kCards});
}

// Constructed during static initialisation, which is how Register gets handed over without being
// called by name elsewhere here.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::MAT_VIS_Quantify_Compare_Form_1
