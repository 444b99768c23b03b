/*
 * Registers the scene "Intro" and builds it in code: the page carries the controller, and one
 * child shows the video and plays the jingle.
 */
#include "screens/intro/intro.h"

#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/video/video_player.h"
#include "screens/intro/ui_intro_app.h"
#include "shell/widgets/ui_text_version_app.h"
#include "theme/theme.h"

namespace brinko {
namespace {

void BuildIntro(Scene& scene) {
  theme::AddBackdrop(scene, theme::Backdrop::Sky);
  Object& page = *Canvas::CreateOverlay("CanvasUI").object;
  Object& video = page.AddRectChild("Video");

  // The controller looks nothing up for itself: its Start uses these references as they were set
  // here.
  UIIntroApp& intro = page.Add<UIIntroApp>();
  intro.rawImage = video.Add<Image>();
  intro.videoPlayer = video.Add<VideoPlayer>();
  intro.videoPlayer->clip = Resources::Load<VideoClip>("Videos/intro");
  intro.jingle = video.Add<AudioSource>();
  intro.jingle->clip = Resources::Load<AudioClip>("Sounds/Effects/magic_effect_intro");
  // PlayVideo starts the jingle together with the video, or not at all when the video cannot be
  // prepared.
  intro.jingle->playOnWake = false;
  UITextVersionApp::AddTo(page, {.y = 0, .h = 12, .dy = 12}).color = theme::kInk;
}

}  // namespace

void RegisterIntro() {
  Scenes::Register("Intro", BuildIntro);
}

}  // namespace brinko
