/*
 * Registers three scenes that show challenge widgets and effects with fixed content: answers and
 * dragging, pairs to match, and a mirror with grass, particles and a line. Each builder adds a
 * backdrop and an overlay canvas for its widgets; the effects builder also places solids at the
 * root of the scene. Much of the code is wiring: a correct drop completes the word slot and plays
 * stars, and the mirror's camera and its glass share one render texture.
 */
#include "screens/sampler/widget_sampler.h"

#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/answers/challenge_letter_block.h"
#include "challenges/widgets/answers/order_words_slot.h"
#include "challenges/widgets/cameras/mirror_camera.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "challenges/widgets/drag/universal_drag_n_drop.h"
#include "challenges/widgets/drag/universal_drag_n_drop_option.h"
#include "challenges/widgets/effects/grass.h"
#include "challenges/widgets/effects/lines.h"
#include "challenges/widgets/effects/small_effects.h"
#include "challenges/widgets/feedback/progress_bar.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "challenges/widgets/matching/paired_terms_controller.h"
#include "challenges/widgets/touch/canvas_joystick.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

// The ball and the box go on this layer, the mirror's own quad does not. Nothing here passes the
// number to MirrorCamera, so check which layers that camera draws before changing it.
constexpr int kMirroredLayer = 8;

void AddAnswers(Object& page) {
  const Place size{.y = 0.76f, .w = 64, .h = 64};
  for (const int index : {0, 1}) {
    ChallengeCard& card = AddAnswerCard(page, index == 0 ? "Right" : "Wrong", size);
    // Both cards are added with the same place, so the anchor sets them apart: index 0, the right
    // answer, goes to 0.28 of the width and index 1 to 0.72.
    card.object->Rect().SetAnchor({0.28f + 0.44f * index, size.y});
    card.Set({}, "", Picture(fmt::format("Sampler/picture_{}", index)), index == 0);
  }
  Object& row = *AddRow(page, "Blocks", {.y = 0.59f, .h = 30}).object;
  for (const Text syllable : {"ma", "ri", "po"}) {
    AddLetterBlock(row, syllable).Set("butterfly", syllable, syllable, "", Units(24), {});
  }
}

void AddDragging(Object& page) {
  Order_Words_Slot& slot = AddWordSlot(page, "Slot", {.y = 0.47f, .w = 74, .h = 28});
  slot.Set("vuela", Units(56), Units({74, 28}), false, false);
  Object& pill = AddPill(page, "vuela", "vuela", {.x = 0.72f, .y = 0.33f, .w = 64, .h = 26}).object;
  MakeDraggable(pill);
  auto& option = pill.Add<UniversalDragNDropOption>();
  option.destroyOn = DESTROY_TYPE::DestroyOnCorrect;
  // The slot's id is read here, as the binding is made, so this stays after the slot has been set
  // up.
  option.OnDropCorrect.Bind(slot, &Order_Words_Slot::Complete, slot.id);
  // The stars belong to the slot's text rather than to the pill, because the pill is destroyed on
  // a correct drop and would take them with it.
  option.OnDropCorrect.Bind(AddStarBurst(*slot.text->object), &UIParticleSystemFX::Play);
}

void BuildWidgets(Scene& scene) {
  AddBackdrop(scene, Backdrop::Classroom);
  Object& page = *Canvas::CreateOverlay("Canvas").object;
  auto& levels = AddLevelCircles(page, "Levels", {.y = 0.93f, .w = 120, .h = 22});
  levels.SetCurrentLevel(2);
  // Level 2 is set up with 3 before its sub level 2 is chosen, so that the choice falls within
  // what the level has.
  levels.SetUpLevel(2, 3);
  levels.SetCurrentSubLevel(2);
  AddJoystick(page);
  AddAnswers(page);
  AddDragging(page);
}

// Two entries with the same id in opposite columns make a pair, so the six entries give three
// pairs. For the pictures the id is also the name under "Sampler/": "picture_0" stands on the left
// and "mariposa" answers it on the right. A new pair needs both entries, and the 3 passed to Show
// raised with it.
void BuildPairs(Scene& scene) {
  using enum PairedTerms::PairedType;
  using enum PairedTerms::PairedColumn;
  AddBackdrop(scene, Backdrop::Meadow);
  auto& pairs = PairedTerms::AddPairedTerms(
      *Canvas::CreateOverlay("Canvas").object,
      {{{.type = IMAGE, .column = LEFT, .id = "picture_0"},
        {.type = TEXT, .column = RIGHT, .id = "picture_0", .value = "mariposa"},
        {.type = BUTTON_IMAGE, .column = LEFT, .id = "picture_1"},
        {.type = TEXT, .column = RIGHT, .id = "picture_1", .value = "tortuga"},
        {.type = TEXT, .column = LEFT, .id = "three", .value = "3"},
        {.type = TEXT, .column = RIGHT, .id = "three", .value = "tres"}}});
  pairs.Initialize(Screen::SizeInUnits().x, VFS({"Sampler/"}));
  pairs.Show(0, 3);
}

