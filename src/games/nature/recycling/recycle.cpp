/*
 * Runs a beach game in which a companion fetches the waste the child touches and the child sorts a
 * small copy of it into the right bin. Prepare builds the lasting scene once, and Deal lays out
 * bins and waste when the level changes. A touch then passes through a chain of callbacks, from
 * OnTrashTouched to OnTrashRaised, each started when the companion finishes a move. During the
 * trip target_trash holds the piece; after it tr_2d holds the copy, and TakesWaste refuses further
 * touches while either is set. The right bin clears that state and wins the turn, while a wrong
 * one leaves the copy waiting.
 */
#include "games/nature/recycling/recycle.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/cameras/look_round_hint.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/touch/collider_aids.h"
#include "games/nature/recycling/island_layout.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/tween.h"
#include "platform/text/text_3d.h"
#include "theme/art.h"
#include "theme/view_3d.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

using Game = Challenge_NAT_KIN_1_Recycle;

// Materials by number: what each bin takes.
constexpr float kTouchWaveStart = 0.3f;
constexpr float kTouchWaveEnd = 1.6f;
constexpr float kTouchWaveSeconds = 0.45f;
// These numbers index kTypes, so a change to the order of either needs the same change in the
// other.
constexpr int kOrganic = 0;
constexpr int kGlass = 1;
constexpr int kMetal = 2;
constexpr int kPlastic = 3;
constexpr int kPaper = 4;

const ResType kTypes[] = {
    {"organic",
     "UAC_ICRO",
     {{"recycling_organic_apple", "apple"},
      {"recycling_organic_banana", "bananas"},
      {"recycling_organic_chicken", "chicken"},
      {"recycling_organic_sandwich", "sandwich"}}},
    {"glass",
     "UAC_ICRG",
     {{"recycling_glass_bottle_big", "bottle"},
      {"recycling_glass_bottle_mayo", "bottle"},
      {"recycling_glass_bottle_softdrink", "bottle"},
      {"recycling_glass_bottle_juice", "bottle"},
      {"recycling_glass_bottle_wine", "bottle"}}},
    {"metal",
     "UAC_ICRA",
     {{"recycling_metal_can_coke_1", "can"},
      {"recycling_metal_can_coke_2", "can"},
      {"recycling_metal_can_gas", "can"},
      {"recycling_metal_can_tuna_1", "can"},
      {"recycling_metal_can_tuna_2", "can"}}},
    {"plastic",
     "UAC_ICRPC",
     {{"recycling_plastic_bottle_1", "bottle"},
      {"recycling_plastic_bottle_2", "bottle"},
      {"recycling_plastic_candy", "candies_package"},
      {"recycling_plastic_cutlery", "plastic_knife"},
      {"recycling_plastic_milk_pack", "milk_package"}}},
    {"paper",
     "UAC_ICRP",
     {{"recycling_paper_cardboard", "cardboard"},
      {"recycling_paper_news", "newspaper"},
      {"recycling_paper_toilet", "toilet_paper"},
      {"recycling_paper_towel", "napkins"}}},
};

// Each level has at least as many pieces as types, so SetResidueTypes can give every bin one. It
// also has more pieces than wins, which it needs because a sorted piece is not replaced before the
// next level.
const RecycleLevel kLevels[] = {
    {2, {kOrganic, kPlastic}, 4, false, 0},
    {2, {kOrganic, kPlastic, kMetal}, 6, false, 2},
    {3, {kPaper, kOrganic, kPlastic, kMetal}, 8, false, 4},
    {3, {kGlass, kPaper, kOrganic, kPlastic, kMetal}, 10, true, 0},
};

constexpr float kEyeHeight = 1.3f;
// From a height of 1.3, a look 22 degrees down meets the ground about 3.2 units ahead.
constexpr float kLookDown = 22;
/// Sand all round, wider than the far scatter, so that every piece lies on it.
constexpr float kSandDiameter = 26;
constexpr float kHeight = 100;
/// Faster than a default turn, which would take 45 s for half a turn.
constexpr float kTurnSpeed = 150;
constexpr float kArrowShare = 0.35f;
/// The radius of a piece on the sand, and of its copy over the bins, in the viewer's space.
constexpr float kResidueSize = 0.3f;
constexpr float kCopySize = 0.065f;
/// Far enough that the companion, holding up what it brought, stands behind the copy.
constexpr float kFront = 2.2f;

