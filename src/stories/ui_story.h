#pragma once

#include <functional>

#include "challenges/widgets/text/best_fit.h"
#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace brinko {

class AnimateScalePopUp;
class Button;
class CanvasGroup;
class Image;
class Label;
class Sprite;
class Texture;
class UIHandMove;
class UIStory;

/// The page progress of a story: its fill follows the pages read, and it slides away at the end.
class UIStoryBar final : public Component {
 public:
  int pages = 0;
  int pagesRead = 0;
  Ref<UIStory> uIStory;
  Ref<Object> rectBarRange;
  Ref<Object> rectBarFilled;
  Ref<Object> rectT;
  float fillWidth = 0;
  float widthBar = 0;
  bool increase = false;
  /// Seconds a page upwards, and downwards.
  float fillTime = 0.5f;
  float restFillTime = 1;
  float actualPages = 0;
  bool started = false;
  TaskHandle barPositioner;

  void StartUp();
  void Show();
  void Hide();
  void Reset();
  void SetInfo(int count, bool flag);
  void Increase() { ++pagesRead; }
  void Decrease() { --pagesRead; }
  void SetProgress();
  /// Whether it stands where it was last sent.
  bool IsMoving() const { return barPositioner.IsRunning(); }

  void Start() override { StartUp(); }
  void Update() override;

 private:
  Task BarPosition(float target);
};

/// A picture of the end view.
class UIStoryCardFinalView final : public Component {
 public:
  Ref<Image> image;
  void SetImage(Asset<Sprite> sprite);
};

enum class caseQuestionStory { MULTIPLE_TEXT, MULTIPLE_IMG, ORDER };

/// The "next" button of a question window: blue and pulsing when it may be touched, else grey.
class UIButtonNextStory final : public Component {
 public:
  Color blue;
  Color grey;
  Ref<Image> background;
  Ref<Image> arrow;
  Ref<AnimateScalePopUp> anim;
  Ref<CanvasGroup> canvas;
  bool enabledTouch = false;
  caseQuestionStory currentCase = caseQuestionStory::MULTIPLE_TEXT;

  void Start() override;
  void SetEnable();
  void SetDisable();
  void SetInteraction(bool enabled);
  void Touch() {}
  void DisplayCheckmark() {}
};

namespace UIUtils {
void ActiveCanvasGroup(CanvasGroup& group, bool active);
}

/// Gives the labels below it one best-fit size.
class BestFitGroup final : public Component {
 public:
  BestFitNormalizer normalizer;
  void Start() override;
  void Update() override { normalizer.Update(); }
};

/// Finds the word under a tap on a plain text.
class WordClick final : public Component {
 public:
  Ref<Label> text;
  Ref<Object> rt;
  Ref<Object> canvas;
  Ref<Object> debugObject;
  std::function<void(const std::string&)> onWordTouch;
  float scaleFactor = 1;

  void Start() override;
  /// The word around the character under the pixel, or empty between characters.
  std::string WordAt(Vec2 pixel) const;
  void Click(Vec2 pixel);
  static bool isWord(char32_t character);
};

class StoryHLRect final : public Component {
 public:
  std::function<void()> onclick;
  void Click() {
    if (onclick) onclick();
  }
};

/// The story's screen: the page picture, the page text below it, the keyword window, the Begin,
/// Back and Next buttons and the end view.
class UIStory final : public Component {
 public:
  Ref<UIStoryBar> barStory;
  Ref<Object> imagePage;
  Ref<Object> textPage;
  Ref<Object> barBottom;
  Ref<Object> windowsKeyword;
  Ref<Image> imgKeyword;
  Ref<CanvasGroup> cgKeywordView;
  Ref<CanvasGroup> cgContainerKeryword;
  Ref<Label> textKeyword;
  float wImgPage = 0;
  float wWindowsKeyword = 0;
  float xPosYWindowsKeyword = 0;
  float hImgPage = 0;
  float hText = 0;
  Ref<Object> buttonBack;
  Ref<Object> buttonNext;
  Ref<Object> buttonBegin;
  Ref<Object> endView;
  Ref<Label> endText;
  Ref<Image> buttonExit;
  Color colorButtonNormal;
  Color colorButtonTouch;
  Color colorArrowNormal;
  Color colorArrowWhite;
  Ref<UIHandMove> handHint;
  Ref<AnimateScalePopUp> animButtonNext;
  Ref<Image> arrowButtonNext;

  void Start() override;
  void ResizeUI();
  void SetImagePage(Asset<Texture> texture);
  void SetImageKeyword(Text label, Asset<Texture> texture);
  Task DisplayKeyWordView();
  void HideKeyWordView();
  void InitBar(int pages);
  void IncreaseBar();
  void DecreaseBar();
  void ResetBar();
  void PlayKeywordSound() { DecreaseBar(); }
  void SetTouchColor();
  void SetNormalColor();
  void RunAnimationButtonNext();
  void StopAnimationButtonNext();
  bool IsKeywordShown() const;
};

}  // namespace brinko
