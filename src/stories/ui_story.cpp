/*
 * Lays out the story's screen and drives its progress bar, next button, keyword window and
 * tappable words. UIStory is the front: ResizeUI places the page from the screen size, and the bar
 * calls pass on to UIStoryBar. The bar keeps its goal in pagesRead, and its Update moves the fill
 * there over several frames. WordClick works apart from these, turning a tapped pixel into a word
 * for its handler.
 */
#include "stories/ui_story.h"

#include "behaviours/animate_scale_pop_up.h"
#include "challenges/kit/banner.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "stories/ui_hand_move.h"

namespace brinko {

void UIStoryBar::StartUp() {
  if (std::exchange(started, true)) return;
  widthBar = rectBarRange->Rect().Width();
  rectT = object;
}

void UIStoryBar::Show() {
  if (!IsLive()) return;
  // The running slide is stopped first, so that two tasks do not pull at the position together;
  // the new one starts from wherever the bar stands.
  barPositioner.Stop();
  barPositioner = Run(BarPosition(0));
}

void UIStoryBar::Hide() {
  if (!IsLive()) return;
  barPositioner.Stop();
  barPositioner = Run(BarPosition(-40));
}

void UIStoryBar::Reset() {
  fillWidth = 0;
  pagesRead = 0;
  actualPages = 0;
  rectBarFilled->Rect().SetSizeDelta({0, rectBarFilled->Rect().AnchorMin().y});
  increase = false;
}

void UIStoryBar::SetInfo(int count, bool /*flag*/) {
  StartUp();
  Reset();
  pages = count;
  pagesRead = 0;
}

void UIStoryBar::SetProgress() {
  rectBarFilled->Rect().SetSizeDelta({fillWidth, rectBarFilled->Rect().SizeDelta().y});
}

void UIStoryBar::Update() {
  if (pages <= 0) return;
  const float target = static_cast<float>(pagesRead);
  // The shown count follows pagesRead at one page per fillTime going up and per restFillTime going
  // down, and the limits keep it from passing the goal. With a width of 300 and 6 pages, a count
  // of 2 fills 100.
  if (actualPages < target) {
    actualPages = std::min(target, actualPages + Time::Delta() / fillTime);
  } else if (actualPages > target) {
    actualPages = std::max(target, actualPages - Time::Delta() / restFillTime);
  }
  // The fill's anchors span the bar's height, so its width alone is set.
  rectBarFilled->Rect().SetSizeDelta(
      {widthBar * actualPages / static_cast<float>(pages), rectBarFilled->Rect().SizeDelta().y});
}

Task UIStoryBar::BarPosition(float target) {
  if (!rectT) StartUp();
  RectTransform& rect = rectT->Rect();
  const Vec2 from = rect.AnchoredPosition();
  if (from.y == target) co_return;
  const Vec2 to{from.x, target};
  for (float share = 0; share < 1;) {
    // The share grows by elapsed seconds, so a slide lasts one second whatever its distance: from
    // 0 to -40 it is at -20 after half a second.
    share = std::min(1.0f, share + Time::Delta());
    rect.SetAnchoredPosition(from + (to - from) * share);
    if (share < 1) co_await NextFrame();
  }
}

void UIStoryCardFinalView::SetImage(Asset<Sprite> sprite) {
  image->sprite = std::move(sprite);
}

void UIButtonNextStory::Start() {
  if (anim) anim->stop = true;
}

void UIButtonNextStory::SetEnable() {
  enabledTouch = true;
  background->color = blue;
  if (anim) anim->RunAgain();
  SetInteraction(true);
}

void UIButtonNextStory::SetDisable() {
  enabledTouch = false;
  background->color = grey;
  if (anim) anim->stop = true;
  SetInteraction(false);
}

void UIButtonNextStory::SetInteraction(bool enabled) {
  canvas->blocksTouches = enabled;
  canvas->interactable = enabled;
}

// Touch is switched along with alpha, since a group that is merely transparent could still take
// touches meant for what lies behind it.
void UIUtils::ActiveCanvasGroup(CanvasGroup& group, bool active) {
  group.alpha = active ? 1.0f : 0.0f;
  group.blocksTouches = active;
  group.interactable = active;
}

void BestFitGroup::Start() {
  for (const Ref<Label>& label : object->GetAllInChildren<Label>(Search::All)) {
    normalizer.AddText(label);
  }
}

void WordClick::Start() {
  if (!text) text = object->Get<Label>();
  rt = object;
  for (Ref<Object> each = object->Parent(); each; each = each->Parent()) {
    canvas = each;
  }
}

// Everything outside this list counts as part of a word, so "don't" stays whole and "stop!" keeps
// its mark.
bool WordClick::isWord(char32_t character) {
  constexpr std::u32string_view kSeparators = U"\t\n ,.;<>";
  return kSeparators.find(character) == std::u32string_view::npos;
}

std::string WordClick::WordAt(Vec2 pixel) const {
  const int tapped = text->CharacterAt(pixel);
  if (tapped < 0) return {};
  const auto characters = text->Layout().Characters();
  if (!isWord(characters[tapped].code)) {
    // A separator belongs to the word before it.
    int before = tapped - 1;
    while (before >= 0 && !isWord(characters[before].code))
      --before;
    if (before < 0) return {};
    // The search starts again from the centre of the nearest word character before the tap: in
    // "red, blue" a tap on the space goes back past the comma to the d and returns "red".
    return WordAt(text->ScreenCenterOf({before, 1}));
  }
  int first = tapped;
  while (first > 0 && isWord(characters[first - 1].code))
    --first;
  int last = tapped;
  while (last + 1 < Count(characters) && isWord(characters[last + 1].code))
    ++last;
  return text->Layout().TextOf({first, last - first + 1});
}

void WordClick::Click(Vec2 pixel) {
  const int tapped = text->CharacterAt(pixel);
  if (tapped < 0) return;
  const std::string word = WordAt(pixel);
  if (onWordTouch) {
    onWordTouch(word);
  } else {
    const char32_t code = text->Layout().Characters()[tapped].code;
    LogInfo("clicked ({}) {} {}", word, static_cast<uint32_t>(code),
            text->Layout().TextOf({tapped, 1}));
  }
}

void UIStory::Start() {
  ResizeUI();
  barStory->uIStory = this;
  if (handHint) handHint->Run(handHint->ShowHandHint(1));
  Banner().SetBannerWhite();
}

// The picture is placed first, since the text's height is what remains between it and the bottom
// bar. On 1000 by 1600 with a bar of 200, the picture is 910 by 728 at -50, and the text is 1600 -
// 200 - 778 = 622 high at -778.
void UIStory::ResizeUI() {
  const Vec2 size = object->Rect().Size();
  const float bottom = barBottom->Rect().Height();
  LogInfo("<story> - barh: {}", bottom);
  wImgPage = size.x * 91 / 100;
  hImgPage = wImgPage / 1.25f;
  imagePage->Rect().SetSize({wImgPage, hImgPage});
  imagePage->Rect().SetAnchoredPosition({0, -size.x * 5 / 100});
  const float y = imagePage->Rect().AnchoredPosition().y;
  hText = size.y - bottom - (hImgPage - y);
  textPage->Rect().SetSize({wImgPage, hText});
  textPage->Rect().SetAnchoredPosition({0, -(hImgPage - y)});
  // The end view takes the text's place, down over the bottom bar that it hides.
  endView->Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1});
  // With the same numbers this is 622 + 200 - 20 = 802 high, starting 20 above the text.
  endView->Rect().SetSize({wImgPage, hText + bottom - size.x * 2 / 100});
  endView->Rect().SetAnchoredPosition(textPage->Rect().AnchoredPosition() +
                                      Vec2{0, size.x * 2 / 100});
  wWindowsKeyword = size.x * 50 / 100;
  xPosYWindowsKeyword = (size.y - bottom) * 50 / 100;
  windowsKeyword->Rect().SetSize({wWindowsKeyword, windowsKeyword->Rect().Height()});
  windowsKeyword->Rect().SetAnchoredPosition({0, -xPosYWindowsKeyword});
}

