#pragma once

#include <array>

#include "core/records/activity_info.h"
#include "platform/scene/object.h"
#include "shell/main_scene_link.h"

namespace brinko {

class CanvasGroup;
class Image;
class Label;
class MoreInfoPanel;
class ScrollView;
class UIVisualReminder;

/// The window of the main scene with all that the product in use offers, in up to four tabs.
class UIWindowsAccessActivities final : public Component {
 public:
  using Tab = MainSceneLink::Tab;

  /// Hidden, over all of `canvas`.
  static UIWindowsAccessActivities& AddTo(Object& canvas);

  Ref<UIVisualReminder> visualReminder;
  Ref<MoreInfoPanel> moreInfo;
  /// In canvas units.
  Vec2 windowSize{0};

  void ShowWindowsAccessActivities();
  void HideWindowsAccessActivities();
  bool IsShown() const;
  void ShowContent(Tab tab);
  Object& Content(Tab tab) const;
  static void ResetParametersViewsON() { MainSceneLink::Instance().tab.reset(); }

  void Start() override { ResetParametersViewsON(); }
  void LateUpdate() override;

 private:
  struct Page {
    Ref<Image> header;
    Ref<Label> title;
    Ref<ScrollView> view;
  };

  void AddPage(Tab tab, Object& panel, float top);
  const Page& PageOf(Tab tab) const { return pages[static_cast<size_t>(tab)]; }
  /// The tabs for this account and product, in order; the first is selected.
  static std::vector<Tab> OfferedTabs();
  void ShowTabs(const std::vector<Tab>& tabs);
  /// Fills the tab's cards, scrolled to where the child left them, also before an activity.
  void BuildSection(Tab tab, const std::vector<ActivityInfo>& activities);
  void RebuildResources();
  Task RefreshFileResources();

  Ref<CanvasGroup> canvasGroup;
  Ref<Object> header;
  Ref<Object> textAdviceNeedResources;
  std::array<Page, 4> pages;
  std::optional<ARDISPLAY> lastModeUser;
};

}  // namespace brinko
