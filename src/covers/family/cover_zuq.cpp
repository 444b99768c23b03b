#include "covers/family/cover_zuq.h"

#include "content/need.h"
#include "core/app_modes.h"
#include "covers/family/cover_scene.h"
#include "hubs/companions/tovi_in_cube.h"

namespace brinko {

using namespace cover_scene;
using Mode = Companion_In_Cube::Cover;

Ref<Object> Cover_ZUQ::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  // Only the second cover goes on without its pieces, its companion or Tovi.
  const bool checked = book == 2;
  Object& group = Group();
  if (const Ref<Object> cover = FromBank(*this, fmt::format("/Objects/cover_zuq{}_ar", book),
                                         checked ? Need::Optional : Need::Required)) {
    Put(*cover, group, {0.5f, {0, -1, 0}});
  }
  // Larger on these covers, where many fewer facets would show.
  Companion(group, "Companion", 0.4f, {-0.3f, -0.975f, -0.24f}, Mode::None, "Normal",
            Companion_In_Cube::kCoverModel);
  const Vec3 at = book == 1 ? Vec3(0.28f, -0.975f, -0.3f) : Vec3(0.25f, -0.975f, -0.31f);
  if (const Ref<Tovi_In_Cube> tovi =
          Tovi(*this, group, 0.4f, at, checked ? Need::Optional : Need::Required)) {
    tovi->PlayAudioIntro(book);
  }
  return group;
}

Ref<Object> Cover_Final_Page::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  using enum TQMODE;
  const TQMODE current = AppModes::Instance().tqMode;
  return GetEnvironment(current == ZUQ1 ? 1 : current == ZUQ2 ? 2 : current == ZUQ3 ? 3 : 0);
}

Ref<Object> Cover_Final_Page::GetEnvironment(int book) {
  version = book;
  Object& group = Group();
  if (const Ref<Object> page = FromBank(*this, "/Objects/final_page_zuq1_ar"))
    Put(*page, group, {0.5f, {0, 0, 0}});
  // At a scale of 0.4, and with the companion 0.3 out, her ear ran off a phone's left side.
  Companion_In_Cube& companion = Companion(group, "Companion", 0.36f, {-0.25f, 0.12f, -0.24f},
                                           Mode::None, "Normal", Companion_In_Cube::kCoverModel);
  companion.SetCongratsStuck();
  const Ref<Tovi_In_Cube> tovi = Tovi(*this, group, 0.36f, {0.28f, 0.12f, -0.3f});
  if (AppModes::Instance().tqMode == TQMODE::ZUQ3) {
    companion.PlayGreat();
    if (tovi) tovi->PlayAudioFinal(version, 1);
  } else if (tovi) {
    tovi->PlayAudioFinal(version, 0);
  }
  return group;
}

}  // namespace brinko
