/*
 * Speaks built-in clips in the app's language. The named lines add their folder and go through
 * PlayAudio, which loads the clip and asks Speaker at each call who is to say it.
 */
#include "shell/companion_lines.h"

#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "shell/speak.h"

namespace brinko {

Asset<AudioClip> LoadSpokenLine(std::string_view path) {
  const std::string fullPath = fmt::format("Sounds/{}/{}", Language::Code(), path);
  const Asset<AudioClip> clip = Resources::Load<AudioClip>(fullPath);
  // The empty asset is still returned after the report, so callers have to test it.
  if (!clip) LogMissing(fullPath);
  return clip;
}

namespace UIViewsController {
namespace {

struct Speakers final : Service {
  Ref<Speak> companionLogin;
  Ref<Speak> unseen;
};

// Prefers the login companion while it is live. Otherwise one object without a companion is
// created at first need and reused; it is kept across scenes so that the stored reference stays
// good after a scene change.
Speak& Speaker() {
  Speakers& speakers = World::Get<Speakers>();
  if (speakers.companionLogin && speakers.companionLogin->IsLive()) return *speakers.companionLogin;
  if (!speakers.unseen) {
    speakers.unseen = Object::Create("CompanionVoice").Add<Speak>();
    speakers.unseen->object->KeepAcrossScenes();
  }
  return *speakers.unseen;
}

void PlayLoginLine(const std::string& name) {
  PlayAudio("Companion/Login SignUp/" + name);
}

}  // namespace

void SetCompanionInLogin(Ref<Speak> speaker) {
  World::Get<Speakers>().companionLogin = speaker;
}

void PlayAudio(std::string_view path) {
  // A missing clip never reaches the speaker, so the line being spoken goes on.
  if (const Asset<AudioClip> clip = LoadSpokenLine(path)) Speaker().PlayVoiceSeq(clip);
}

void PlayMissingInputData() {
  PlayLoginLine("Missing_Input_Data");
}

void PlayNeedInternet() {
  PlayLoginLine("Internet_Need");
}

void PlayError() {
  PlayLoginLine("Error");
}

void PlayLimitSessionError() {
  PlayLoginLine("Sessions_Limit");
}

void PlayIncorrectData() {
  PlayLoginLine("Try_Again_Incorrect_Data");
}

void PlayNewEmailSent() {
  PlayLoginLine("Email_New_Sent");
}

void PlayUserNotExist() {
  PlayLoginLine("User_Not_Exist");
}

}  // namespace UIViewsController
}  // namespace brinko
