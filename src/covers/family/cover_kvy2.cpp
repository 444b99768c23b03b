/*
 * Gives the cover its single model, the solar system of the bank, together with a space background
 * display for the cover's marker; without that model there is no character at all.
 */
#include "covers/family/cover_kvy2.h"

#include "covers/family/cover_scene.h"
#include "experiences/effects/water_background_display.h"

namespace brinko {

Ref<Object> Cover_KVY2::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  const Ref<Object> system = cover_scene::FromBank(*this, kSolarSystem);
  if (!system) return {};
  system->name = "Solar System";
  system->SetLocalPosition({0, -0.59f, 0});
  system->Add<WaterBackgroundDisplay>().SetNameTrackable("cover_book_kvy2_marker",
                                                         WaterBackgroundDisplay::Kind::Space);
  return system;
}

}  // namespace brinko