// Returns the new object so that the caller can go on to turn it, scale it, set its layer or add
// components. It is a root, so its position is that in the world.
Object& AddSolid(Scene& scene, std::string name, Primitive shape, Asset<Material> material,
                 Vec3 position) {
  Object& solid = scene.AddRoot(std::move(name));
  solid.Add<MeshRenderer>(PrimitiveMesh(shape), std::move(material));
  solid.SetPosition(position);
  return solid;
}

// The camera renders into the picture and the glass shows it, so both must hold the same texture.
void AddMirror(Scene& scene) {
  const Asset<Texture> picture = MakeRenderTexture(256, 256);
  const Asset<Material> glass = Material::Unlit(kWhite, picture);
  // The quad is turned by 160 degrees, and this keeps it visible from whichever side is seen.
  glass->doubleSided = true;
  // Negates both texture axes, which turns the picture upside down and swaps its sides: what was
  // read at 0.25 is read at -0.25, which is 0.75 on a texture that repeats.
  glass->textureScale = Vec2(-1);
  Object& surface = AddSolid(scene, "Mirror", Primitive::Quad, glass, {0, 1, 2});
  surface.SetEuler({0, 160, 0});
  surface.SetLocalScale({5, 5, 1});
  MirrorCamera& mirror = surface.Add<MirrorCamera>();
  mirror.mirrorObject = surface;
  mirror.renderTexture = picture;
  AddSolid(scene, "Ball", Primitive::Sphere, Material::Lit(kRed), {1.2f, 1.6f, 0}).layer =
      kMirroredLayer;
  AddSolid(scene, "Box", Primitive::Cube, Material::Lit(kYellow), {0.4f, -0.4f, 0}).layer =
      kMirroredLayer;
}

void BuildEffects(Scene& scene) {
  AddBackdrop(scene, Backdrop::Sky);
  AddMirror(scene);
  Grass& grass =
      AddSolid(scene, "Ground", Primitive::Plane, Material::Lit(kMint), {0, -3, 1}).Add<Grass>();
  grass.count = 600;
  // A blade is a cube stretched to a thin strip: 0.7 long on z against 0.08 on x, nearly nine
  // times as long as wide.
  grass.layers = {{.mesh = PrimitiveMesh(Primitive::Cube),
                   .material = Material::Lit(kGreen),
                   .scale = {0.08f, 0.02f, 0.7f}}};

  Object& stream = scene.AddRoot("Stream");
  stream.SetPosition({-2, 4.5f, 0});
  ParticleSystem& sparks = stream.Add<ParticleSystem>();
  sparks.rate = 60;
  sparks.startColor = kMagenta;
  ParticleTo& flow = stream.Add<ParticleTo>();
  flow.target = {2, 3.5f, 0};
  flow.r = 0.2f;

  Object& page = *Canvas::CreateOverlay("Canvas").object;
  LineRendererHUD& line =
      AddBox(page, "Line", {.x = 0.1f, .y = 0.28f, .w = 60, .h = 20}).Add<LineRendererHUD>();
  // The points are counted in cells of this grid. The box of 60 by 20 has three cells across and
  // one up, each 20 by 20, so {1, 1} lies 20 along and 20 up, and the zigzag fills the box. Change
  // the grid and the points together.
  line.gridSize = {3, 1};
  line.points = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  line.thickness = Units(2);
  line.color = kPurple;
  SpaceGuide& guide = AddSpaceGuide(page);
  // Turned before it is shown, so that it appears at its final angle.
  guide.object->SetLocalEuler({0, 0, 200});
  guide.Show();
}

}  // namespace

void RegisterWidgetSamplers() {
  Scenes::Register("WidgetSampler", BuildWidgets);
  Scenes::Register("PairsSampler", BuildPairs);
  Scenes::Register("EffectSampler", BuildEffects);
}

}  // namespace brinko
