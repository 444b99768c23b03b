/*
 * Drives a strip of cards that snaps to the one nearest the middle of the screen, and the look of
 * the menu cards on it. Each Update measures every card, picks the selection, notifies the cards,
 * sets sizes and drawing orders, and then moves the content a little. A tap only sets a target
 * index, which later frames glide towards. Cards learn of the selection through the onActivate and
 * onDeactivate callbacks that MenuCardItem fills in, and these may be called many times for one
 * selection.
 */
#include "games/letters/monster_letters/letter_carousel.h"

#include <algorithm>
#include <cmath>

#include "challenges/widgets/helpers/lerp_utils.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/endless_scroll.h"

namespace brinko::monster_letters {
namespace {

int Wrap(int index, int count) {
  // In C++ the remainder of a negative number is not positive, hence the added count: Wrap(-1, 5)
  // is (-1 + 5) % 5 = 4. An empty strip gives 0 and avoids a division by zero.
  return count == 0 ? 0 : (index % count + count) % count;
}

}  // namespace

void ScrollRectSnapItem::Init(ScrollRectSnap& carousel, int index) {
  scrollRectSnap = carousel;
  scrollItemIndex = index;
}

void ScrollRectSnapItem::Start() {
  t = object;
  const Object& parent = *object->Parent();
  siblingIndex = object->SiblingIndex();
  const int count = parent.ChildCount();
  // Neighbours are looked up once, by place among the parent's children. SetItemsScaleAndOrders
  // pairs them with indices from Collect, so both must see the cards in the same circular order.
  leftSibling = parent.Child(Wrap(siblingIndex - 1, count)).Get<ScrollRectSnapItem>();
  rightSibling = parent.Child(Wrap(siblingIndex + 1, count)).Get<ScrollRectSnapItem>();
}

void ScrollRectSnapItem::SetSortingOrder(int order) {
  // The canvas is found or added on first use and then kept, as this runs for several cards in
  // every frame.
  if (!cv) {
    cv = object->Get<Canvas>();
    if (!cv) cv = Canvas::AddSorted(*object, order);
  }
  cv->overrideSorting = true;
  cv->sortingOrder = order;
}

void ScrollRectSnapItem::ActivatedCard() const {
  if (onActivate) onActivate();
}

void ScrollRectSnapItem::DeactivatedCard() const {
  if (onDeactivate) onDeactivate();
}

void ScrollRectSnapItem::OnClick(const PointerEvent& /*event*/) {
  // Taps are ignored until the owner has set canClick, and whenever it returns false.
  if (!scrollRectSnap || !scrollRectSnap->canClick || !scrollRectSnap->canClick()) return;
  LogInfo("<challenge> - Clicked Card");
  scrollRectSnap->MoveToChildAtIndex(scrollItemIndex);
}

void ScrollRectSnap::Start() {
  // Measured once, at the start; the distances and the scale both rely on it.
  centerPos = Screen::Width() / 2;
  if (!scrollRect) scrollRect = object->Get<ScrollView>();
  if (!content) content = scrollRect->content;
  Collect();
}

void ScrollRectSnap::Collect() {
  childObjs.clear();
  childObjScrollSnapItem.clear();
  childrenDistancesAbs.clear();
  for (Object* child : content->ChildSpan()) {
    childObjs.push_back(*child);
    Ref<ScrollRectSnapItem> item = child->Get<ScrollRectSnapItem>();
    // The size before the push is the item's own index. The four vectors must stay in step, since
    // one index is used for all of them.
    item->Init(*this, static_cast<int>(childObjScrollSnapItem.size()));
    childObjScrollSnapItem.push_back(item);
    childrenDistancesAbs.push_back(0);
  }
  childrenDistances.assign(childObjs.size(), 0);
}

void ScrollRectSnap::MoveToChildAtIndex(int index) {
  clickSelectedIndex = index;
  // Update clears this once the target is the nearest card. The owner's handler below is called at
  // once, before the strip has moved.
  moveToClickedItem = true;
  if (selectionClicked) selectionClicked(*childObjScrollSnapItem.at(index));
}

void ScrollRectSnap::SelectNextItem() {
  // Before the first Update the selection is -1, so this targets card 0.
  MoveToChildAtIndex(GetRightSiblingIndex());
}

Ref<ScrollRectSnapItem> ScrollRectSnap::GetSelectedItem() const {
  if (itemSelectedIndex < 0) return {};
  return childObjScrollSnapItem.at(itemSelectedIndex);
}

void ScrollRectSnap::DisableScrolling() {
  scrollRect->SetEnabled(false);
  SetEnabled(false);
}

void ScrollRectSnap::EnableScrolling() {
  scrollRect->SetEnabled(true);
  SetEnabled(true);
}

int ScrollRectSnap::GetLeftSiblingIndex() const {
  return Wrap(itemSelectedIndex - 1, static_cast<int>(childObjs.size()));
}

int ScrollRectSnap::GetRightSiblingIndex() const {
  return Wrap(itemSelectedIndex + 1, static_cast<int>(childObjs.size()));
}

void ScrollRectSnap::Update() {
  if (childObjs.empty()) return;
  for (size_t i = 0; i < childObjs.size(); ++i) {
    const float x = childObjs[i]->Position().x;
    childrenDistances[i] = x - static_cast<float>(centerPos);
    childrenDistancesAbs[i] = std::abs(childrenDistances[i]);
    // Every card goes back to plain size first, so one that has left the middle does not keep its
    // enlargement.
    childObjs[i]->SetLocalScale({1, 1, 0});
  }
  // The first of the nearest, so that a tie goes to the lower index.
  const int candidate = static_cast<int>(std::ranges::min_element(childrenDistancesAbs) -
                                         childrenDistancesAbs.begin());
  if (candidate != itemSelectedIndex) {
    itemSelectedIndex = candidate;
    SetActionsOnSelectionChange();
    if (!moveToClickedItem) PlaySelectionSound();
  }
  // During a glide LerpToItem sets the selection to the target, and the next frame sets it back to
  // the nearest card. On the frame of arrival the two already agree, so the block above is
  // skipped, and this call is what activates the target.
  if (moveToClickedItem) {
    SetActionsOnSelectionChange();
    if (clickSelectedIndex == itemSelectedIndex) moveToClickedItem = false;
  }
  minItemTransform = childObjs[itemSelectedIndex];
  // An exception here costs the frame its sizes and orders, but the glide below still goes on.
  try {
    SetItemsScaleAndOrders();
  } catch (const std::exception& error) {
    LogWarning("{}", error.what());
  }
  // While a finger drags the strip, nothing pulls against it.
  if (!IsDragging()) LerpToItem();
}

// Runs on every frame of a glide to a tapped card, and reaches the selected card twice per call,
// so the callbacks must bear being repeated.
void ScrollRectSnap::SetActionsOnSelectionChange() {
  childObjScrollSnapItem[itemSelectedIndex]->ActivatedCard();
  for (size_t i = 0; i < childObjScrollSnapItem.size(); ++i) {
    if (static_cast<int>(i) == itemSelectedIndex) {
      childObjScrollSnapItem[i]->ActivatedCard();
    } else {
      childObjScrollSnapItem[i]->DeactivatedCard();
    }
  }
}

void ScrollRectSnap::PlaySelectionSound() {
  // The first call only counts, so the selection made as the strip opens is silent.
  if (selectionSoundTimesPlayed++ > 0 && selectionSound) selectionSound->Play();
}

float ScrollRectSnap::Scale(float distance) const {
  // Falls evenly from the middle to half a screen away. With centerPos 960 and itemMaxScale 1.25,
  // a card 480 pixels off gets 1 + 0.25 * 0.5 = 1.125, and one at 960 or beyond gets 1.
  const float near =
      std::clamp(1 - distance / static_cast<float>(std::max(centerPos, 1)), 0.f, 1.f);
  return 1 + (itemMaxScale - 1) * near;
}

void ScrollRectSnap::SetItemsScaleAndOrders() {
  ScrollRectSnapItem& selected = *childObjScrollSnapItem[itemSelectedIndex];
  const float own = Scale(childrenDistancesAbs[itemSelectedIndex]);
  selected.object->SetLocalScale({own, own, 0});
  selected.SetSortingOrder(3);
  const float left = Scale(childrenDistancesAbs[GetLeftSiblingIndex()]);
  selected.leftSibling->SetSortingOrder(2);
  selected.leftSibling->object->SetLocalScale({left, left, 0});
  const float right = Scale(childrenDistancesAbs[GetRightSiblingIndex()]);
  selected.rightSibling->SetSortingOrder(2);
  selected.rightSibling->object->SetLocalScale({right, right, 0});
  // The outer pair goes behind the inner one. In a strip of three cards the left neighbour's left
  // is the right neighbour, so these later calls win and both end at 1.
  selected.leftSibling->leftSibling->SetSortingOrder(1);
  selected.rightSibling->rightSibling->SetSortingOrder(1);
}

void ScrollRectSnap::LerpToItem() {
  // Every card was measured in this frame, so the target's distance is at hand even though another
  // card is nearest.
  if (moveToClickedItem && itemSelectedIndex != clickSelectedIndex)
    itemSelectedIndex = clickSelectedIndex;
  const float distance = childrenDistancesAbs[itemSelectedIndex];
  if (distance <= 0) return;
  RectTransform& rect = content->Rect();
  positionToNear = rect.AnchoredPosition();
  // The distances are screen pixels and the content moves in canvas units.
  const float units = distance / std::max(Screen::PixelsPerUnit(), 0.001f);
  // A card right of the middle needs the content to move left, and the other way round.
  const float target = childrenDistances[itemSelectedIndex] > 0 ? positionToNear.x - units
                                                                : positionToNear.x + units;
  // Covers a share of what is left: for a card 100 units off and a frame of 0.02 s the factor is
  // 0.05, a move of 5 units. The clamp stops a long frame from overshooting.
  const float factor = std::clamp(Time::Delta() * 2.5f, 0.f, 1.f);
  rect.SetAnchoredPosition({Lerp(positionToNear.x, target, factor), positionToNear.y});
}

void UIInfiniteScrollSiblingsStarter::Init() {
  if (!scrollRect) scrollRect = object->Get<ScrollView>();
  Object& content = *scrollRect->content;
  const int count = content.ChildCount();
  // A strip this short is left as it is, without the endless scroll or the centring.
  if (count <= minimalChildCount) return;
  // Always takes the current last child, so eight cards 0 to 7 become 5, 6, 7, 0, 1, 2, 3, 4. This
  // keeps the circular order and puts the first card at index reorderLastChildren.
  for (int i = 0; i < reorderLastChildren; ++i)
    content.Child(count - 1).SetAsFirstSibling();
  // The strip goes round from here on, and its first card starts in the middle.
  Ref<EndlessScroll> endless = object->Get<EndlessScroll>();
  if (endless) endless->Init();
  const Object& first = content.Child(reorderLastChildren);
  const Object& viewport = *content.Parent();
  const float middle =
      viewport.ToLocal(viewport.ToWorld(Vec3(viewport.Rect().LocalRect().Center(), 0))).x;
  const float at = viewport.ToLocal(first.Position()).x;
  const Vec2 position = content.Rect().AnchoredPosition();
  // Shifts the content by the gap between the two points: with the middle at 0 and the card at
  // 300, it moves 300 to the left.
  content.Rect().SetAnchoredPosition({position.x + middle - at, 0});
}

void MenuCardItem::Wake() {
  scrollItem = object->Get<ScrollRectSnapItem>();
  if (!scrollItem) return;
  // Without these handlers a card would not change colour when it is selected.
  scrollItem->onActivate = [this] { SetActive(); };
  scrollItem->onDeactivate = [this] { SetInactive(); };
}

void MenuCardItem::SetActive() {
  // Ends the opposite fade first, as two fades at once would write the same colours.
  StopAllTasks();
  Run(ActivateCard());
}

void MenuCardItem::SetInactive() {
  StopAllTasks();
  Run(DeactivateCard());
}

Task MenuCardItem::ActivateCard() {
  // Starting from the colours on show lets a fade that was cut off halfway continue without a
  // jump.
  const Color background = backgroundImage->color;
  const Color line = outline ? outline->color : outlineColor;
  co_await OverTime(0.4f, [this, background, line](float t) {
    const float e = LerpUtils::EaseIn(t);
    backgroundImage->color = Lerp(background, activeColor, e);
    if (outline) outline->color = Lerp(line, outlineColor, e);
  });
}

Task MenuCardItem::DeactivateCard() {
  const Color background = backgroundImage->color;
  const Color line = outline ? outline->color : outlineColor;
  co_await OverTime(0.8f, [this, background, line](float t) {
    const float e = LerpUtils::EaseOut(t);
    backgroundImage->color = Lerp(background, inactiveColor, e);
    // Only the alpha goes to zero; the outline keeps its hue until ActivateCard brings it back.
    if (outline) outline->color = Lerp(line, line.WithAlpha(0), e);
  });
}

void MenuCardItem::SetCardInitActiveStars(int activeStars) {
  // Writes every star, so a lower number also dims stars that were gold. A number beyond the list
  // turns them all gold.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    stars[i]->color = i < activeStars ? kStarGold : kStarDim;
}

Task MenuCardItem::ActivateStar(int index) {
  Ref<Image> star = stars.at(index);
  const Color from = star->color;
  // The star turns gold while it grows to 1.4, and the second half brings it back to its plain
  // size.
  co_await OverTime(0.4f, [star, from](float t) {
    const float e = LerpUtils::EaseOut(t);
    star->color = Lerp(from, kStarGold, e);
    star->object->SetLocalScale(Vec3(Lerp(1.f, 1.4f, e)));
  });
  co_await OverTime(0.4f, [star](float t) {
    star->object->SetLocalScale(Vec3(Lerp(1.4f, 1.f, LerpUtils::EaseIn(t))));
  });
}

}  // namespace brinko::monster_letters
