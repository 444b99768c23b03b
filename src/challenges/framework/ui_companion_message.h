#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"
#include "platform/text/text_style.h"

namespace brinko {

class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class Label;
class Sprite;
class Tween;
class VFS;

/// The app's one speech banner: a companion's portrait, a line of text and its voice. It lies over
/// the scenes and outlives them. At the top it ends 68 design units below the edge of the screen.
///
///     co_await Seconds(UICompanionMessage::Instance().ShowMessageByID("riddle_0", vfs, true));
class UICompanionMessage final : public Component {
 public:
  enum class CHARACTER_CIRCLE { BRINKO, QUELU, PUMBI };

  /// The seconds of the pop and of the shrinking.
  static constexpr float secondsToTarget = 0.25f;
  static constexpr float secondsToOrigin = 0.2f;

  static UICompanionMessage& Instance();

  Ref<Object> contRect;
  Ref<Object> bannerMessage;
  Ref<Label> textMessage;
  /// Whose portrait the next text brings.
  CHARACTER_CIRCLE currentMode = CHARACTER_CIRCLE::BRINKO;

  // These replace what is being said, and give the seconds to wait for the new message.

  /// The activity text of that id, with the clip of that name, alone or under "Instructions/".
  float ShowMessageByID(std::string_view id, const VFS& sounds, bool hideOnComplete);
  /// Absent clips are passed over. The result is a second more than the clips last.
  float ShowMessageWithAudio(Text text, std::vector<Asset<AudioClip>> clips, bool hideOnComplete);
  float ShowMessageWithAudio(Text text, Asset<AudioClip> clip, bool hideOnComplete);

  // These set the text, and show nothing.

  void SetLinesByLeght(Text text);
  void SetOneLine(Text text);
  void SetDobleLineSize(Text text);
  /// Centred and larger.
  void SetOneLineExpresion(Text text);
  /// Another speaker's face beside the text set last, such as a game's own character; the next
  /// text brings back the portrait of `currentMode`, which stays loaded meanwhile. The caller
  /// keeps the picture for as long as it may show, so that it is not sent to the GPU again.
  void ShowSpeaker(Asset<Sprite> picture);

  /// Pops in, unless it is shown. With a time above 0 it hides that long after the pop.
  void ShowMessage(float timeHide = 0);
  void ShowMessageNow();
  /// Also stops the voice.
  void HideMessageNow();
  /// Shrinks away. The result may be awaited or dropped.
  TaskHandle BeginHideMessage();
  bool IsDisplayed() const { return msgDisplayed; }

  /// Shrinks the banner towards its left end, or grows it back, over `seconds` after `delay`, its
  /// portrait with it, so that the text keeps clear of the portrait at every size.
  void ScaleBanner(float scale, float seconds, float delay = 0);
  /// Stops a scaling and stands the banner and its portrait at their full size.
  void UnscaleBanner();

  void PutInTop();
  void PutInBottom();
  /// Where the next `PutInTop`, and only that one, puts it: in canvas units above the middle.
  void PutInTopY(float y) { posY = y; }

  void SetCompanionBanner() { SetPortrait(CHARACTER_CIRCLE::BRINKO); }
  void SetQueluBanner() { SetPortrait(CHARACTER_CIRCLE::QUELU); }
  void SetPumbiBanner() { SetPortrait(CHARACTER_CIRCLE::PUMBI); }

  void SetBannerNormalColours();
  void SetBannerBlueColours();
  void SetBannerWhiteColours();
  void SetBannerWhite() { SetBannerWhiteColours(); }

  /// Hidden, silent, at the top, at its full size, and with its first colours and portrait: for the
  /// next activity.
  void Reset();

  /// Absent until something has been said.
  Ref<AudioSource> GetAudioSeqSource() const { return audioSeqSource; }

 private:
  void Build();
  void SetText(Text text, TextAlign align, float heightShare, float fontSize);
  void SetPortrait(CHARACTER_CIRCLE mode);
  void SetColours(Color text, Color banner);
  void Say(Text text, std::vector<Asset<AudioClip>> clips, float timeHide);
  void SetDisplayed(bool displayed);
  void StopHiding();
  Task ShrinkAway();
  Task AudioSeq(std::vector<Asset<AudioClip>> clips);

  Ref<CanvasGroup> canvasGroup;
  Ref<Image> imgBanner;
  /// The round frame of the portrait, and the portrait in it.
  Ref<Object> circle;
  Ref<Image> imageCircle;
  /// The companion's portrait while another speaker's face shows.
  Asset<Sprite> heldPortrait;
  Ref<AudioSource> audioSeqSource;
  std::optional<float> posY;
  bool msgDisplayed = false;
  TaskHandle lastShowMessageRunnig;
  /// Absent until the first pop; held apart, so that the games that show the banner need not see
  /// tweens.
  std::shared_ptr<const Tween> scaling;
  TaskHandle shrinking;
  TaskHandle speaking;
};

}  // namespace brinko