// Where the bins stand in front of the viewer, in its space.
constexpr Vec3 kBins{0, -0.34f, 0.9f};
/// What of the view counts as in sight for a piece, above the bins and off the edges, and where a
/// piece brought into view lies in it, to one side of the companion.
constexpr float kSightEdge = 0.1f;
constexpr float kSightBottom = 0.35f;
// The first number is an offset from the middle, so the piece appears at 0.25 or 0.75 across and
// 0.45 up, both inside the limits of sight above.
constexpr Vec2 kBroughtInView{0.25f, 0.45f};
constexpr Vec3 kTrashUp{0, -0.13f, 0.9f};
constexpr Vec3 kPlane{0, 0, 1.3f};

/// A shuffle by as many swaps of two drawn places as there are places.
std::vector<int> Permut(int count) {
  // Starts from 0, 1, 2 and so on and only swaps, so each number stays in the result exactly once.
  // A count of 0 gives an empty list.
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  for (int swap = 0; swap < count; ++swap)
    std::swap(order[Random::Range(0, count)], order[Random::Range(0, count)]);
  return order;
}

struct Sphere {
  Vec3 centre{0};
  float radius = 0.5f;
};

/// The sphere around what an object draws, in its own space.
Sphere ComputeBS(Object& o) {
  const std::optional<Bounds> bounds = theme::DrawnBounds(o);
  // An object that draws nothing gets the default sphere of radius 0.5, so callers can still
  // divide by the radius.
  if (!bounds) return {};
  const Vec3 centre = o.ToLocal(bounds->Center());
  // Half the diagonal of the drawn box, taken back to the object's own space: a 2 by 2 by 1 box
  // has a diagonal of 3, so a radius of 1.5, or 3 if the object stands at scale 0.5. It divides by
  // the x scale alone, so the scale has to be the same on all axes.
  const float radius = glm::length(bounds->Size()) / 2 / std::max(o.WorldScale().x, 1e-6f);
  return {centre, std::max(radius, 1e-4f)};
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  Object& eye = *board.camera.object;
  eye.SetPosition({0, kEyeHeight, 0});
  eye.SetEuler({kLookDown, 0, 0});
  eye.Add<OrientationMan>();
  // Prepare hangs the bins on `main` and level layout reads `cam`, so both must be set while the
  // scene is built.
  game.main = eye;
  game.cam = board.camera;
}

}  // namespace

std::span<const ResType> ResidueTypes() {
  return kTypes;
}

std::span<const RecycleLevel> RecycleLevels() {
  return kLevels;
}

// An unknown type gives an empty view. Otherwise the view points into kTypes, which lasts as long
// as the program.
std::string_view GetAchievementCardByTypeTrash(std::string_view type) {
  const auto found = std::ranges::find(kTypes, type, &ResType::name);
  return found == std::end(kTypes) ? std::string_view() : std::string_view(found->card);
}

bool Game::TakesWaste() const {
  // While a copy waits over the bins a second piece would leave the first one stranded there.
  return comp && !comp->isBussy() && !tr_2d && !target_trash && IsAsking();
}

