#include "covers/family/cover_space.h"

#include "covers/family/cover_scene.h"
#include "hubs/companions/tovi_in_cube.h"

namespace brinko {

using namespace cover_scene;
using Mode = Companion_In_Cube::Cover;

Ref<Object> Cover_JQV::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group();
  if (const Ref<Object> cover = FromBank(*this, "/Objects/cover_jqv")) {
    cover->SetParent(group, Keep::Local);
    Phrases(*cover, "JQV", 3);
  }
  // Nearer the rocket and further back than (-0.5, -1, -0.45), where on a phone it ran off the left
  // side and on a tablet its helmet reached under the play button.
  Companion_In_Cube& companion =
      Companion(group, "Companion", 0.25f, {-0.3f, -1, -0.3f}, Mode::JQV);
  Helmet(*this, *companion.object);
  Rocket(*this, group, {0.7f, {0, -0.7f, 0.27f}, {0, -180, 0}});
  // The moon and the stars stand lower and further in than (0.5, 0.7, 0.67) and a spread from
  // -1.15 to 1.3 across, where on both screens the moon rose above the top edge and five of the
  // eight stars fell beyond the phone's sides: they fill the sky on either side of the rocket,
  // clear of the buttons and the child's name.
  if (const Ref<Object> moon = FromBank(*this, "/Objects/moon"))
    PutKeepingTurn(*moon, group, 0.2f, {0.34f, -0.4f, 0.45f});
  constexpr Vec3 kStars[] = {
      {0, 0, 0},          {-0.45f, 0.32f, 0.2f}, {-0.27f, 0.36f, 0.3f}, {-0.48f, -0.09f, 0},
      {-0.3f, -0.48f, 0}, {0.5f, -0.14f, 0},     {0.5f, -0.45f, -0.1f}, {0.34f, -0.55f, 0}};
  Stars(*this, group, 0.03f, kStars);
  return group;
}

Ref<Object> Cover_QZTMX_2024::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group({0, -0.5f, 0}, 0.7f);
  if (const Ref<Object> cover = FromBank(*this, "/Objects/cover_qztmx"))
    cover->SetParent(group, Keep::Local);
  Companion(group, "Companion", 0.25f, {-0.45f, -1, -0.45f});
  BookCompanion(*this, "tq_wyj30_quelu", group, 0.26f, {-0.51f, -1, 0.061f});
  if (const Ref<Tovi_In_Cube> tovi = Tovi(*this, group, 0.3f, {0.43f, -1, 0}))
    tovi->toviQZTMX = true;
  BookCompanion(*this, "tq_wyj12_lirra", group, 0.24f, {0.33f, -1, -0.56f});
  // Lower and further left than (-0.55, 0.73, 1.78), where it lay behind the child's name at the
  // top of both screens and reached the phone's top edge. Between the name and the figures, it
  // would join the figures' changed part and have each frame paint most of the screen.
  if (const Ref<Object> moon = FromBank(*this, "/Objects/moon"))
    PutKeepingTurn(*moon, group, 0.2f, {-0.85f, -0.15f, 1.7f});
  // Five stars stand a little lower or further in than they first did, where on a phone one
  // lay beyond the top, two beyond the left side and two behind the sound and lock buttons. They
  // stay in the band over the child's name, apart from the figures that move: drawn between them,
  // their twinkling would join the figures' changed part and have each frame paint a third more.
  // The sixth is nearer the middle than (0.95, -0.03, 3.1), where the phone's smaller scene put it
  // under the coins. Two stand in the gap between the name and the sound button and below the name,
  // where at (-0.27, 0.461, 2.4) and (-0.8, 0.43, 2.45) the tablet's scene, no larger than the
  // phone's share allows, put them behind the name.
  constexpr Vec3 kStars[] = {{0, 0, 0},
                             {-0.561f, 0, 0.314f},
                             {-0.561f, 0.461f, 1.454f},
                             {0.1f, 0.54f, 2.9f},
                             {0.14f, 0.54f, 2.42f},
                             {0.5f, -0.03f, 1.9f},
                             {-0.85f, 0.14f, 1.31f},
                             {-0.25f, 0.46f, 1.8f}};
  Stars(*this, group, 0.03f, kStars);
  Rocket(*this, group, {0.5f, {0, -0.7f, 0.6f}, {0, 180, 0}});
  return group;
}

}  // namespace brinko
