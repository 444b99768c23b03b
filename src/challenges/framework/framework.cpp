#include "challenges/framework/framework.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "content/ab_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/ahead.h"
#include "platform/scene/find.h"
#include "platform/scene/ready_ahead.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"

namespace brinko {
namespace {

/// An activity's first board is made ready in the frame that builds its scene: what deals ahead
/// does so, hidden, and then all that the scene shows, hidden or not, goes to the GPU at once.
/// Other scenes deal ahead too, and send what they show when they first draw it.
void ReadyTheFirstBoard() {
  std::vector<Object*> objects;
  for (Object* root : RootObjects())
    std::ranges::copy(root->Subtree(Search::Active), std::back_inserter(objects));
  const bool board = Ahead::ForBoardsNow();
  {
    // The voices that the board asks for as it is dealt are made now, before its first frames.
    std::optional<VoicesMadeAhead> voices;
    if (board) {
      voices.emplace();
      // The banner, which every board may show, is there from the start.
      UICompanionMessage::Instance();
    }
    for (Object* object : objects)
      object->SendToLive(&ReadyAhead::MakeReady);
  }
  // Other scenes send what they show when they first draw it, and need no page of glyphs ahead.
  if (!board) {
    GlyphAtlas::Shared().LetGoOfSpare();
    return;
  }
  // Those of objects that show only later, which drawing aside does not reach, and the hand of the
  // hints, held while the scene lasts.
  static std::vector<Asset<Sprite>> hand;
  hand = UIHandHint::Pictures();
  for (const Asset<Sprite>& picture : hand) {
    if (picture) Ahead::Send(picture->texture);
  }
  for (Object* root : RootObjects()) {
    for (const Ref<Image>& image : root->GetAllInChildren<Image>(Search::All)) {
      if (image->sprite) Ahead::Send(image->sprite->texture);
      Ahead::Send(image->texture);
    }
  }
  Ahead::MakeReadyNow();
  // The texts drawn aside, as a board's big letters, may fill pages: the room for those of its
  // first frames is made once they are on them.
  GlyphAtlas::Shared().MakeRoom();
  Ahead::SendNow();
}

}  // namespace

void RegisterChallengeFramework() {
  [[maybe_unused]] static const bool connected = [] {
    Scenes::Loaded().Connect([](const std::string&) { ReadyTheFirstBoard(); });
    return true;
  }();
  ABManager::sharedList = [](std::string_view slug) {
    const Activity* activity = Activities::Find(slug);
    return activity ? activity->bundleList : std::string();
  };
  NoGyro::tiltsFreely = [] {
    const Activity* open = Activities::Find(ChallengeController::Instance().challengePlayed);
    return open && open->cameraTiltsFreely;
  };
  RegisterExplanationScene();
  Scenes::Register(ChallengeLevelCompleted::kScene, [](Scene&) {
    const int level = ChallengeController::Instance().currentChallengeLevel + 1;
    ChallengeLevelCompleted::Create(level).fromScene = true;
  });
}

}  // namespace brinko
