/*
 * Passes a game's calls on to the app's one UICompanionMessage. A SpeechBanner holds three
 * references and no state of its own, so all its copies act on the same banner, and its methods
 * can be const though they change what shows. Texts, clips and pictures arrive by value and are
 * moved along, so a temporary is not copied on the way.
 */
#include "challenges/kit/banner.h"

#include <utility>

#include "challenges/framework/ui_companion_message.h"

namespace brinko {

namespace kit {

// Inside the parentheses `banner` is the parameter, which hides the member of that name. That
// matters, as the member is declared last and so is bound last. The strip and the label are bound,
// not copied: if the companion message puts another object in either, it is seen here too.
SpeechBanner::SpeechBanner(UICompanionMessage& banner)
    : bannerMessage(banner.bannerMessage), textMessage(banner.textMessage), banner(banner) {}

float SpeechBanner::ShowMessageByID(std::string_view id, const VFS& sounds,
                                    bool hideOnComplete) const {
  return banner.ShowMessageByID(id, sounds, hideOnComplete);
}

float SpeechBanner::ShowMessageWithAudio(Text text, std::vector<Asset<AudioClip>> clips,
                                         bool hideOnComplete) const {
  return banner.ShowMessageWithAudio(std::move(text), std::move(clips), hideOnComplete);
}

float SpeechBanner::ShowMessageWithAudio(Text text, Asset<AudioClip> clip,
                                         bool hideOnComplete) const {
  return banner.ShowMessageWithAudio(std::move(text), std::move(clip), hideOnComplete);
}

// A caller that passes a named text keeps its own, as the copy is made at the call.
void SpeechBanner::SetLinesByLeght(Text text) const {
  banner.SetLinesByLeght(std::move(text));
}
void SpeechBanner::SetOneLine(Text text) const {
  banner.SetOneLine(std::move(text));
}
void SpeechBanner::SetDobleLineSize(Text text) const {
  banner.SetDobleLineSize(std::move(text));
}
void SpeechBanner::SetOneLineExpresion(Text text) const {
  banner.SetOneLineExpresion(std::move(text));
}
void SpeechBanner::ShowSpeaker(Asset<Sprite> picture) const {
  banner.ShowSpeaker(std::move(picture));
}

void SpeechBanner::ShowMessage(float timeHide) const {
  banner.ShowMessage(timeHide);
}
void SpeechBanner::ShowMessageNow() const {
  banner.ShowMessageNow();
}
void SpeechBanner::HideMessageNow() const {
  banner.HideMessageNow();
}
bool SpeechBanner::IsDisplayed() const {
  return banner.IsDisplayed();
}

void SpeechBanner::ScaleBanner(float scale, float seconds, float delay) const {
  banner.ScaleBanner(scale, seconds, delay);
}
void SpeechBanner::UnscaleBanner() const {
  banner.UnscaleBanner();
}

void SpeechBanner::PutInTop() const {
  banner.PutInTop();
}
void SpeechBanner::PutInBottom() const {
  banner.PutInBottom();
}

void SpeechBanner::SetCompanionBanner() const {
  banner.SetCompanionBanner();
}
void SpeechBanner::SetQueluBanner() const {
  banner.SetQueluBanner();
}
void SpeechBanner::SetPumbiBanner() const {
  banner.SetPumbiBanner();
}

void SpeechBanner::SetBannerNormalColours() const {
  banner.SetBannerNormalColours();
}
void SpeechBanner::SetBannerBlueColours() const {
  banner.SetBannerBlueColours();
}
void SpeechBanner::SetBannerWhiteColours() const {
  banner.SetBannerWhiteColours();
}

Ref<AudioSource> SpeechBanner::GetAudioSeqSource() const {
  return banner.GetAudioSeqSource();
}

}  // namespace kit

// Returned by value, for use within one expression or to keep: the references point into the
// instance, not into the temporary. A kept one can be copied but not assigned to, because of its
// reference members.
kit::SpeechBanner Banner() {
  return kit::SpeechBanner(UICompanionMessage::Instance());
}

}  // namespace brinko
