/*
 * Builds the bedroom, swaps its day and night looks and fades a white image over it. The
 * companions have to be set before UseRoom, which MakeRoom calls, because it copies them into the
 * two lists that change() shows and hides.
 */
#include "games/social/magic_words/bedroom_level.h"

#include "content/vfs.h"
#include "platform/base/color.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace brinko::INTER_LIN_1_Magic_Words {

// Empty entries are skipped, as a room may lack one of the parts looked up by name.
void BedroomLevel::SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& o : objects)
    if (o) o->SetActive(active);
}

void BedroomLevel::MakeRoom(const VFS& vfs) {
  const Asset<ObjectTemplate> made =
      vfs.Require<ObjectTemplate>(night ? "CompanionRoom/challenge_interpersonal_room_night"
                                        : "CompanionRoom/challenge_interpersonal_room_day");
  if (!made) return;
  UseRoom(made->Instantiate(roomParent ? roomParent : Ref<Object>(object)));
}

void BedroomLevel::UseRoom(Object& made) {
  room = made;
  // The sky follows skyNight and not night, so the two can differ.
  if (const Ref<Object> day = room->FindDeep("BG_Day")) day->SetActive(!skyNight);
  if (const Ref<Object> dark = room->FindDeep("BG_Night")) dark->SetActive(skyNight);
  objects_day = {room->FindDeep("bed_mattress_cover_normal"), companionNormal};
  objects_night = {room->FindDeep("bed_mattress_cover_sleeping"), companionSleep};
}

void BedroomLevel::change() {
  SetAllActive(objects_day, !night);
  SetAllActive(objects_night, night);
}

void BedroomLevel::flashIn(std::function<void()> cb) {
  Run(Flash(std::move(cb), 0, 1));
}

void BedroomLevel::flashOut(std::function<void()> cb) {
  Run(Flash(std::move(cb), 1, 0));
}

// The callback is taken by value, since it has to last over many frames. It runs after the last
// step, and a flash_time of 0 goes straight to it without dividing.
Task BedroomLevel::Flash(std::function<void()> c, float aa, float ba) {
  float elapsed = 0;
  while (elapsed < flash_time) {
    flash_img->color = Color{1, 1, 1, aa + (ba - aa) * elapsed / flash_time};
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  // No last colour is set: the image keeps the alpha of the frame before.
  if (c) c();
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
