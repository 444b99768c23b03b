#include "covers/family/cover_ywp3.h"

#include "covers/family/cover_scene.h"

namespace brinko {

using namespace cover_scene;

Ref<Object> Cover_YWP3::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Group();
  Clouds(group, "C1", 0.05f, {0.3f, -0.45f, -0.44f});
  // Further left than at x 0.65, where the phone's right side cut it.
  Clouds(group, "C2", 0.05f, {0.57f, -0.63f, 0.36f});
  if (const Ref<Object> ground = FromBank(*this, kGround)) {
    Put(*ground, group, {0.1f, {0, -1, 0}, {0, -270, 0}});
    SetAudioEnvironment(*ground, "Cube 2/Home/Home_Environment");
  }
  Lights(group, {0, -0.95f, 0}, Vec3(90, 0, 90));
  return group;
}

}  // namespace brinko
