#include "challenges/kit/claw_machine/claw_machine.h"

#include <algorithm>

#include "challenges/kit/claw_machine/claw_prize.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/content_lookup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/text/text_3d.h"
#include "theme/palette.h"
#include "theme/view_3d.h"

namespace brinko::kit {
namespace {

constexpr std::string_view kModels = "Prefabs/ClawMachine/";
constexpr std::string_view kSounds = "Sounds/ClawMachine/";
constexpr float kRailEnd = 1;
/// The figures are wider than the offsets between them: these spread them over the pit.
constexpr float kSpawnSpread = 2.6f;
/// A figure's width and a little room beside it.
constexpr float kFigurePitch = 0.56f;
/// Of the pit's inside, whose floor is at height 0: the claw reaches a figure against its wall.
constexpr float kPitHalfWidth = 1.25f;
constexpr float kPitHalfDepth = 0.55f;
constexpr float kPitTop = 2.72f;
/// An unseen lid under the claw at rest keeps a hopping figure from landing on it.
constexpr float kLid = 1.6f;
/// The boxes stand on a step in front of the pit, their bases at this height.
constexpr float kBoxBase = -0.8f;
constexpr float kBoxZ = -0.95f;
constexpr float kBoxPitch = 1.15f;
constexpr float kFingerOpen = 28;
/// How much wider than its figure a plate may grow for a long word, before the word shrinks.
constexpr float kWidestPlate = 1.4f;
constexpr float kPlateHalfWidth = 0.27f;
/// A word on a model's own plate keeps this far from its edges, and its letters take this share of
/// the height left.
constexpr float kPlateInset = 0.015f;
constexpr float kFaceShare = 0.83f;

Asset<ObjectTemplate> Model(std::string_view name) {
  return LoadBuiltIn<ObjectTemplate>(fmt::format("{}{}", kModels, name));
}

/// A model of the machine, turned to face the camera.
Object& AddModel(Object& parent, std::string_view name, Asset<ObjectTemplate> model = {}) {
  Object& holder = parent.AddChild(fmt::format("{}Model", name));
  holder.SetLocalEuler({0, 180, 0});
  if (!model) model = Model(name);
  if (model) model->Instantiate(holder);
  return holder;
}

/// An unseen wall that keeps the figures in.
void AddWall(Object& parent, std::string name, Vec3 center, Vec3 size) {
  Object& wall = parent.AddChild(std::move(name));
  wall.SetLocalPosition(center);
  wall.Add<BoxCollider>(size);
}

void Paint(Object& model, std::string_view node, Color color, Asset<Texture> texture = {}) {
  for (Object* part : model.Subtree()) {
    if (part->name != node) continue;
    for (const Ref<Renderer>& renderer : part->GetAllInChildren<Renderer>(Search::All)) {
      for (int i = 0; i < renderer->MaterialCount(); ++i) {
        const Asset<Material> material = renderer->GetMaterial(i);
        material->color = color;
        if (texture) material->texture = texture;
      }
    }
  }
}

Text3D& AddFace(Object& parent, std::string name, Vec3 at, Vec2 box, float size) {
  Object& face = parent.AddChild(std::move(name));
  face.SetLocalPosition(at);
  Text3D& text = face.Add<Text3D>(Text(), size, theme::kInk);
  text.font = Typeface::PrintBold;
  text.box = box;
  text.bestFit = true;
  // A long word shrinks to stay on its plate.
  text.minSize = size * 0.4f;
  text.wrap = false;
  return text;
}

/// A long word widens its plate, and the figure's room with it, so that it shrinks only past that.
void FitPlate(Object& figure, Text3D& face, CapsuleCollider& shape) {
  const float wide = std::clamp(face.Layout().PreferredWidth() / face.box.x, 1.0f, kWidestPlate);
  if (wide == 1) return;
  face.box.x *= wide;
  if (const Ref<Object> plate = figure.FindDeep("plate")) {
    plate->SetLocalScale(plate->LocalScale() * Vec3(wide, 1, 1));
  }
  shape.radius = std::max(shape.radius, kPlateHalfWidth * wide);
  shape.height = std::max(shape.height, 2 * shape.radius);
}

/// A game's model that brings a part named "plate" has its word written on that plate, facing the
/// camera, within its edges: the model sizes its plate to the figure, so that two figures side by
/// side never have their words over each other.
void OnPlate(Object& figure, Text3D& face) {
  const Ref<Object> plate = figure.FindDeep("plate");
  if (!plate) return;
  const Bounds bounds =
      MathUtils::ComputeBounds(*plate).Transformed(glm::inverse(figure.WorldMatrix()));
  const Vec3 size = bounds.Size();
  if (size.x <= 0 || size.y <= 0) return;
  face.object->SetLocalPosition({bounds.Center().x, bounds.Center().y, bounds.min.z - 0.01f});
  // In the text's own unit, a tenth of the figure's, a little in from the plate's rounded edges.
  face.box = Vec2(size.x - 2 * kPlateInset, size.y - 2 * kPlateInset) * 10.0f;
  face.fontSize = face.box.y * kFaceShare;
  face.minSize = face.fontSize * 0.4f;
}

}  // namespace

ClawMachine& AddClawMachine(Object& parent, const std::string& name, const theme::Place& place) {
  theme::View3D& view = theme::AddView3D(parent, name, place);
  Object& root = view.Stage().AddChild("ClawMachine");
  ClawMachine& machine = root.Add<ClawMachine>();
  AddModel(root, "cabinet");
  AddWall(root, "Floor", {0, -0.25f, 0}, {3, 0.5f, 1.4f});
  AddWall(root, "WallLeft", {-kPitHalfWidth - 0.25f, 1.3f, 0}, {0.5f, 3, 1.4f});
  AddWall(root, "WallRight", {kPitHalfWidth + 0.25f, 1.3f, 0}, {0.5f, 3, 1.4f});
  AddWall(root, "WallBack", {0, 1.3f, kPitHalfDepth + 0.25f}, {3, 3, 0.5f});
  AddWall(root, "WallFront", {0, 1.3f, -kPitHalfDepth - 0.25f}, {3, 3, 0.5f});
  AddWall(root, "Ceiling", {0, kLid + 0.25f, 0}, {3, 0.5f, 1.4f});
  // The pit's walls are no target for the plumb line.
  for (const char* wall : {"WallLeft", "WallRight", "WallBack", "WallFront", "Ceiling"}) {
    root.Find(wall)->layer = kIgnoreRaycastLayer;
  }

  Object& claw = root.AddChild("Claw");
  claw.SetLocalPosition({0, machine.restHeight, 0});
  AddModel(claw, "claw");
  machine.claw = claw;
  machine.grip = claw.AddChild("Grip");
  machine.grip->SetLocalPosition({0, -0.42f, 0});
  BoxCollider& clawBox = claw.Add<BoxCollider>(Vec3(0.3f, 0.3f, 0.3f));
  clawBox.center = {0, -0.1f, 0};
  clawBox.SetEnabled(false);
  machine.clawCollider = clawBox;
  LineRenderer& cable = claw.AddChild("Cable").Add<LineRenderer>();
  cable.useWorldSpace = false;
  cable.points = {Vec3(0, 0.2f, 0), Vec3(0, kPitTop - machine.restHeight - 0.1f, 0)};
  cable.SetWidth(0.025f);
  cable.SetColor(Color::Hex(0x596277));
  LineRenderer& plumb = root.AddChild("PlumbLine").Add<LineRenderer>();
  plumb.SetWidth(0.02f);
  plumb.SetColor(theme::kYellow);
  plumb.object->SetActive(false);
  machine.plumbLine = plumb;

  machine.boxes = root.AddChild("Boxes");
  machine.prizes = root.AddChild("Prizes");
  machine.spawn = root.AddChild("Spawn");
  machine.spawn->SetLocalPosition({-1, 1.3f, 0});
  machine.motor = root.Add<AudioSource>();
  machine.motor->playOnWake = false;
  machine.voices = root.Add<AudioSource>();
  machine.voices->playOnWake = false;

  // The bounds are the world's: the stage stands wherever its view was given room.
  const Vec3 at = view.Stage().Position();
  view.FrameBounds({Vec3(-1.65f, -0.95f, -1.45f) + at, Vec3(1.65f, 3.2f, 0.7f) + at}, 0.98f);
  return machine;
}

void ClawMachine::Start() {
  status = ClawStatus::Loading;
  initialPosition = {claw->LocalPosition().x, restHeight, claw->LocalPosition().z};
  claw->SetLocalPosition(initialPosition);
  Run(Steer());
}

void ClawMachine::OnDestroy() {
  StopMotor();
}

float ClawMachine::ClawX() const {
  return claw->LocalPosition().x;
}

Ref<ClawPrize> ClawMachine::Aimed() const {
  return picked ? picked->Get<ClawPrize>() : nullptr;
}

int ClawMachine::FloorPlaces() {
  return static_cast<int>(2 * kPitHalfWidth / kFigurePitch);
}

std::vector<Ref<ClawPrize>> ClawMachine::Prizes() const {
  std::vector<Ref<ClawPrize>> found;
  for (Object* figure : prizes->ChildSpan()) {
    if (figure->IsActive() && !figure->IsDoomed()) found.emplace_back(figure->Get<ClawPrize>());
  }
  if (carried && carried->object->IsActive()) found.push_back(carried);
  return found;
}

Ref<Object> ClawMachine::BoxOf(const std::string& group) const {
  for (Object* box : boxes->ChildSpan()) {
    if (!box->IsDoomed() && AsciiLower(box->name) == AsciiLower(group)) return *box;
  }
  return nullptr;
}

void ClawMachine::NewGame(std::vector<ClawPrizeRow> rows) {
  status = ClawStatus::Loading;
  plumbLine->object->SetActive(false);
  spawning.Stop();
  boxes->DestroyChildren();
  std::vector<std::string> groups;
  for (const ClawPrizeRow& row : rows) {
    if (!row.group.empty() && std::ranges::find(groups, row.group) == groups.end()) {
      groups.push_back(row.group);
    }
  }
  // Side by side, centred in front of the pit.
  for (int i = 0; i < Count(groups); ++i) {
    const std::string& group = groups[i];
    Object& box = boxes->AddChild(group);
    box.SetLocalPosition({(i - (Count(groups) - 1) / 2.0f) * kBoxPitch, kBoxBase, kBoxZ});
    // One handle to the crate, decoded once, for a machine stocked ahead as for one that is not.
    if (!boxModel) boxModel = Model("box");
    Object& model = AddModel(box, "box", boxModel);
    const bool painted = std::ranges::find(paintedGroups, group) != paintedGroups.end();
    Paint(model, "box", painted ? paintedColor : boxColor);
    AddFace(box, "Label", {0, 0.24f, -0.4f}, {5.4f, 2.2f}, 2).text = Text(group);
    AddWall(box, "Bottom", {0, 0.04f, 0}, {0.9f, 0.08f, 0.7f});
  }
  for (Object* figure : prizes->ChildSpan()) {
    if (figure->IsActive()) figure->Destroy();
  }
  dropping.Stop();
  spawning = Run(Spawn(std::move(rows), true));
}

void ClawMachine::Stock(const std::vector<ClawPrizeRow>& rows) {
  Object& stock = object->AddChild("Stock");
  if (!boxModel) boxModel = Model("box");
  AddModel(stock, "box", boxModel);
  for (const ClawPrizeRow& row : rows) {
    if (row.model) {
      row.model->Instantiate(stock);
    } else {
      if (!figureModel) figureModel = Model("figure");
      Paint(AddModel(stock, "figure", figureModel), "skin", kWhite, row.skin);
    }
  }
  stock.SetActive(false);
}

void ClawMachine::Drop(std::vector<ClawPrizeRow> rows) {
  dropping.Stop();
  dropping = Run(Spawn(std::move(rows), false));
}

float ClawMachine::DropX(size_t index) const {
  const float point = dropPoints[index % dropPoints.size()] * (kPitHalfWidth - 0.3f);
  // A figure that lands square on another stays balanced on it: each later one at a point falls
  // a figure's width nearer the middle, beside those before it.
  const float beside = static_cast<float>(index / dropPoints.size()) * kFigurePitch;
  return point > 0 ? std::max(point - beside, 0.0f) : std::min(point + beside, 0.0f);
}

Task ClawMachine::Spawn(std::vector<ClawPrizeRow> rows, bool freeTheClaw) {
  for (size_t i = 0; i < rows.size(); ++i) {
    ClawPrizeRow& row = rows[i];
    Object& figure = prizes->AddChild(row.id);
    figure.tag = "HIT";
    const Vec3 from = spawn->LocalPosition();
    figure.SetLocalPosition(row.at ? Vec3(*row.at * (kPitHalfWidth - 0.3f), from.y, from.z)
                            : dropPoints.empty() ? from + Vec3(offset * kSpawnSpread, 0, 0)
                                                 : Vec3(DropX(i), from.y, from.z));
    if (row.model) {
      Object& model = figure.AddChild("figureModel");
      model.SetLocalEuler({0, 180, 0});
      model.SetLocalPosition({0, -0.22f, 0});
      row.model->Instantiate(model);
      if (row.color) Paint(model, "skin", *row.color);
    } else {
      // One handle to the figure too, decoded once for all the rounds.
      if (!figureModel) figureModel = Model("figure");
      Object& model = AddModel(figure, "figure", figureModel);
      model.SetLocalPosition({0, -0.22f, 0});
      Paint(model, "skin", row.color.value_or(kWhite), row.skin);
    }
    // Round on top, so that a figure that lands on another slides off it.
    CapsuleCollider& shape = figure.Add<CapsuleCollider>();
    shape.radius = 0.26f;
    shape.height = 0.52f;
    shape.friction = 0.2f;
    Rigidbody& body = figure.Add<Rigidbody>();
    body.freezeRotation = glm::bvec3(true);
    body.freezePosition.z = true;
    ClawPrize& prize = figure.Add<ClawPrize>();
    prize.id = row.id;
    prize.group = row.group;
    prize.machine = this;
    prize.body = body;
    prize.container = prizes;
    if (!row.model || !row.word.IsEmpty()) {
      Text3D& face = AddFace(figure, "Word", {0, -0.09f, -0.2f}, {5.4f, 1.8f}, 1.5f);
      face.text = row.word;
      if (row.model) {
        OnPlate(figure, face);
      } else {
        FitPlate(figure, face, shape);
      }
      prize.faces = {face};
    }
    Play(voices, "char_happy", Random::Range(1.0f, 1.5f));
    co_await Seconds(dropGap);
    offset = offset < 0.6f ? offset + 0.25f : 0;
  }
  if (freeTheClaw) Init();
}

void ClawMachine::Move(int to) {
  if (to == 0) StopMotor();
  if (status == ClawStatus::Moving) direction = to;
}

Task ClawMachine::Steer() {
  for (;;) {
    co_await PhysicsStep();
    if (status != ClawStatus::Moving) {
      plumbLine->object->SetActive(false);
      continue;
    }
    if (direction != 0) {
      const float step = direction * Time::kPhysicsStep;
      claw->SetLocalPosition(claw->LocalPosition() + Vec3(step, 0, 0));
      if (!motor->IsPlaying()) Play(motor, "robot_attack");
      if (claw->LocalPosition().x > kRailEnd || claw->LocalPosition().x < -kRailEnd) {
        claw->SetLocalPosition(claw->LocalPosition() - Vec3(step, 0, 0));
        direction = 0;
        StopMotor();
      }
    }
    Aim();
  }
}

void ClawMachine::Aim() {
  plumbLine->object->SetActive(true);
  const Vec3 from = claw->Position();
  plumbLine->SetPosition(0, from);
  picked = nullptr;
  if (const std::optional<RayHit> hit = Physics::Raycast({from, -kUp})) {
    if (hit->object->tag == "HIT") {
      picked = hit->object;
      if (const Ref<ClawPrize> prize = picked->Get<ClawPrize>()) prize->Highlight();
    }
    plumbLine->SetPosition(1, from - kUp * hit->distance);
  } else {
    plumbLine->SetPosition(1, from - kUp * 10.0f);
  }
}

void ClawMachine::Init() {
  carried = nullptr;
  SetOpened(false);
  clawCollider->SetEnabled(true);
  status = ClawStatus::Moving;
}

void ClawMachine::SetOpened(bool opened) {
  for (Object* part : claw->Subtree()) {
    if (part->name == "hinge") Tween::RotateLocal(*part, {0, 0, opened ? kFingerOpen : 0}, 0.25f);
  }
}

void ClawMachine::Launch(const Ref<ClawPrize>& chosen) {
  if (status == ClawStatus::Moving && chosen && chosen->machine.Get() == this &&
      chosen->object->IsActive() && !chosen->body->isKinematic) {
    picked = chosen->object;
  }
  Launch();
}

void ClawMachine::Launch() {
  if (status != ClawStatus::Moving || !picked) return;
  StopMotor();
  Play(motor, "robot_arm");
  carried = nullptr;
  SetOpened(true);
  status = ClawStatus::Falling;
  const Vec3 target = object->ToLocal(picked->Position()) + Vec3(0, 0.1f, 0);
  Tween::MoveLocal(claw, target, 1.5f).Easing(Ease::InOutSine).Then(*this, [this] { Catched(); });
}

void ClawMachine::Catched() {
  status = ClawStatus::Catched;
  carried = picked ? picked->Get<ClawPrize>() : nullptr;
  clawCollider->SetEnabled(false);
  if (!carried) {
    GoUp(false);
    return;
  }
  carried->DisablePhysics();
  carried->object->SetParent(grip, Keep::World);
  Tween::RotateLocal(carried->object, Vec3(0), 0.3f);
  Tween::MoveLocal(carried->object, Vec3(0), 0.3f).Then(*this, [this] { MoveToBox(); });
}

void ClawMachine::MoveToBox() {
  Play(motor, "robot_arm");
  SetOpened(false);
  const Ref<Object> box = carried ? BoxOf(carried->group) : nullptr;
  if (!box) {
    ReleaseIncorrect();
    return;
  }
  Tween::MoveLocal(claw, box->LocalPosition() + Vec3(0, 1, 0), 1).Then(*this, [this] {
    Release();
  });
}

void ClawMachine::Release() {
  SetOpened(true);
  if (carried && !carried->object->IsDoomed()) {
    Play(voices, "char_happy", Random::Range(1.0f, 1.5f));
    const Ref<ClawPrize> prize = carried;
    onCorrect.Emit(prize->id, prize->group);
    prize->BackToParent();
    Tween::Scale(prize->object, prize->object->LocalScale() * 0.25f, 0.5f).Then(*prize, [prize] {
      prize->object->SetActive(false);
    });
  } else {
    Play(voices, "char_angry");
    onIncorrect.Emit("", "");
    GoUp(false);
    return;
  }
  GoUp(true);
}

void ClawMachine::ReleaseIncorrect() {
  Play(voices, "char_angry");
  const Ref<ClawPrize> prize = carried;
  onIncorrect.Emit(prize->id, prize->group);
  SetOpened(true);
  prize->BackToParent();
  prize->AddForce(2);
  // A little towards the middle, so that it does not land back on what it was taken from.
  const float side = object->ToLocal(prize->object->Position()).x > 0 ? -1 : 1;
  prize->body->AddForce({side * 0.8f, 0, 0}, ForceMode::Impulse);
  GoUp(false);
}

void ClawMachine::GoUp(bool caught) {
  // A claw that comes back empty-handed buzzes.
  Play(motor, caught ? "robot_continue" : "robot_hit");
  status = ClawStatus::GoingUp;
  Tween::MoveLocal(claw, initialPosition, 1).Then(*this, [this] { Init(); });
}

void ClawMachine::Play(const Ref<AudioSource>& source, const char* clip, float pitch) {
  source->Stop();
  source->loop = source == motor && std::string_view(clip) == "robot_attack";
  source->pitch = pitch;
  source->clip = LoadBuiltIn<AudioClip>(fmt::format("{}{}", kSounds, clip));
  source->Play();
}

void ClawMachine::StopMotor() {
  if (motor && motor->loop) {
    motor->loop = false;
    motor->Stop();
  }
}

}  // namespace brinko::kit
