/*
 * Lays activity cards out in rows and keeps active just the rows near the visible part of the
 * scroll view. Fill builds the rows inactive and then runs LateUpdate, which compares each row's
 * index with the scroll offset. For an active row not yet evened, LateUpdate also calls
 * EvenTitles, which tries again in later frames until every title of the row has a measured size.
 */
#include "menus/shelf/activity_grid.h"

#include <algorithm>

#include "menus/shelf/ui_access_activity_element.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"

namespace brinko {

void ActivityGrid::Fill(const std::vector<ActivityInfo>& activities) {
  object->DestroyChildren();
  rows.clear();
  evened.clear();
  // numCardByRow must be above 0 here, since the index is also divided by it below.
  const float share = 1.0f / numCardByRow;
  for (int index = 0; index < Count(activities); ++index) {
    const int column = index % numCardByRow;
    if (column == 0) {
      Object& row = object->AddRectChild("Row");
      // An active row would wake its cards at once, and a card builds its look on waking.
      row.SetActive(false);
      row.Rect().SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta(rowSize);
      row.Rect().SetAnchoredPosition({0, -rowSize.y * Count(rows)});
      rows.emplace_back(row);
      evened.push_back(false);
    }
    Object& card = rows.back()->AddRectChild(activities[index].slugActivity);
    card.Rect().SetAnchors({column * share, 0}, {(column + 1) * share, 1}).SetSizeDelta(Vec2(0));
    card.Add<UIAccessActivityElement>(activities[index]);
  }
  object->Rect().SetSizeDelta({0, rowSize.y * (Count(rows) + 1)});
  LateUpdate();
}

void ActivityGrid::LateUpdate() {
  // A row to spare on each side: the view may still move in this frame.
  const float top = object->Rect().AnchoredPosition().y / rowSize.y;
  // With rows 100 high, an offset of 250 and a view of 300, top is 2.5 and bottom 5.5, so rows 1
  // to 6 are active.
  const float bottom = top + object->Parent()->Rect().Height() / rowSize.y;
  for (int index = 0; index < Count(rows); ++index) {
    rows[index]->SetActive(index > top - 2 && index < bottom + 1);
    if (rows[index]->IsActive() && !evened[index]) EvenTitles(index);
  }
}

void ActivityGrid::EvenTitles(size_t row) {
  // Each title fits its box by itself, a long one smaller: beside one another they read as one.
  std::vector<Ref<Label>> titles;
  float smallest = 0;
  for (Object* card : rows[row]->Children()) {
    const Ref<UIAccessActivityElement> element = card->Get<UIAccessActivityElement>();
    if (!element || !element->title) return;
    const float size = element->title->UsedFontSize();
    // Leaving before evened is set makes LateUpdate ask again while the row stays active.
    if (size <= 0) return;
    smallest = titles.empty() ? size : std::min(smallest, size);
    titles.push_back(element->title);
  }
  for (const Ref<Label>& title : titles)
    title->maxSize = smallest;
  evened[row] = true;
}

}  // namespace brinko
