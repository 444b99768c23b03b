/*
 * Runs a single speech banner that shows a companion's portrait and a text while clips play. The
 * `ShowMessage...` calls with an id or audio work out a duration and go through `Say`, which sets
 * the text, silences the last message, pops the banner in and starts the voice. Three task
 * handles, for the pending hide, the shrinking and the voice, and one scale tween are shared by
 * all showing and hiding, so each new state first stops what the last one left running. Hiding by
 * shrinking leaves the voice alone, while `HideMessageNow` cuts it off.
 */
#include "challenges/framework/ui_companion_message.h"

#include "content/vfs.h"
#include "core/brinko_info.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween.h"
#include "shell/sort_orders.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr int kLongestSingleLine = 25;
constexpr float kPauseBetweenClips = 0.2f;
constexpr float kSecondsWithoutClip = 1;
constexpr Color kBannerBlueLight = Color::Hex(0xE3F1FF);
constexpr Color kBlueTextBanner = Color::Hex(0x1A5FBC);
/// By `CHARACTER_CIRCLE`.
constexpr std::string_view kPortraits[] = {"Images/Companions/brinko", "Images/Companions/quelu",
                                           "Images/Companions/pumbi"};

/// The banner's width and left edge as shares of the screen's width; the rest as shares of its own.
struct Proportions {
  float width;
  float left;
  float height;
  float textWidth;
};

Proportions CurrentProportions() {
  return BrinkoInfo::IsTablet(Screen::SizeInUnits().x) ? Proportions{0.75f, 0.14f, 1 / 6.0f, 0.82f}
                                                       : Proportions{0.72f, 0.2f, 1 / 3.8f, 0.79f};
}

void PlaceFromLeft(Object& object, float x, Vec2 size) {
  object.Rect().SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetSize(size).SetAnchoredPosition({x, 0});
}

// "Hello" becomes "Hello.", while a text that ends in one of `endings` stays as it is. An empty
// text is tested first, as it has no last character to look at.
Text WithFullStop(Text text, const Text& endings) {
  return text.IsEmpty() || endings.Contains(text.Last()) ? text : text + ".";
}

struct BannerHolder final : Service {
  Ref<UICompanionMessage> banner;
};

}  // namespace

UICompanionMessage& UICompanionMessage::Instance() {
  // The banner is built on the first call and found again on later ones.
  Ref<UICompanionMessage>& banner = World::Get<BannerHolder>().banner;
  if (!banner) {
    Object& canvas = *Canvas::CreateOverlay("CanvasCompanionMessage", SortOrder::kBanner).object;
    canvas.KeepAcrossScenes();
    banner = canvas.Add<UICompanionMessage>();
    banner->Build();
  }
  return *banner;
}

void UICompanionMessage::Build() {
  const float width = Screen::SizeInUnits().x;
  const Proportions shares = CurrentProportions();
  // On a phone 400 units wide the banner is 288 wide and 288 / 3.8, about 76, high.
  const Vec2 size = width * shares.width * Vec2(1, shares.height);

  contRect = object->AddRectChild("CompanionMessage");
  contRect->Rect().SetSize({width, width / 3});
  canvasGroup = contRect->Add<CanvasGroup>();

  imgBanner = theme::AddPanel(*contRect, "Banner");
  bannerMessage = imgBanner->object;
  PlaceFromLeft(*bannerMessage, width * shares.left, size);
  textMessage = theme::AddLabel(*bannerMessage, "TextMessage", {}, {}, theme::kTitle);
  textMessage->lineSpacing = 0.88f;
  // Anchored to the banner's right end, so the room left over by the text's width falls on the
  // portrait's side.
  textMessage->object->Rect().SetAnchor({1, 0.5f}).SetPivot({1, 0.5f});

  circle = theme::AddPanel(*contRect, "Circle", {}, {.radius = theme::kRound}).object;
  PlaceFromLeft(*circle, width * 0.08f, Vec2(1.2f * size.y));
  theme::AddPanel(*circle, "Ground", {.w = -4, .h = -4},
                  {.color = theme::kYellow, .radius = theme::kRound, .shadow = false});
  imageCircle = theme::AddPicture(*circle, "Portrait", {}, {.w = -4, .h = -4});
  // Set from the start, so that it is made ready with the board that first shows the banner.
  SetPortrait(currentMode);
  // Comes last, since it touches the group, the texts, the colours and both scaled parts, which
  // must all exist by then.
  Reset();
}

