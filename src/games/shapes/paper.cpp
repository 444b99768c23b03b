#include "games/shapes/paper.h"

#include "platform/ui/fitters.h"
#include "theme/surfaces.h"

namespace brinko::shapes {

Image& Paper::AddLayer(std::string name) const {
  Image& image = theme::AddPicture(sheet, std::move(name));
  image.preserveAspect = false;
  return image;
}

Paper AddPaper(Object& room, float margin) {
  Image& paper = theme::AddPanel(room, "Paper", {}, {.radius = 14});
  paper.object->Add<AspectFitter>(AspectMode::FitInParent, 1.0f);
  return {*paper.object, theme::AddBox(*paper.object, "Sheet", {.w = -margin, .h = -margin})};
}

}  // namespace brinko::shapes
