#pragma once

// The speech banner over the game, `Banner()`, for a game that shows or hides it itself. Apart from
// game.h, so that a change to it rebuilds only the games that use it, and the banner's own workings
// behind it, so that a change to those rebuilds none.

#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/scene/ref.h"

namespace brinko {

class AudioClip;
class AudioSource;
class Label;
class Object;
class Sprite;
class UICompanionMessage;
class VFS;

namespace kit {

/// What a game calls of the app's one speech banner: a companion's portrait, a line of text and its
/// voice. It lies over the scenes and outlives them. At the top it ends 68 design units below the
/// edge of the screen.
///
///     co_await Seconds(Banner().ShowMessageByID("riddle_0", vfs, true));
class SpeechBanner {
 public:
  explicit SpeechBanner(UICompanionMessage& banner);

  /// Its strip and the label of its text.
  Ref<Object>& bannerMessage;
  Ref<Label>& textMessage;

  // These replace what is being said, and give the seconds to wait for the new message.

  /// The activity text of that id, with the clip of that name, alone or under "Instructions/".
  float ShowMessageByID(std::string_view id, const VFS& sounds, bool hideOnComplete) const;
  /// Absent clips are passed over. The result is a second more than the clips last.
  float ShowMessageWithAudio(Text text, std::vector<Asset<AudioClip>> clips,
                             bool hideOnComplete) const;
  float ShowMessageWithAudio(Text text, Asset<AudioClip> clip, bool hideOnComplete) const;

  // These set the text, and show nothing.

  void SetLinesByLeght(Text text) const;
  void SetOneLine(Text text) const;
  void SetDobleLineSize(Text text) const;
  /// Centred and larger.
  void SetOneLineExpresion(Text text) const;
  /// Another speaker's face beside the text set last, such as a game's own character; the next
  /// text brings back the companion's portrait. The caller keeps the picture for as long as it may
  /// show, so that it is not sent to the GPU again.
  void ShowSpeaker(Asset<Sprite> picture) const;

  /// Pops in, unless it is shown. With a time above 0 it hides that long after the pop.
  void ShowMessage(float timeHide = 0) const;
  void ShowMessageNow() const;
  /// Also stops the voice.
  void HideMessageNow() const;
  bool IsDisplayed() const;

  /// Shrinks the banner towards its left end, or grows it back, over `seconds` after `delay`, its
  /// portrait with it, so that the text keeps clear of the portrait at every size.
  void ScaleBanner(float scale, float seconds, float delay = 0) const;
  /// Stops a scaling and stands the banner and its portrait at their full size.
  void UnscaleBanner() const;

  void PutInTop() const;
  void PutInBottom() const;

  // Whose portrait the next text brings.
  void SetCompanionBanner() const;
  void SetQueluBanner() const;
  void SetPumbiBanner() const;

  void SetBannerNormalColours() const;
  void SetBannerBlueColours() const;
  void SetBannerWhiteColours() const;
  void SetBannerWhite() const { SetBannerWhiteColours(); }

  /// Absent until something has been said.
  Ref<AudioSource> GetAudioSeqSource() const;

 private:
  UICompanionMessage& banner;
};

}  // namespace kit

kit::SpeechBanner Banner();

}  // namespace brinko