void Game::Prepare() {
  std::vector<int> wins;
  for (const RecycleLevel& level : kLevels)
    wins.push_back(level.wins);
  // The level count and the wins needed come from kLevels, so a new row there needs no change
  // here.
  levels = Levels(wins);
  Container::ResetCounts();
  touch_wave_obj = vfs.Require<ObjectTemplate>("Prefabs/touch_wave_obj");
  // The wave of a touch and the arrows to the bins show only once a piece is taken.
  Object& held = kit::HeldReady(*object);
  touch_wave_obj->Instantiate(held);
  vfs.Require<ObjectTemplate>("Prefabs/link_prefab")->Instantiate(held);
  orig_pos = main->Position();
  residue_size = kResidueSize;
  companion_front_dis = kFront;
  r2d_size = kCopySize;

  Object& island = vfs.Require<ObjectTemplate>("Prefabs/Beach_Environment")->Instantiate();
  island.name = "Beach_Environment";
  Object& sand = island.AddChild("beach_sand");
  sand.SetLocalPosition({0, -0.05f, 0});
  sand.SetLocalScale({kSandDiameter, 0.05f, kSandDiameter});
  // DropOnSand casts its rays at this collider, so it has to exist before the first level is laid
  // out.
  ground_collider = sand.Add<MeshCollider>(PrimitiveMesh(Primitive::Cylinder));

  Object& companion = vfs.Require<ObjectTemplate>("Prefabs/recycler_companion")->Instantiate();
  companion.name = "Companion";
  comp = companion.Add<RecyclerCompanion>();
  comp->anim = companion.GetInChildren<Animator>(Search::All);
  comp->camera_ob = main;
  comp->max_rot_vel = kTurnSpeed;
  comp->walk_vel = 1.6f;
  comp->distance_threshold = 0.08f;
  compSound = companion.Add<AudioSource>();
  const Ref<Object> hand = companion.FindDeep("hand_right");
  // A figure without a "hand_right" node carries the waste at a point on its own root.
  Object& grab = (hand ? *hand : companion).AddChild("Grab");
  grab.SetLocalPosition({0, -0.12f, 0.1f});
  comp->grab_ = grab;

  Object& follower = Object::Create("Displacer");
  displacer = follower.Add<Displacer>();
  displacer->par = *this;
  Light& glow = follower.Add<Light>();
  glow.kind = Light::Kind::Point;
  glow.intensity = 0.4f;
  glow.range = 3;

  container_parent = main->AddChild("Containers");
  // The bins, the raising point and the plane are children of the viewer, so they keep their place
  // in the view as it turns.
  container_parent->SetLocalPosition(kBins);
  ContainerSet& set = container_parent->Add<ContainerSet>();
  set.ground_line = container_parent->AddChild("GroundLine");
  trash_up = main->AddChild("TrashUp");
  trash_up->SetLocalPosition(kTrashUp);
  transparent_plane = vfs.Require<ObjectTemplate>("Prefabs/transparent_plane")->Instantiate(main);
  transparent_plane->SetLocalPosition(kPlane);
  transparent_plane->Add<BoxCollider>(Vec3(4, 4, 0.01f));
  // Stays off until a copy is raised; OnTrashRaised switches it on and OnCorrectContainer off
  // again.
  transparent_plane->SetActive(false);
}

void Game::Deal() {
  // Turns within one level share the same scatter, so the waste still lying there must not be
  // dealt again. levelStarts lets Ask give its instruction once for the new level.
  if (dealtLevel == currentLevel) return;
  dealtLevel = currentLevel;
  levelStarts = true;
  SetLevel();
}

void Game::SetLevel() {
  main->SetPosition(orig_pos);
  Vec3 ahead = main->Forward();
  ahead.y = 0;
  // Looking straight up or down leaves no level direction to normalize, so a fixed one stands in.
  ahead = glm::length(ahead) > 0 ? glm::normalize(ahead) : kRight;
  Object& companion = *comp->object;
  const Vec3 spot = orig_pos + ahead * comp_dis;
  companion.SetPosition({spot.x, 0, spot.z});
  companion.LookAt({orig_pos.x, 0, orig_pos.z});
  timesIncorrect = 0;
  hl_active = true;
  const RecycleLevel& level = kLevels[currentLevel];
  // The order matters. Pieces are created high above the ground, some are then sent outward, and
  // SeparateResidues spreads them all and sets them on the sand. Bringing one into view comes
  // last, because the earlier steps could move it out again.
  SetResidueTypes(level);
  MoveFar(level.movedFar);
  SeparateResidues();
  BringOneIntoView();
}

void Game::PlaceContainers(const RecycleLevel& level) {
  // Destroying the holder takes the old bins with it, so `cons` is emptied as well and filled
  // anew.
  if (cont_2) cont_2->Destroy();
  cont_2 = container_parent->AddChild("Holder");
  cons.clear();
  const int n = Count(level.types);
  for (int j = 0; j < n; ++j) {
    const ResType& type = kTypes[level.types[j]];
    Object& bin = cont_2->AddChild(type.name);
    // Centres the row on the holder: two bins stand at -0.5 and 0.5 times cont_sep, three at -1, 0
    // and 1 times.
    bin.SetLocalPosition({cont_sep * (j - n / 2.0f + 0.5f), 0, 0});
    Object& model = vfs.Require<ObjectTemplate>("Prefabs/Container_" + type.name)->Instantiate(bin);
    model.SetLocalEuler({0, 180, 0});
    BoxCollider& box = bin.Add<BoxCollider>(Vec3(0.07f, 0.1f, 0.07f));
    box.center = {0, 0.05f, 0};
    box.isTrigger = true;
    Container& container = bin.Add<Container>();
    container.type = level.types[j];
    container.arrow_target = bin.AddChild("ArrowTarget");
    container.arrow_target->SetLocalPosition({0, 0.1f, 0});
    Object& label = bin.AddChild("Count");
    label.SetLocalPosition({0, 0.012f, -0.045f});
    container.count_display = label.Add<Text3D>(Text("0"), 0.25f, kWhite);
    container.SetAudioContainer(Sound("Wastes/" + type.name));
    cons.emplace_back(container);
  }
  const float span = cont_sep * n;
  const float most = max_containers_horizontal_size * cam->Aspect();
  // Shrinks a row that is too wide for the screen but does not enlarge a narrow one. A span of 1
  // with room for 0.8 gives a scale of 0.8.
  cont_2->SetLocalScale(span > most ? most / span : 1);
  // The set would otherwise keep pointing at the bins just destroyed.
  container_parent->Get<ContainerSet>()->containers = cons;
}

