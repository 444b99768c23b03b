/*
 * Restyles a list of images with a shared border width and corner radius. Set changes a border or
 * corner only where the image already has one, so the kind of each shape survives.
 */
#include "challenges/widgets/layout/procedural_image_group.h"

#include "platform/scene/rect_transform.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

void Round(Image& image, float radius) {
  CornerRadii& radii = image.radii;
  for (float* corner : {&radii.topLeft, &radii.topRight, &radii.bottomRight, &radii.bottomLeft}) {
    // Zero marks a square corner, and kRound or more a pill or disc.
    if (*corner > 0 && *corner < theme::kRound) *corner = radius;
  }
}

void Resize(Object& object, float borderWidth) {
  RectTransform& rect = object.MakeRect();
  if (rect.Width() == 0) rect.SetSize({borderWidth, rect.Height()});
  if (rect.Height() == 0) rect.SetSize({rect.Width(), borderWidth});
  // These two names get a fixed shape whatever their size was: a border of 5 makes "Vertical" 7 by
  // 10.
  if (object.name == "Vertical") rect.SetSize(Vec2(1.4f, 2) * borderWidth);
  if (object.name == "Horizontal") rect.SetSize(Vec2(2, 1.4f) * borderWidth);
}

}  // namespace

void ProceduralImageGroup::Set(float borderWidth, float radius) const {
  for (const Ref<Image>& image : images) {
    if (!image) continue;
    Resize(*image->object, borderWidth);
    if (image->borderWidth > 0) image->borderWidth = borderWidth;
    Round(*image, radius);
    // The theme draws an outline as a child, which must keep its parent's corners.
    const Ref<Object> border = image->object->Find("Border");
    if (border && border->Get<Image>()) Round(*border->Get<Image>(), radius);
  }
}

void ProceduralImageGroup::AddImage(Ref<Image> image) {
  // The public list is overwritten with the private one, which holds only images added here.
  added.push_back(image);
  images = added;
}

}  // namespace brinko
