#include "games/syllable_building/word_stage.h"

#include <algorithm>

#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko::syllable_building {
namespace {

/// The tile row's middle, as a share of the board's height from its bottom, and its height.
constexpr float kRowAt = 0.44f;
constexpr float kRowHeight = 46;
/// A shown row swells by this much.
constexpr float kSwollen = 1.1f;
/// The view's height where the board has room for it, and what it leaves clear over the word.
constexpr float kViewHeight = 140;
constexpr float kAboveWord = 4;

}  // namespace

theme::Place ViewAbove(const kit::Board& board, float wordTop) {
  const float height = board.area.Rect().Size().y / theme::Units(1);
  const float viewHeight = std::min(kViewHeight, height - wordTop - kAboveWord);
  return {.y = 1, .w = 160, .h = viewHeight, .dy = -viewHeight / 2};
}

Object& ShowWordObject(theme::View3D& view, const std::string& id, const VFS& vfs) {
  // The word shown is said by its name and syllables: dealt with a board, they are made with it.
  kit::WordTable::BeginLinesOf(id);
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
  // The tiles lie a little below the middle, and the view takes what is left above them.
  const float height = board.area.Rect().Size().y / theme::Units(1);
  theme::View3D& view = theme::AddView3D(
      board.area, "Object", ViewAbove(board, kRowAt * height + kRowHeight * kSwollen / 2));
  view.object->Get<Image>()->takesTouches = true;
  Button& tap = view.object->Add<Button>();
  kit::TileRow& row = kit::AddTileRow(board.area, {.y = kRowAt, .h = kRowHeight}, syllables);
  return {view, tap, row, syllables};
}

}  // namespace brinko::syllable_building