void Game::SetResidueTypes(const RecycleLevel& level) {
  for (const Ref<Trash>& residue : residues) {
    // A slot is empty when its piece has been taken, hence the check.
    if (residue) residue->object->Destroy();
  }
  residues.assign(level.count, {});
  PlaceContainers(level);
  const int n = Count(level.types);
  std::vector<std::vector<int>> orders;
  for (const int type : level.types)
    orders.push_back(Permut(Count(kTypes[type].residues)));
  const float ran = level.far ? residues_far : residues_near;
  for (int k = 0; k < level.count; ++k) {
    // The first n pieces cover each type once, so no bin is left without waste; the rest draw
    // their type at random.
    const int s = k < n ? k : Random::Range(0, n);
    const ResType& type = kTypes[level.types[s]];
    // Walks through the type's shuffled order and starts over at its end: piece 6 of a type with
    // four residues takes place 6 % 4 = 2. Two pieces can therefore show the same thing.
    const int item = orders[s][k % Count(orders[s])];
    Object& model =
        vfs.Require<ObjectTemplate>("Residues/" + type.residues[item].name)->Instantiate();
    model.name = type.residues[item].name;
    Object& highlight = vfs.Require<ObjectTemplate>("Prefabs/recycle_hl")->Instantiate(model);
    // The height is provisional; SeparateResidues later drops the piece on the sand.
    model.SetPosition(
        {orig_pos.x + Random::Range(-ran, ran), kHeight, orig_pos.z + Random::Range(-ran, ran)});
    const Sphere sphere = ComputeBS(model);
    // Brings models of different sizes to one radius: a model with a sphere of 0.6 is scaled by
    // 0.5 to reach 0.3. The collider below keeps the unscaled radius because it scales with the
    // model.
    model.SetLocalScale(residue_size / sphere.radius);
    SphereCollider& collider = model.Add<SphereCollider>(sphere.radius);
    collider.center = sphere.centre;
    collider.isTrigger = true;
    highlight.SetLocalPosition(sphere.centre);
    highlight.SetLocalScale(2 * sphere.radius);
    SSSCollider& keeper = model.Add<SSSCollider>();
    keeper.hl = highlight;
    keeper.min_radius = min_residue_hl_screen;
    Trash& trash = model.Add<Trash>();
    trash.type = level.types[s];
    trash.par = *this;
    trash.hl_mat = highlight.GetInChildren<Renderer>()->GetMaterial();
    // The delay is a divisor and must not be zero.
    trash.em_freq = 1 / residue_highlight_delay;
    trash.em_amount = residue_highlight_amount;
    trash.em_time = residue_highlight_time;
    trash.em_color = residue_highlight_color;
    trash.ri = item;
    // The piece's slot in `residues`, by which OnTrashTouched empties it; the list must not be
    // reordered.
    trash.index = k;
    residues[k] = trash;
  }
  displacer->residues = residues;
}

void Game::MoveFar(int times) {
  for (int time = 0; time < times; ++time) {
    const float a = Random::Range(0.0f, 180.0f);
    const Vec3 p{residues_far * std::sin(a), kHeight, residues_far * std::cos(a)};
    // The same piece can be drawn more than once, so `times` counts moves and not distinct pieces.
    const Ref<Trash> residue = residues[Random::Range(0, Count(residues))];
    residue->object->SetPosition(DropOnSand(p, *ground_collider, orig_pos));
  }
}

void Game::SeparateResidues() {
  std::vector<Vec3> positions;
  for (const Ref<Trash>& residue : residues)
    positions.push_back(residue->object->Position());
  // The namespace is spelled out because this method has the same name as the function and would
  // hide it.
  NAT_KIN_1_Recycle::SeparateResidues(positions, min_residue_distance, main->Position(),
                                      max_separation_iterations);
  for (size_t k = 0; k < residues.size(); ++k)
    residues[k]->object->SetPosition(DropOnSand(positions[k], *ground_collider, orig_pos));
}

