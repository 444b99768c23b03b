#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/scroll_view.h"

namespace brinko {
class AudioSource;
class Canvas;
}  // namespace brinko

namespace brinko::monster_letters {

class ScrollRectSnap;

/// One card of the strip; a tap makes it the target when the owner allows taps.
class ScrollRectSnapItem final : public Component, public ClickHandler {
 public:
  Ref<Object> t;
  Ref<Canvas> cv;
  /// Its neighbours among the content's children at its first frame, wrapping at both ends.
  Ref<ScrollRectSnapItem> leftSibling;
  Ref<ScrollRectSnapItem> rightSibling;
  int siblingIndex = 0;
  int scrollItemIndex = 0;
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  Ref<ScrollRectSnap> scrollRectSnap;

  void Init(ScrollRectSnap& carousel, int index);
  void SetSortingOrder(int order);
  void ActivatedCard() const;
  void DeactivatedCard() const;

  void Start() override;
  void OnClick(const PointerEvent& event) override;
};

/// A horizontal strip of cards whose card nearest the middle of the screen is the selected one:
/// it is drawn largest and in front, and the strip glides until it sits in the middle.
class ScrollRectSnap final : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Ref<Object> content;
  std::vector<Ref<Object>> childObjs;
  std::vector<Ref<ScrollRectSnapItem>> childObjScrollSnapItem;
  std::vector<float> childrenDistances;
  std::vector<float> childrenDistancesAbs;
  Ref<Object> minItemTransform;
  /// Half the screen's width, in pixels.
  int centerPos = 0;
  /// The owner's handler of a targeted card.
  std::function<void(ScrollRectSnapItem&)> selectionClicked;
  /// Whether the owner lets a tap target a card.
  std::function<bool()> canClick;
  int itemSelectedIndex = -1;
  Vec2 positionToNear{0};
  float itemMaxScale = 1.25f;
  bool moveToClickedItem = false;
  int clickSelectedIndex = 0;
  int selectionSoundTimesPlayed = 0;
  Ref<AudioSource> selectionSound;

  void MoveToChildAtIndex(int index);
  void SelectNextItem();
  /// Absent before the first frame.
  Ref<ScrollRectSnapItem> GetSelectedItem() const;
  void DisableScrolling();
  void EnableScrolling();
  int GetLeftSiblingIndex() const;
  int GetRightSiblingIndex() const;
  bool IsDragging() const { return scrollRect && scrollRect->IsDragging(); }

  void Start() override;
  void Update() override;

 private:
  void Collect();
  void SetActionsOnSelectionChange();
  void SetItemsScaleAndOrders();
  void LerpToItem();
  void PlaySelectionSound();
  float Scale(float distance) const;
};

/// Puts the last children of the strip first, so that there are cards on both sides of the first
/// one, and centres that first card.
class UIInfiniteScrollSiblingsStarter final : public Component {
 public:
  Ref<ScrollView> scrollRect;
  int minimalChildCount = 5;
  int reorderLastChildren = 3;

  void Init();
};

/// A letter card of the menu, with its three stars.
class MenuCardItem final : public Component {
 public:
  std::string itemId;
  Ref<Image> backgroundImage;
  Ref<Image> iconImage;
  Ref<Image> outline;
  std::vector<Ref<Image>> stars;
  Color activeColor = kWhite;
  Color inactiveColor = kWhite;
  Color outlineColor = kWhite;
  Ref<ScrollRectSnapItem> scrollItem;

  void SetActive();
  void SetInactive();
  /// Colours the first stars gold at once.
  void SetCardInitActiveStars(int activeStars);
  Task ActivateStar(int index);

  void Wake() override;

 private:
  Task ActivateCard();
  Task DeactivateCard();
};

inline constexpr Color kStarGold = Color::Bytes(242, 201, 76);
inline constexpr Color kStarDim{0, 0, 0, 0.25f};

}  // namespace brinko::monster_letters
