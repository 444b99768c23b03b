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
  Companion_In_Cube& companion =
      Companion(group, "Companion", 0.25f, {-0.3f, -1, -0.45f}, Mode::JQV);
  Helmet(*this, *companion.object);
  Rocket(*this, group, {0.7f, {0, -0.7f, 0.27f}, {0, -180, 0}});
  if (const Ref<Object> moon = FromBank(*this, "/Objects/moon"))
    PutKeepingTurn(*moon, group, 0.2f, {0.5f, 0.7f, 0.67f});
  constexpr Vec3 kStars[] = {{0, 0, 0},
                             {-0.56f, 0, 0.35f},
                             {-1.15f, -0.54f, -0.27f},
                             {-1, 0.46f, 0.6f},
                             {0.33f, 0.46f, 0.83f},
                             {0.85f, -0.14f, 0.4f},
                             {-0.9f, 0.14f, 0.85f},
                             {1.3f, -0.5f, 0}};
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
  constexpr Vec3 kStars[] = {{0, 0, 0},
                             {-0.561f, 0, 0.314f},
                             {-0.561f, 0.461f, 1.454f},
                             {-0.27f, 0.461f, 2.93f},
                             {0.325f, 0.461f, 2.061f},
                             {0.76f, -0.03f, 2.54f},
                             {-0.96f, 0.14f, 1.31f},
                             {-1.24f, 0.43f, 2.47f}};
  Stars(*this, group, 0.03f, kStars);
  Rocket(*this, group, {0.5f, {0, -0.7f, 0.6f}, {0, 180, 0}});
  return group;
}

}  // namespace brinko