void Game::BringOneIntoView() {
  // The waste is strewn all round the viewer, and a narrow view may hold none of it: then the first
  // piece comes into view, so that the child sees at once what to look for.
  const auto inSight = [&](const Ref<Trash>& residue) {
    const Vec3 seen = cam->WorldToViewport(residue->object->Position());
    // A point behind the camera can still have viewport coordinates within the limits, so its
    // depth is checked first.
    return seen.z > 0 && seen.x > kSightEdge && seen.x < 1 - kSightEdge && seen.y > kSightBottom &&
           seen.y < 1 - kSightEdge;
  };
  if (residues.empty() || std::ranges::any_of(residues, inSight)) return;
  const float side = Random::Range(0.0f, 1.0f) > 0.5f ? 1 : -1;
  const Ray ray = cam->ViewportRay({0.5f + side * kBroughtInView.x, kBroughtInView.y});
  // A ray that is level or points upward does not meet the ground ahead, and the division below
  // would give nothing useful.
  if (ray.direction.y >= 0) return;
  const Vec3 ground =
      ray.At((ground_collider->object->Position().y - ray.origin.y) / ray.direction.y);
  residues.front()->object->SetPosition(DropOnSand(ground, *ground_collider, orig_pos));
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  // Without a gyroscope, a hand shows that dragging looks round.
  if (currentLevel == 0) main->GetOrAdd<LookRoundHint>();
  // Clears the flag as it reads it, so later turns of the level start without the spoken
  // instruction.
  if (std::exchange(levelStarts, false))
    co_await Seconds(Instruct(soundExploration[Random::Range(0, 2)], true));
}

void Game::Update() {
  if (!comp) return;
  displacer->GoTo({comp->object->Position().x, main->Position().y, comp->object->Position().z});
  Ref<Object> inView;
  // Below -1, the lowest a dot product of two unit vectors can be, so the first piece found is
  // accepted even straight behind the viewer.
  float best = -2;
  for (const Ref<Trash>& residue : residues) {
    if (!residue) continue;
    const Vec3 way = residue->object->Position() - main->Position();
    const float facing = glm::dot(glm::normalize(way), main->Forward());
    if (facing > best) {
      best = facing;
      inView = residue->object;
    }
  }
  // Holds the piece nearest to the middle of the view, or nothing once all have been taken.
  comp->nt = inView;
}

void Game::OnTrashTouched(Trash& p) {
  if (!TakesWaste()) return;
  if (const Ref<LookRoundHint> hint = main->Get<LookRoundHint>()) hint->End();
  hl_active = false;
  // Emptied at once, so that Update stops pointing at a piece that is being fetched and the next
  // deal does not try to destroy it.
  residues[p.index] = {};
  target_trash = p;
  Banner().HideMessageNow();
  // The first link of the chain: reach the piece, carry it to the front, turn to the viewer, raise
  // it. Each link runs as the callback of the move before.
  comp->GoTo(p.object->Position(), [this] { OnTrashReached(); });
  ShowTouchWave(p.object->Position());
}

void Game::ShowTouchWave(Vec3 piece) {
  const std::optional<Vec3> at =
      TouchWavePoint(main->Position(), main->Forward(), piece, touch_wave_distance);
  // A piece closer than the wave's plane has no such point, so the touch works without showing a
  // wave.
  if (!at || !touch_wave_obj) return;
  Object& wave = touch_wave_obj->Instantiate();
  wave.SetPosition(*at);
  wave.SetRotation(LookRotation(main->Position() - *at));
  wave.SetLocalScale(kTouchWaveStart);
  Tween::Scale(wave, Vec3(kTouchWaveEnd), kTouchWaveSeconds).Easing(Ease::OutSine);
  // The same time as the tween, so the wave disappears as it reaches full size.
  wave.DestroyAfter(kTouchWaveSeconds);
}

void Game::OnTrashReached() {
  if (!target_trash) return;
  comp->GrabObject(*target_trash->object);
  comp->GoToFront(main, companion_front_dis, [this] { OnTrashBring(); });
}

void Game::OnTrashBring() {
  comp->LookTo(main->Position(), [this] { OnTrashReady(); });
}

void Game::OnTrashReady() {
  comp->RaiseTrash([this] { OnTrashRaised(); });
}