void UIStory::SetImagePage(Asset<Texture> texture) {
  imagePage->Get<Image>()->texture = std::move(texture);
}

void UIStory::SetImageKeyword(Text label, Asset<Texture> texture) {
  textKeyword->text = std::move(label);
  imgKeyword->texture = std::move(texture);
  Run(DisplayKeyWordView());
}

Task UIStory::DisplayKeyWordView() {
  LogWarning("<story> >> DisplayKeyWordView()");
  UIUtils::ActiveCanvasGroup(*cgKeywordView, true);
  // The container follows the view by a tenth of a second. IsKeywordShown reads the container, so
  // on a first showing it stays false during that wait.
  co_await Seconds(0.1f);
  UIUtils::ActiveCanvasGroup(*cgContainerKeryword, true);
}

void UIStory::HideKeyWordView() {
  UIUtils::ActiveCanvasGroup(*cgKeywordView, false);
  UIUtils::ActiveCanvasGroup(*cgContainerKeryword, false);
}

bool UIStory::IsKeywordShown() const {
  return cgContainerKeryword->alpha > 0;
}

void UIStory::InitBar(int pages) {
  barStory->Show();
  barStory->SetInfo(pages, false);
  // Comes after SetInfo, which sets the count to zero; the fill then grows from empty to the first
  // page.
  barStory->pagesRead = 1;
}

void UIStory::IncreaseBar() {
  barStory->Increase();
}

void UIStory::DecreaseBar() {
  barStory->Decrease();
}

void UIStory::ResetBar() {
  barStory->Reset();
}

void UIStory::SetTouchColor() {
  buttonNext->Get<Image>()->color = colorButtonTouch;
}

void UIStory::SetNormalColor() {
  buttonNext->Get<Image>()->color = colorButtonNormal;
}

void UIStory::RunAnimationButtonNext() {
  SetTouchColor();
  animButtonNext->RunAgain();
  arrowButtonNext->color = colorArrowWhite;
}

// Undoes the three changes made by RunAnimationButtonNext: button colour, animation and arrow
// colour.
void UIStory::StopAnimationButtonNext() {
  SetNormalColor();
  animButtonNext->stop = true;
  arrowButtonNext->color = colorArrowNormal;
}

}  // namespace brinko
