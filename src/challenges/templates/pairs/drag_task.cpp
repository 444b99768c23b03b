/*
 * Holds the cards and targets of one exercise and turns what happens to a piece into a callback
 * with an index. Pressing a card plays its clip and starts the highlighting, which Update keeps up
 * until the pointer is let go. An owner may reorder sources and targets after adding to them,
 * since a card's index is looked up when it is dropped.
 */
#include "challenges/templates/pairs/drag_task.h"

#include "challenges/kit/board.h"
#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

void DragTask::AddSources(const theme::Place& place, int count, int columns) {
  StaticGridLayout& grid = AddStaticGrid(*object, "Words", place, count, columns, 5);
  // A copy, so the theme's own list keeps its order. With more cards than colours, the modulo
  // starts the shuffled list again.
  auto colors = theme::kLightColors;
  Random::Shuffle(colors);
  for (int index = 0; index < count; ++index) {
    Object& card =
        theme::AddPill(*grid.object, "Word", {}, {},
                       {.color = colors[index % colors.size()], .size = 13, .radius = 10})
            .object;
    kit::Piece& piece = kit::MakePiece(card);
    piece.onPress.Bind(*this, &DragTask::Press, Ref<Object>(card));
    piece.onDrop.Bind(*this, &DragTask::Drop);
    sources.emplace_back(card);
  }
}

void DragTask::AddTarget(Object& target) {
  target.Add<BoxCollider2D>();
  Object& frame = *theme::AddBorder(target, theme::kBlue, 10, 3).object;
  frame.name = "Frame";
  frame.SetActive(false);
  targets.emplace_back(target);
}

void DragTask::SetSource(int source, Text text, Asset<AudioClip> clip) {
  kit::SetText(*sources[source], std::move(text));
  SourceOf(*sources[source]).clip = std::move(clip);
}

void DragTask::Press(Ref<Object> card) {
  dragging = true;
  SourceOf(*card).Play();
}

void DragTask::Drop(kit::Piece& card, Object& target) {
  // Another task's target is no place for this card.
  if (!onDrop || !target.IsWithin(*object)) return;
  // The index is the card's present place: if sources was shuffled to B, A, dropping A passes 1.
  onDrop(static_cast<int>(std::ranges::find(sources, card.object) - sources.begin()), target);
}

void DragTask::Update() {
  // Once the pointer is up this stays false until the next Press, so a press that begins elsewhere
  // lights no frame.
  dragging = dragging && Input::PointerHeld();
  for (const Ref<Object>& target : targets) {
    target->Find("Frame")->SetActive(dragging &&
                                     Ui::ContainsPixel(*target, Input::PointerPosition()));
  }
}

}  // namespace brinko