void Game::OnTrashRaised() {
  if (!target_trash) return;
  const Trash& carried = *target_trash;
  const ResType& type = kTypes[carried.type];
  const ResidueDef& def = type.residues[carried.ri];
  Object& copy = vfs.Require<ObjectTemplate>("Residues/" + def.name)->Instantiate(container_parent);
  copy.name = def.name;
  // The card and name are stored because the turn is recorded after the piece itself, and on
  // success the copy too, has been given up.
  trashTypeIdCard = kit::CardNamed(type.card);
  trashNameSelected = def.nameTrash();
  // Placed in world space, since the copy's parent is the row of bins and not the viewer that
  // holds trash_up.
  copy.SetPosition(trash_up->Position());
  copy.SetLocalRotation(kNoRotation);
  const Sphere sphere = ComputeBS(copy);
  copy.SetLocalScale(r2d_size / sphere.radius);
  copy.Add<AudioSource>().clip = Sound("Wastes/" + def.audio_name);
  Trash2D& sorting = copy.Add<Trash2D>();
  sorting.type = carried.type;
  // Kept relative to the bins, so the place stays right when the viewer turns.
  sorting.src_pos = copy.LocalPosition();
  sorting.par = *this;
  sorting.cam = cam;
  sorting.cset = container_parent->Get<ContainerSet>();
  sorting.radius = sphere.radius;
  SphereCollider& collider = copy.Add<SphereCollider>(sphere.radius);
  collider.center = sphere.centre;
  collider.isTrigger = true;
  Rigidbody& body = copy.Add<Rigidbody>();
  // Without gravity or forces the copy hangs where it is put.
  body.isKinematic = true;
  body.useGravity = false;
  // `carried` refers to this object, so everything needed from it has to be read before this line.
  target_trash->object->Destroy();
  target_trash = {};
  // The lock on touches passes from target_trash to tr_2d here. It must be set before AddArrows,
  // which starts each arrow at the copy's position.
  tr_2d = sorting;
  transparent_plane->SetActive(true);
  AddArrows();
  sorting.arrows_go = arp;
  comp->paused_avoid = true;
}

void Game::AddArrows() {
  if (arp) arp->Destroy();
  arp = main->AddChild("Arrows");
  for (const Ref<Container>& container : cons) {
    Object& arrow = vfs.Require<ObjectTemplate>("Prefabs/link_prefab")->Instantiate(arp);
    arrow.Add<Arrow25D>().SetPoints(tr_2d->object->Position(), container->arrow_target->Position(),
                                    kArrowShare, main);
  }
}

// Takes back what OnTrashRaised set up: the copy, the arrows, the plane and the companion's pause.
// Clearing tr_2d is what allows the next piece to be touched once a turn is being asked again.
void Game::OnCorrectContainer() {
  tr_2d->Kill();
  tr_2d = {};
  if (arp) arp->Destroy();
  transparent_plane->SetActive(false);
  comp->paused_avoid = false;
  hl_active = true;
  Run(CorrectContainer());
}

// The copy, arrows and plane stay, so the child can go on to try another bin.
void Game::OnIncorrectContainer() {
  Run(IncorrectContainer());
}

Task Game::CorrectContainer() {
  // Locked before the win is played out; Ask unlocks again for the next turn.
  Lock();
  Record(trashNameSelected, true, trashTypeIdCard);
  Win(PlayRight());
  co_return;
}

Task Game::IncorrectContainer() {
  Record(trashNameSelected, false, trashTypeIdCard);
  co_await Seconds(Say({kit::Effect("Touch/card_wrong")}));
  // Counts wrong bins across pieces, since a right answer does not reset it; only the hint and a
  // new level do. One mistake on each of two pieces therefore brings the hint.
  if (++timesIncorrect == 2) {
    co_await Seconds(Instruct(soundIncorrectIndication, true));
    timesIncorrect = 0;
  }
}

void Register() {
  // One card per type of waste, with a count equal to its number of residues, such as 4 for
  // organic and 5 for glass. Extending a list in kTypes raises that card's count too.
  CardRows cards{.general = "CAC_ICR"};
  for (const ResType& type : kTypes)
    cards.unique.push_back({type.card, Count(type.residues)});
  Activities::Register({.slug = "NAT_KIN_1_Recycle",
                        .build = BuildScene,
                        .cards = std::move(cards),
                        .hubs = {{CatalogueList::hubsTQ, "Recycle"}}});
}

// A static object, so registration happens as the program starts and needs no call from elsewhere.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::NAT_KIN_1_Recycle
