/*
 * Builds one drop zone with a picture box above a bold label, and returns the zone's object, whose
 * children are named "Picture" and "Text" so they can be found.
 */
#include "games/agreement/buckets.h"

#include "platform/text/text_style.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko::agreement {

Object& AddBucket(Object& row, std::string name, Text label, Color color) {
  Image& bucket = theme::AddDropZone(row, std::move(name), {.w = 78, .h = 96}, color);
  theme::AddPicture(*bucket.object, "Picture", {}, {.y = 0.6f, .w = 60, .h = 60});
  theme::AddLabel(*bucket.object, "Text", std::move(label), {.y = 0.14f, .w = -4, .h = 20},
                  {.size = 13, .font = Typeface::PrintBold});
  return *bucket.object;
}

}  // namespace brinko::agreement
