#include "experiences/catalogue/group_scenes.h"

#include <gtest/gtest.h>

#include "book_page.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_3d.h"

namespace brinko {
namespace {

/// The narrated scenes of the workbook pages, seen through the real tracker and tapped on the
/// screen.
class GroupScene : public BookPage {
 protected:
  /// Shows the page of the book and waits for its scene's controller.
  template <class T>
  T& ShowScene(TQMODE book, const char* target) {
    AppModes::Instance().appType = APPTYPE::TQ;
    AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
    AppModes::Instance().tqMode = book;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    app.Wait(3);
    drive::ShowTargets(app, {target});
    app.Until([] { return FindComponent<T>() != nullptr; }, target, 10);
    app.Step(2);
    return *FindComponent<T>();
  }
  static std::string Said(const Experience& scene) {
    const AudioSource& source = *scene.sounds.at(0);
    return source.clip && source.IsPlaying() ? source.clip->Name() : "";
  }
};

TEST_F(GroupScene, EachFigureButtonShowsOnlyItsFigureWritesItAndSaysIt) {
  Figures2d3d& scene = ShowScene<Figures2d3d>(TQMODE::KVY3, "marker_kvy3_54_yellow_america");
  app.Wait(1);
  EXPECT_EQ(Said(scene), "f23_intro");
  EXPECT_EQ(scene.tmp->text, Text());
  struct Press {
    const char* button;
    const char* clip;
    int shown;
  };
  // Solid ones after flat ones, and a button pressed again while it speaks.
  for (const Press& press : {Press{"Button_2D_3", "2D_3", 2}, Press{"Button_3D_1", "3D_1", 4},
                             Press{"Button_3D_1", "3D_1", 4}, Press{"Button_2D_1", "2D_1", 0}}) {
    app.Tap(FindObject(press.button));
    app.Step(2);
    EXPECT_EQ(Said(scene), press.clip);
    for (int k = 0; k < 8; ++k) {
      const Ref<Object>& figure = k < 4 ? scene.figures2D[k] : scene.figures3D[k - 4];
      EXPECT_EQ(figure->IsActiveSelf(), k == press.shown) << press.button << " " << k;
    }
    const bool flat = std::string_view(press.clip).starts_with("2D");
    EXPECT_EQ(scene.tmp->text, (flat ? scene.text2D : scene.text3D)[press.shown % 4]);
    app.Wait(1);
  }
  EXPECT_TRUE(scene.text3D[0].Utf8().ends_with("No rueda. "));
}

}  // namespace
}  // namespace brinko