void UICompanionMessage::Reset() {
  StopHiding();
  HideMessageNow();
  UnscaleBanner();
  SetBannerNormalColours();
  // The portrait too, which the next activity's first board is made ready with.
  SetPortrait(CHARACTER_CIRCLE::BRINKO);
  // Drops a height that was asked for but not used, so that `PutInTop` takes its default.
  posY.reset();
  PutInTop();
}

float UICompanionMessage::ShowMessageByID(std::string_view id, const VFS& sounds,
                                          bool hideOnComplete) {
  Asset<AudioClip> clip = sounds.Get<AudioClip>(id);
  if (!clip) clip = sounds.Require<AudioClip>(fmt::format("Instructions/{}", id));
  const float duration = clip ? clip->Length() : kSecondsWithoutClip;
  // The time returned is the clip's alone. A clip of 3 seconds gives 3, while the banner starts to
  // shrink at 3.25, after the time of the pop is added.
  Say(WithFullStop(Texts::GetTextActivities(id), ".:?!…"), {clip}, hideOnComplete ? duration : 0);
  return duration;
}

float UICompanionMessage::ShowMessageWithAudio(Text text, std::vector<Asset<AudioClip>> clips,
                                               bool hideOnComplete) {
  // The extra second leaves room for the pauses: clips of 2 and 3 seconds give 6, and `AudioSeq`
  // takes 5.4.
  float duration = kSecondsWithoutClip;
  for (const Asset<AudioClip>& clip : clips) {
    if (clip) duration += clip->Length();
  }
  Say(WithFullStop(std::move(text), ".?!…"), std::move(clips), hideOnComplete ? duration : 0);
  return duration;
}

float UICompanionMessage::ShowMessageWithAudio(Text text, Asset<AudioClip> clip,
                                               bool hideOnComplete) {
  return ShowMessageWithAudio(std::move(text), std::vector{std::move(clip)}, hideOnComplete);
}

void UICompanionMessage::Say(Text text, std::vector<Asset<AudioClip>> clips, float timeHide) {
  SetLinesByLeght(std::move(text));
  // Stops the old voice and marks the banner as hidden, so that `ShowMessage` pops it in anew even
  // if it was showing. The new voice must start after this, or it would be stopped too.
  HideMessageNow();
  ShowMessage(timeHide);
  speaking = Run(AudioSeq(std::move(clips)));
}

// Takes the clips by value, because the loop goes on using them after the caller has returned.
Task UICompanionMessage::AudioSeq(std::vector<Asset<AudioClip>> clips) {
  audioSeqSource = object->GetOrAdd<AudioSource>();
  for (const Asset<AudioClip>& clip : clips) {
    if (!clip) continue;
    audioSeqSource->PlayOneShot(clip);
    co_await Seconds(clip->Length() + kPauseBetweenClips);
  }
}

void UICompanionMessage::SetLinesByLeght(Text text) {
  // 25 characters still go on one line; 26 take the taller box and the smaller type.
  if (text.Length() <= kLongestSingleLine) {
    SetOneLine(std::move(text));
  } else {
    SetDobleLineSize(std::move(text));
  }
}

void UICompanionMessage::SetOneLine(Text text) {
  SetText(std::move(text), TextAlign::Left, 0.5f, 11);
}

void UICompanionMessage::SetDobleLineSize(Text text) {
  SetText(std::move(text), TextAlign::Left, 0.92f, 10);
}

void UICompanionMessage::SetOneLineExpresion(Text text) {
  SetText(std::move(text), TextAlign::Center, 0.7f, 15);
}

void UICompanionMessage::SetText(Text text, TextAlign align, float heightShare, float fontSize) {
  // Takes away a face set by `ShowSpeaker`, which therefore has to be called after the text is
  // set.
  SetPortrait(currentMode);
  textMessage->text = std::move(text);
  textMessage->align = align;
  textMessage->fontSize = theme::Units(fontSize);
  const Vec2 banner = bannerMessage->Rect().Size();
  textMessage->object->Rect()
      .SetSize(banner * Vec2(CurrentProportions().textWidth, heightShare))
      .SetAnchoredPosition({-0.03f * banner.x, 0});
}

