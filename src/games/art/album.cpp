/*
 * Takes a photo of the screen and saves it to the device's album. TakePhoto hides the controls,
 * starts SaveScreenToAlbum, which encodes and stores the picture on another thread, and then
 * brings the controls back.
 */
#include "games/art/album.h"

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/banner.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "platform/audio/audio_source.h"
#include "platform/device/gallery.h"
#include "platform/render/frame.h"
#include "platform/render/image_codec.h"
#include "platform/ui/canvas_group.h"

namespace brinko::art {

// The prefix is copied into a string because the task may outlive the text that the view points
// to.
std::future<bool> SaveScreenToAlbum(std::string_view prefix) {
  // The screen is read as this frame is drawn; all the rest is done beside the game.
  return std::async(std::launch::async, [picture = Frame::GrabWhenDrawn(),
                                         prefix = std::string(prefix)]() mutable {
    Frame::Snapshot screen;
    try {
      screen = picture.get();
    } catch (const std::future_error&) {
      // The world went before the frame was drawn.
      return false;
    }
    StraightenAlpha(screen.pixels);
    const std::string png =
        ImageCodec::EncodePngQuickly(screen.width, screen.height, screen.pixels);
    if (png.empty()) return false;
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    return Gallery::Save(kAlbum, prefix, "png", bytes).has_value();
  });
}

// The controls, the sound and the counter must outlive the task, which uses them across its waits.
Task TakePhoto(CanvasGroup& controls, AudioSource* shutter, int& taken) {
  controls.SetShown(false);
  Banner().HideMessageNow();
  // Remembered so that a button that was already hidden is not shown afterwards.
  const bool exitShown = ChallengeSession::ExitButtonShown();
  if (exitShown) ChallengeSession::ShowExitButton(false);
  co_await Seconds(0.5f);
  if (shutter) shutter->Play();
  std::future<bool> saving = SaveScreenToAlbum("brinko_draw");
  co_await Seconds(0.5f);
  // Waits for a save that is still running, and counts only a photo that was stored.
  if (saving.get()) ++taken;
  controls.SetShown(true);
  if (exitShown) ChallengeSession::ShowExitButton(true);
}

}  // namespace brinko::art
