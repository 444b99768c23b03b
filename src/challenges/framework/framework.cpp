#include "challenges/framework/framework.h"

#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/congratulations.h"
#include "challenges/framework/explanation/challenge_explanation.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/widgets/cameras/touch_cameras.h"
#include "content/ab_manager.h"
#include "content/clips.h"
#include "core/language.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/ahead.h"
#include "platform/scene/find.h"
#include "platform/scene/ready_ahead.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_3d.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/press_effect.h"
#include "theme/view_3d.h"

namespace brinko {
namespace {

/// What an activity may say in its turns: its instructions and the companion's praise, or else the
/// rest of its own spoken lines in the language that it plays in, the words' among them.
std::vector<Asset<AudioClip>> VoicesOfTheTurns(bool instructions) {
  std::vector<Asset<AudioClip>> voices;
  const std::string language = fmt::format("/{}/", Language::Code());
  const std::string instructionsFolder = language + "Sounds/Instructions/";
  const auto inAnother = [&](std::string_view path) {
    if (path.find(language) != std::string_view::npos) return false;
    for (const LANGUAGE other : {LANGUAGE::EN, LANGUAGE::ES, LANGUAGE::PT}) {
      if (path.find(fmt::format("/{}/", NameOf(other))) != std::string_view::npos) return true;
    }
    return false;
  };
  for (const Asset<Bundle>& bundle : ABManager::Instance().Bundles()) {
    for (const AssetEntry& entry : bundle->Entries()) {
      const bool instruction = entry.Path().find(instructionsFolder) != std::string::npos;
      const bool line = entry.Kind() == AssetKind::Speech && !inAnother(entry.Path());
      if (instructions ? !instruction : instruction || !line) continue;
      if (Asset<AudioClip> clip = entry.Load<AudioClip>()) voices.push_back(std::move(clip));
    }
  }
  if (!instructions) return voices;
  for (const std::string_view id : Congratulations::soundsCongratulations)
    voices.push_back(Congratulations::GetAudioClipCongratulation(id));
  voices.push_back(Congratulations::GetAudioClipTryAgain());
  return voices;
}

/// Those of every text that the scene holds, shown or not.
void BeginTheBoardsLines() {
  for (Object* root : RootObjects()) {
    for (const Ref<Label>& label : root->GetAllInChildren<Label>(Search::All))
      Clips::BeginLinesOf(label->text);
    for (const Ref<Text3D>& text : root->GetAllInChildren<Text3D>(Search::All))
      Clips::BeginLinesOf(text->text);
  }
}

/// An activity's first board is made ready in the frame that builds its scene: what deals ahead
/// does so, hidden, and then all that the scene shows, hidden or not, goes to the GPU at once.
/// Other scenes deal ahead too, and send what they show when they first draw it.
void ReadyTheFirstBoard() {
  std::vector<Object*> objects;
  for (Object* root : RootObjects())
    std::ranges::copy(root->Subtree(Search::Active), std::back_inserter(objects));
  const bool board = Ahead::ForBoardsNow();
  // Held while the scene lasts.
  static std::vector<Asset<AudioClip>> voices;
  voices.clear();
  VoicesForTheBoard::LetGo();
  ChallengeLevelCompleted::LetGoOfAhead();
  Object* overlay = nullptr;
  {
    // The voices that the board asks for as it is dealt are made now, before its first frames.
    std::optional<VoicesMadeAhead> madeAhead;
    if (board) {
      madeAhead.emplace();
      // The banner, which every board may show, is there from the start, and so are the level
      // overlay's looks, drawn aside with the board, and the instructions and praise.
      UICompanionMessage::Instance();
      voices = VoicesOfTheTurns(true);
    }
    for (Object* object : objects)
      object->SendToLive(&ReadyAhead::MakeReadyOnce);
    if (board) {
      // Those that a turn game's first board begins as it is dealt are held from then.
      const VoicesForTheBoard forTheBoard;
      BeginTheBoardsLines();
    }
    // After the scene's own, which find the scene as it was built.
    if (board) overlay = &ChallengeLevelCompleted::BuildAhead();
  }
  // The rest are begun now, and made on the speech thread while the first board plays.
  if (board) std::ranges::move(VoicesOfTheTurns(false), std::back_inserter(voices));
  // Other scenes send what they show when they first draw it, and need no page of glyphs ahead.
  if (!board) {
    GlyphAtlas::Shared().LetGoOfSpare();
    return;
  }
  // Those of objects that show only later, which drawing aside does not reach, the hand of the
  // hints and the cross of a wrong answer, held while the scene lasts.
  static std::vector<Asset<Sprite>> later;
  later = UIHandHint::Pictures();
  later.push_back(theme::CrossIcon());
  for (const Asset<Sprite>& picture : later) {
    if (picture) Ahead::Send(picture->texture);
  }
  for (Object* root : RootObjects()) {
    for (const Ref<Image>& image : root->GetAllInChildren<Image>(Search::All)) {
      if (image->sprite) Ahead::Send(image->sprite->texture);
      Ahead::Send(image->texture);
    }
  }
  Ahead::MakeReadyNow();
  // Gone at the end of the frame, and not drawn in it. Where the scene is the overlay itself, as
  // between the scenes of a chain, the overlay that shows makes its companion's view in the next
  // frame, before this one has gone: its picture is left to it at once.
  overlay->SetActive(false);
  if (FindComponent<ChallengeLevelCompleted>()) {
    for (const Ref<theme::View3D>& view : overlay->GetAllInChildren<theme::View3D>(Search::All))
      view->LetGoOfPicture();
  }
  overlay->Destroy();
  // The texts drawn aside, as a board's big letters, may fill pages: the room for those of its
  // first frames is made once they are on them.
  GlyphAtlas::Shared().MakeRoom();
  Ahead::SendNow();
}

}  // namespace

void SendTheDealtBoard() {
  if (VoicesForTheBoard::Open()) BeginTheBoardsLines();
  for (Object* root : RootObjects()) {
    for (const Ref<Image>& image : root->GetAllInChildren<Image>(Search::All)) {
      if (image->sprite) Ahead::SendIfNew(image->sprite->texture);
      Ahead::SendIfNew(image->texture);
    }
    Ahead::SendWhatIsNew(*root);
  }
}

bool BoardIsReady() {
  const bool sent = !Ahead::Sending();
  return VoicesForTheBoard::MakeAFew() && sent;
}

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
