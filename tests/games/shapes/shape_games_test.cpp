#include <gmock/gmock.h>

#include "drawing/engine/drawer.h"
#include "platform/render/frame.h"
#include "platform/scene/find.h"
#include "platform/ui/label.h"
#include "tools/drive/play/roads.h"

namespace brinko::shapes {
namespace {

TEST(ShapeBoards, ShowTheBarePaperInTheirFirstFrameUnderThePicturesToCome) {
  for (const std::string slug : {"KIN_VIS_Shape_Drawing", "KIN_VIS_Shape_Filling"}) {
    SCOPED_TRACE(slug);
    drive::AppDriver driver;
    // Which steps the board's first frame.
    drive::EnterActivity(driver, slug);
    const Ref<DDrawer> drawer = FindComponent<DDrawer>();
    ASSERT_TRUE(drawer);
    ASSERT_FALSE(drawer->hasStarted()) << "not the first frame";
    const Rect sheet = MeasureElement(*drawer->object).screen;
    const Asset<Texture> screen = Frame::Grab();
    const auto at = [&](Vec2 point) {
      return screen->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // The paper's margin, beside the sheet, and the middle of the sheet, where the layers lie.
    const Vec2 middle = sheet.Center();
    EXPECT_EQ(at(middle), at({sheet.min.x - 4, middle.y}));
  }
}

}  // namespace
}  // namespace brinko::shapes
