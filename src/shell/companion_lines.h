#pragma once

#include <string_view>

#include "platform/base/asset.h"
#include "platform/scene/ref.h"

namespace brinko {

class AudioClip;
class Speak;

/// The built-in clip "Sounds/<language>/<path>"; reported as missing when there is none.
Asset<AudioClip> LoadSpokenLine(std::string_view path);

// What the companion says about signing in. A new line cuts off the last.
namespace UIViewsController {

/// While this speaker exists, the lines come from its mouth.
void SetCompanionInLogin(Ref<Speak> speaker);

/// `path` is as for `LoadSpokenLine`.
void PlayAudio(std::string_view path);

void PlayMissingInputData();
void PlayNeedInternet();
void PlayError();
void PlayLimitSessionError();
void PlayIncorrectData();
void PlayNewEmailSent();
void PlayUserNotExist();

}  // namespace UIViewsController
}  // namespace brinko
