#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

class AudioSource;
class Image;
class UIImageDownload;

/// The pages that introduce the app on its first start. A swipe turns them.
class UITutorial final : public Component, public DragHandler {
 public:
  static constexpr int numSliders = 5;

  static void AddTo(Object& canvas);

  /// From 1.
  int CurrentPage() const { return numSlider; }

  /// Says each page's title and text as the page shows.
  Ref<AudioSource> voice;

  void Wake() override;
  void Start() override;
  void Update() override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void AddSlider(int page);
  Task RunLoadImagSliders();
  void RefreshPointsTutorial();
  Task SayPage(int page);
  float RestingX() const;
  static void GoToNext();
  static void GoToBuyBrinko();

  int numSlider = 1;
  Ref<Object> content;
  Ref<Object> buttonBuyBrinko;
  std::vector<Ref<UIImageDownload>> pictures;
  std::vector<Ref<Image>> pointsTutorial;
  TaskHandle saying;
};

}  // namespace brinko
