/*
 * Builds a five-page strip of cards in code and turns it one page per swipe. The page number
 * numSlider drives the strip's resting place, the lit dot, the shop button and the spoken lines.
 * AddTo has to fill the picture and dot lists before Start runs, because they are indexed by page
 * from then on. OnEndDrag only changes the number and restarts the voice; Update then slides the
 * strip frame by frame until it rests.
 */
#include "screens/tutorial/ui_tutorial.h"

#include "content/content_lookup.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "menus/shelf/ui_image_download.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "shell/scene_flow.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

/// Canvas units a frame.
constexpr float kSlideSpeed = 40;
// Counted from 1, like numSlider. The buy button shows on this page alone.
constexpr int kShopPage = 2;

Asset<AudioClip> Spoken(std::string_view key, int page) {
  return LoadBuiltIn<AudioClip>(
      fmt::format("Sounds/{}/Tutorial/ui_tutorial_{}_{}", Language::Code(), key, page));
}

// Page 3 gives "ui_tutorial_es_v01_step_03.jpg" in Spanish and "ui_tutorial_step_03.jpg"
// otherwise. The zero is part of the pattern, so page numbers must stay below 10.
std::string PictureName(int page) {
  return fmt::format("ui_tutorial_{}step_0{}.jpg", Language::Is(LANGUAGE::ES) ? "es_v01_" : "",
                     page);
}

}  // namespace

void UITutorial::AddTo(Object& canvas) {
  auto& tutorial = canvas.Add<UITutorial>();
  tutorial.voice = canvas.Add<AudioSource>();
  tutorial.voice->playOnWake = false;
  AddBox(canvas, "SwipeArea").Add<Image>(kClear);
  tutorial.content = AddBox(canvas, "Content");
  Object& points = *AddRow(canvas, "Points", {.y = 0, .h = 8, .dy = 54}, 5).object;
  for (int page = 1; page <= numSliders; ++page) {
    tutorial.AddSlider(page);
    tutorial.pointsTutorial.emplace_back(
        AddPanel(points, "Point", {.w = 7, .h = 7}, {.radius = kRound}));
  }

  const TextButton buy = AddButton(canvas, "ButtonBuy", Texts::GetTextUI("ts_buy"),
                                   {.y = 0, .w = 90, .h = 24, .dy = 79}, kYellow);
  buy.button.onClick.Connect(GoToBuyBrinko);
  tutorial.buttonBuyBrinko = buy.object;
  AddButton(canvas, "ButtonContinue", Texts::GetTextUI("ui_tutorial_continue"),
            {.y = 0, .w = 140, .h = 30, .dy = 27})
      .button.onClick.Connect(GoToNext);
}

void UITutorial::AddSlider(int page) {
  // Page 1 is centred at 0.5 and page 2 at 1.5, so neighbours lie one canvas width apart, the same
  // step that RestingX takes.
  Object& slider = AddBox(*content, fmt::format("Page{}", page), {.x = page - 0.5f});
  Object& card = *AddPanel(slider, "Card", {.w = 160, .h = 236, .dy = 42}, {.radius = 14}).object;
  // Appended in page order, since RunLoadImagSliders finds page n at index n - 1.
  pictures.emplace_back(UIImageDownload::AddTo(
      AddPicture(card, "Picture", {}, {.y = 1, .w = 144, .h = 144, .dy = -80})));
  AddLabel(card, "Title", Texts::GetTextUI(fmt::format("ui_tutorial_title_{}", page)),
           {.y = 0, .w = -14, .h = 20, .dy = 69}, kTitle);
  AddLabel(card, "Text", Texts::GetTextUI(fmt::format("ui_tutorial_desc_{}", page)),
           {.y = 0, .w = -20, .h = 48, .dy = 33}, {.size = 10});
}

// Stored on opening rather than at the end, so leaving halfway still counts as having seen the
// tutorial.
void UITutorial::Wake() {
  Settings::SetInt(SettingKeys::FIRST_TIME, 1);
}

void UITutorial::Start() {
  BrinkoAnalytics::LogScreen("tutorial_intro");
  RefreshPointsTutorial();
  // The handle is kept so that a swipe can stop the speech. The picture loads below run on
  // whatever page shows.
  saying = Run(SayPage(numSlider));
  Run(RunLoadImagSliders());
}

// Starts one load every quarter of a second instead of five in one frame; the fifth begins about a
// second after the first.
Task UITutorial::RunLoadImagSliders() {
  for (int page = 1; page <= numSliders; ++page) {
    const std::string name = PictureName(page);
    pictures[page - 1]->LoadImgByUrl(
        {.url = Hosts::URL_TUTORIALS_IMGS() + name, .nameFile = name, .passInController = true});
    co_await Seconds(0.25f);
  }
}

// On a canvas 400 wide, page 1 rests at 0 and page 3 at -800. The width is read on each call, so a
// resized canvas moves the target and Update follows it.
float UITutorial::RestingX() const {
  return -object->Rect().Width() * (numSlider - 1);
}

void UITutorial::Update() {
  const float x = content->Rect().AnchoredPosition().x;
  // The exact comparison, here and in OnEndDrag, needs the slide to end on the target itself;
  // stopping just short would block further swipes.
  if (x != RestingX())
    content->Rect().SetAnchoredPosition({MoveTowards(x, RestingX(), kSlideSpeed), 0});
}

void UITutorial::OnEndDrag(const PointerEvent& event) {
  // A swipe during a slide is ignored, so one slide covers one page.
  if (content->Rect().AnchoredPosition().x != RestingX()) return;
  const bool dragRight = event.pressPosition.x < event.position.x;
  // Dragging right goes back a page, and a release at the press's own x counts as forward. On page
  // 1 a drag right asks for page 0 and is clamped to 1.
  const int shown =
      std::exchange(numSlider, std::clamp(numSlider + (dragRight ? -1 : 1), 1, numSliders));
  RefreshPointsTutorial();
  // At either end the page stays the same, and its speech goes on instead of starting over.
  if (numSlider == shown) return;
  // Two running SayPage tasks would both change the clip of the one voice.
  saying.Stop();
  saying = Run(SayPage(numSlider));
}

void UITutorial::RefreshPointsTutorial() {
  for (int page = 1; page <= numSliders; ++page)
    pointsTutorial[page - 1]->color = page == numSlider ? kBlue : kSky;
  buttonBuyBrinko->SetActive(numSlider == kShopPage);
}

Task UITutorial::SayPage(int page) {
  voice->Stop();
  for (const std::string_view key : {"title", "desc"}) {
    voice->clip = Spoken(key, page);
    voice->Play();
    // The source holds one clip at a time, so the description waits for the title: a title of 2
    // seconds is followed after 2.3.
    co_await Seconds(LengthOf(voice->clip) + 0.3f);
  }
}

void UITutorial::GoToNext() {
  if (DataController::IsSignedIn()) return SceneFlow::LoadMainScene();
  Settings::SetInt(SettingKeys::FIRST_OPEN, 1);
  SceneFlow::LoadLoginSingUpScene();
}

void UITutorial::GoToBuyBrinko() {
  BrinkoAnalytics::LogButtonTouch("buy_brinko");
  Device::Current().OpenUrl(
      Language::Is(LANGUAGE::EN)
          ? Settings::GetString("SHOP_URL_EN", "https://shop.brinko.example/en")
          : Settings::GetString("SHOP_URL", "https://shop.brinko.example/"));
}

}  // namespace brinko
