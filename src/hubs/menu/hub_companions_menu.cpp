/*
 * Populates one hub of the browser from two constant tables, whose rows give a hub type, a figure
 * and its place. AddHubCompanions takes the rows of the wanted type: companions are created at
 * once, while previews go through a loader that stands them up in its callback. Both ways end in
 * Stand, so a figure grows into place however it came.
 */
#include "hubs/menu/hub_companions_menu.h"

#include "experiences/visual_object_loader.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/tween.h"
#include "theme/palette.h"

namespace brinko {
namespace {

using enum HUB_TYPE_UI;

// One row of either table. A type may have several rows, as FAMILY has four, or none, as
// FREE_RESOURCES has, which leaves its cast empty.
struct Figure {
  HUB_TYPE_UI hub;
  /// A companion's costume, or a preview's slug.
  const char* kind;
  float scale;
  Vec3 position;
  Vec3 rotation;
  float introSeconds = 0.4f;
  std::optional<Color> fur;
};

const Figure kCompanions[] = {
    {ART, "Visual", 2.2f, {-1.34f, 0.12f, 0}, {1.38f, 19.26f, -4.89f}, 0.25f},
    {BOOKS_TQ, "Normal", 1.3f, {-1.1f, 0.13f, 2.36f}, {0.28f, 8.72f, -3.83f}},
    {CUBES, "Normal", 1.65f, {0, 2, 0.46f}, {-0.68f, 0.46f, 0}},
    {FAMILY, "Mom", 1.2f, {1.77f, 0, 1.81f}, {1.96f, -22.65f, 9.76f}, 0.4f, theme::kLilac},
    {FAMILY, "Sister", 0.9f, {0.48f, 0.18f, 2.42f}, {1.1f, -16.97f, 7.38f}, 0.5f, theme::kRose},
    {FAMILY, "Normal", 0.8f, {-0.77f, 0.178f, 2.42f}, {-2.57f, 19.2f, -8.1f}, 0.5f},
    {FAMILY, "Dad", 1.2f, {-1.77f, 0.07f, 1.81f}, {0.743f, 13.91f, -6.08f}, 0.4f, theme::kSky}};

const Figure kPreviews[] = {
    {BOOKS_TQ, "tq_wyj12_lirra", 1.1f, {-2.24f, 0.07f, -0.03f}, {4.5f, 2.4f, 1.1f}},
    {BOOKS_TQ, "companion_tovi", 1.2f, {1.88f, 0.05f, 2.2f}, {-5.27f, 149.77f, -8.25f}},
    {CUBES, "lion", 2.1f, {1.73f, 0.06f, 2}, {-4.26f, -39.53f, 1.91f}},
    {CUBES, "elephant", 10, {-2.13f, 0.13f, 1.17f}, {5.23f, 13.8f, -4}},
    {VIDEOS, "airplane", 2.5f, {0, 1, 0}, {-14.53f, 198.78f, 49.23f}}};

// The scale is 0 before the tween starts, so the figure does not flash at full size first.
void Stand(Object& object, const Figure& figure) {
  object.SetLocalPosition(figure.position);
  object.SetLocalEuler(figure.rotation);
  object.SetLocalScale(0);
  Tween::Scale(object, Vec3(figure.scale), figure.introSeconds);
}

// The fur is whatever shared material Companion_Body has, so that child and its renderer must
// exist. Materials are compared slot by slot: a part that mixes fur with something else is
// recoloured only in its fur slots.
void PaintFur(Object& companion, Color color) {
  const Asset<Material> fur =
      companion.FindDeep("Companion_Body")->Get<Renderer>()->SharedMaterial();
  for (const Ref<Renderer>& part : companion.GetAllInChildren<Renderer>()) {
    for (int index = 0; index < part->MaterialCount(); ++index) {
      if (part->SharedMaterial(index) == fur) part->GetMaterial(index)->color = color;
    }
  }
}

}  // namespace

void AddHubCompanions(Object& cast, HUB_TYPE_UI type, Ref<Object> camera) {
  for (const Figure& figure : kCompanions) {
    if (figure.hub != type) continue;
    Companion_In_Cube& companion = Companion_In_Cube::Create(figure.kind, cast);
    companion.showTransformation = false;
    companion.turnsToCamera = false;
    companion.SetOnlyEyes(camera);
    companion.object->Find("Companion_Shadow")->SetActive(false);
    if (figure.fur) PaintFur(*companion.object, *figure.fur);
    Stand(*companion.object, figure);
  }
  for (const Figure& figure : kPreviews) {
    if (figure.hub != type) continue;
    Object& group = cast.AddChild("Group");
    // The callback can run after this function has returned; `figure` is still valid then because
    // it refers to a row of the static table.
    group.Add<VisualObjectLoader>().PrepareObject(
        figure.kind, {fmt::format("obj/prefabs/{}", figure.kind)},
        [&group, &figure](AsyncObjectBundleLoader& loaded) {
          Stand(loaded.prefab->Instantiate(group), figure);
        });
  }
}

}  // namespace brinko
