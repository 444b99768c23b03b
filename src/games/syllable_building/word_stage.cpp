#include "games/syllable_building/word_stage.h"

#include "content/word_objects.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brinko::syllable_building {

Object& ShowWordObject(theme::View3D& view, const std::string& id, const VFS& vfs) {
  // What goes stays until the frame ends: it must not count in the framing.
  for (Object* gone : view.Stage().Children())
    gone->SetActive(false);
  view.Stage().DestroyChildren();
  return WordObjects::CreateExperience(
      id, {.vfs = &vfs,
           .container = view.Stage(),
           .normalizeId = false,
           .placement =
               ExperienceDataObj{.scale = Vec3(1), .rotation = WordObjects::FacingChild(id, 165)}});
}

CountingBoard AddCountingBoard(const kit::Board& board) {
  SyllableController& syllables = board.canvas.object->Add<SyllableController>();
  theme::View3D& view = theme::AddView3D(board.area, "Object", {.y = 0.75f, .w = 160, .h = 140});
  view.object->Get<Image>()->takesTouches = true;
  Button& tap = view.object->Add<Button>();
  kit::TileRow& row = kit::AddTileRow(board.area, {.y = 0.46f, .h = 46}, syllables);
  return {view, tap, row, syllables};
}

}  // namespace brinko::syllable_building
