/*
 * Builds the list of options anew at each opening, under a holder that is a child of the dropdown,
 * and destroys it whole on closing. A tap on a row goes through Choose, which closes the list and
 * then sets the value; a tap on the blocker only closes it. `popup` alone tells whether the list
 * is open. The value stays an index into the options, or 0 when there are none.
 */
#include "platform/ui/dropdown.h"

#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace brinko {
namespace {

constexpr int kPopupOrder = 30000;
/// Larger than any canvas, wherever on it the dropdown is.
constexpr float kBlockerReach = 5000;
constexpr float kTextMargin = 8;
/// The rows, a half showing that there are more, that are room enough below a dropdown.
constexpr float kFewRows = 3.5f;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // The rows of an open list are bound to indices of the old options, so the list goes before
  // these are replaced.
  Close();
  options = std::move(texts);
  // With no options the inner min gives -1 and the outer max brings it to 0. A value that is
  // clamped here changes without firing `onValueChanged`.
  value = std::max(0, std::min(value, Count(options) - 1));
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  index = std::max(0, std::min(index, Count(options) - 1));
  if (std::exchange(value, index) == index) return;
  ShowCaption();
  onValueChanged.Emit(index);
}

void Dropdown::ShowCaption() {
  if (caption) caption->text = options.empty() ? std::string() : options[value];
}

void Dropdown::Start() {
  ShowCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::OnClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::Open() {
  if (IsOpen() || options.empty()) return;
  Object& holder = object->AddRectChild("Dropdown List");
  *popup = holder;
  holder.Rect().Stretch();
  Canvas::AddSorted(holder, kPopupOrder);

  Object& blocker = holder.AddRectChild("Blocker");
  blocker.Rect().Stretch(-kBlockerReach);
  blocker.Add<Image>(kClear);
  blocker.Add<Button>().onClick.Bind(*this, &Dropdown::Close);

  ScrollView& view = ScrollView::AddTo(AddList(holder), kVertical);
  view.content->Rect().SetSizeDelta({0, rowHeight * Count(options)});
  for (int index = 0; index < Count(options); ++index) {
    AddRow(*view.content, index);
  }
  view.Reveal(view.content->Child(value));
}

void Dropdown::Close() {
  // Empties `popup` before destroying, so IsOpen is false at once and a second call does nothing.
  if (const Ref<Object> holder = std::exchange(*popup, nullptr)) holder->Destroy();
}

void Dropdown::Choose(int index) {
  // Closing comes first, so a listener to the new value finds no list open.
  Close();
  SetValue(index);
}

Object& Dropdown::AddList(Object& parent) const {
  const Object& canvas = *Canvas::RootOf(*object)->object;
  const Rect bounds = canvas.Rect().LocalRect();
  const Rect own = object->Rect().LocalRect();
  // Brings the canvas corners into the dropdown's own space, so that both distances compare with
  // its row height whatever its scale.
  const float roomBelow = own.min.y - object->ToLocal(canvas.ToWorld(Vec3(bounds.min, 0))).y;
  const float roomAbove = object->ToLocal(canvas.ToWorld(Vec3(bounds.Max(), 0))).y - own.Max().y;
  // Half a row shows that there are more.
  const float wanted = rowHeight * std::min<float>(Count(options), maxVisibleRows + 0.5f);
  // Downwards while a few rows fit there: a list that opens upwards covers what leads to it.
  const float few = rowHeight * std::min<float>(Count(options), kFewRows);
  // With ten rows of 24, `few` is 84 and `wanted` 156. Given 100 below and 300 above, the list
  // opens downwards and is cut to 100; given 60 below, it opens upwards at its full 156.
  const bool below = roomBelow >= few || roomBelow >= roomAbove;
  const float edge = below ? 0 : 1;

  Object& list = parent.AddRectChild("List");
  // Downwards, the list's top edge hangs from the holder's bottom; upwards, its bottom edge stands
  // on the holder's top. Either way it grows away from the dropdown.
  list.Rect().SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, 1 - edge});
  list.Rect().SetSizeDelta({0, std::min(wanted, below ? roomBelow : roomAbove)});
  list.Add<Image>(listColor).SetRadius(listRadius);
  list.Add<Shadow>().softness = 5;
  return list;
}

void Dropdown::AddRow(Object& content, int index) {
  Object& row = content.AddRectChild(options[index]);
  row.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, rowHeight});
  row.Rect().SetAnchoredPosition({0, -rowHeight * index});
  row.Add<Image>(index == value ? chosenRowColor : listColor);
  row.Add<Button>().onClick.Bind(*this, &Dropdown::Choose, index);

  Object& text = row.AddRectChild("Text");
  text.Rect().Stretch().SetOffsets({kTextMargin, 0}, {-kTextMargin, 0});
  Label& label = text.Add<Label>(options[index]);
  if (caption) {
    // Assigns only the TextStyle part, so the row keeps its own text; the colour is not in that
    // part and is copied apart.
    static_cast<TextStyle&>(label) = *caption;
    label.color = caption->color;
  }
}

}  // namespace brinko