void UICompanionMessage::ShowMessage(float timeHide) {
  // Must be read before `StopHiding`, which ends the shrinking. A banner caught while it shrinks
  // still counts as displayed, but needs the pop to regain its size.
  const bool needsPop = !msgDisplayed || shrinking.IsRunning();
  StopHiding();
  if (needsPop) {
    SetDisplayed(true);
    // `SetDisplayed` cancels the old tween and sets the scale to 1, so the start from 0 has to
    // follow it.
    contRect->SetLocalScale(0);
    scaling = std::make_shared<const Tween>(
        Tween::Scale(contRect, Vec3(1), secondsToTarget).Easing(Ease::OutBack));
  }
  // With 0 no hide is planned, and the banner stays until another call hides it.
  if (timeHide > 0) {
    lastShowMessageRunnig = After(timeHide + secondsToTarget, [this] { BeginHideMessage(); });
  }
}

void UICompanionMessage::ShowMessageNow() {
  StopHiding();
  SetDisplayed(true);
}

void UICompanionMessage::HideMessageNow() {
  SetDisplayed(false);
  speaking.Stop();
  if (audioSeqSource) audioSeqSource->Stop();
}

TaskHandle UICompanionMessage::BeginHideMessage() {
  // A second call during the shrinking gets the running task and does not start it over.
  if (!shrinking.IsRunning()) shrinking = Run(ShrinkAway());
  return shrinking;
}

Task UICompanionMessage::ShrinkAway() {
  // Otherwise the pop and the shrinking would both write the same scale.
  if (scaling) scaling->Cancel();
  scaling = std::make_shared<const Tween>(Tween::Scale(contRect, Vec3(0), secondsToOrigin));
  co_await Seconds(secondsToOrigin);
  // Also sets the scale back to 1 once hidden, so that `ShowMessageNow` finds the banner at full
  // size.
  SetDisplayed(false);
}

// Ends the tasks but not the tween that `ShrinkAway` started; `SetDisplayed`, which the callers
// run after it when a shrinking was cut short, cancels that.
void UICompanionMessage::StopHiding() {
  lastShowMessageRunnig.Stop();
  shrinking.Stop();
}

void UICompanionMessage::SetDisplayed(bool displayed) {
  msgDisplayed = displayed;
  canvasGroup->SetShown(displayed);
  if (scaling) scaling->Cancel();
  contRect->SetLocalScale(1);
}

void UICompanionMessage::ScaleBanner(float scale, float seconds, float delay) {
  // Each about its own left end: the text starts far enough right of the banner's end to stay
  // beyond the portrait's edge, at any share of their sizes, on the phone and on the tablet.
  for (const Ref<Object>& part : {bannerMessage, circle}) {
    const Tween tween = Tween::Scale(part, Vec3(scale), seconds);
    if (delay > 0) tween.Delay(delay);
  }
}

void UICompanionMessage::UnscaleBanner() {
  for (const Ref<Object>& part : {bannerMessage, circle}) {
    // Cancelled first, or a running tween would overwrite the scale set next.
    Tween::Cancel(part);
    part->SetLocalScale(1);
  }
}

void UICompanionMessage::PutInTop() {
  contRect->Rect().SetAnchoredPosition({0, posY.value_or(0.38f * Screen::SizeInUnits().y)});
  posY.reset();
}

void UICompanionMessage::PutInBottom() {
  contRect->Rect().SetAnchoredPosition({0, -0.35f * Screen::SizeInUnits().y});
}

void UICompanionMessage::SetPortrait(CHARACTER_CIRCLE mode) {
  currentMode = mode;
  imageCircle->sprite = theme::Picture(kPortraits[static_cast<int>(mode)]);
  // The companion's own portrait is on show again, so it need not be held apart.
  heldPortrait = {};
}

void UICompanionMessage::ShowSpeaker(Asset<Sprite> picture) {
  // Only the first of several speakers in a row stores the picture; otherwise the second would put
  // the first speaker's face in place of the companion's.
  if (!heldPortrait) heldPortrait = imageCircle->sprite;
  imageCircle->sprite = std::move(picture);
}

void UICompanionMessage::SetBannerNormalColours() {
  SetColours(kBlueTextBanner, kBannerBlueLight);
}

void UICompanionMessage::SetBannerBlueColours() {
  SetColours(kWhite, kBlueTextBanner);
}

void UICompanionMessage::SetBannerWhiteColours() {
  SetColours(kBlueTextBanner, kWhite);
}

void UICompanionMessage::SetColours(Color text, Color banner) {
  textMessage->color = text;
  imgBanner->color = banner;
}

}  // namespace brinko
