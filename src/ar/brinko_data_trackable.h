#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ar/content_builders.h"
#include "platform/base/math.h"
#include "platform/scene/world.h"

namespace brinko {

/// The targets in view, and the placing of content on them. Content goes on the object that `gen`
/// is on, through `ContentBuilders`.
class BrinkoDataTrackable final : public Service {
 public:
  static BrinkoDataTrackable& Instance() { return World::Get<BrinkoDataTrackable>(); }

  /// The type of the maths hub that shows `numberInHub`.
  static constexpr char HND[] = "HubNumberDouble";

  // The targets

  /// The names of the one found last, and of the shown one that was lost last.
  std::string trackableFound;
  std::string lastTrackable;
  /// The object of `trackableFound`.
  Ref<Object> currentTrackableBehaviour;
  /// From a loss to the next showing.
  bool trackableLost = false;
  /// From a launch until content is destroyed.
  bool displayingExp = false;
  /// The cube faces that show content, and the words on them.
  std::vector<std::string> trackableInTracking;
  std::vector<std::string> slugsObjectsInTracking;

  // The content launched last

  /// Empty unless it is a word or a scene.
  std::string slugObjectTracking;
  Ref<Object> canvasConverDXQ1;
  Ref<Object> canvasMorviPetAR;
  /// The face of cube 7 shows the interpersonal companion next.
  bool displayExpInter = false;

  // What the next hub reads

  int numberInHub = 0;
  INTELLIGENCE hubIntelligence = INTELLIGENCE::LIN;
  std::string hubType;
  /// Its companion says `tqSlugAudioHub`.
  bool tqPlayAudioHub = false;
  std::string tqSlugAudioHub;
  /// The hub clears these two once it has spoken.
  bool morviHubNeedAudio = false;
  bool playIntelligenceHubAudio = false;
  /// The number came from a hub, and offers the way back.
  bool needBackButtonHub = false;

  /// Pages that print two targets show one activity. All are cleared when a shown target is lost.
  struct OneShots {
    bool wyj20PronounDone = false;
    bool wyj20IdentifyArticle = false;
    bool jqvRelation = false;
    bool wyj11sVocalA = false;
  } oneShots;

  /// Places whatever `trackableFound` brings in the current mode, which may be nothing.
  static void LaunchExperience(TargetScene& gen);
  /// Adds a new word scene to a target's object.
  static TargetScene& AddGeneration(Object& target);

  /// Destroys the content of a target's object, and gives the word scene for what replaces it.
  static TargetScene& StartAfresh(Object& target);

  static void AddExpFromBundle(TargetScene& gen, ExperienceRequest request);
  static void AddCompanion(TargetScene& gen, const CompanionRequest& request);
  /// The companion of a page that has no activity.
  static void AddCompanionNotContent(TargetScene& gen, INTELLIGENCE intelligence);
  static void AddBlackboard(TargetScene& gen, const std::string& slug);
  static void AddExpKite(TargetScene& gen, const std::string& slug) { AddBlackboard(gen, slug); }
  static void AddBroadcast(TargetScene& gen);
  static void AddButtonChallenge(TargetScene& gen, Vec3 position, const std::string& slug);
  static void DisplayNumber(TargetScene& gen, int number);
  static void LaunchEnergyExperience(TargetScene& gen);
  static void DisplayARModelingClay(TargetScene& gen);
  /// What the clay's marker brings while that model is chosen; absent for one it does not show.
  static std::optional<ExperienceRequest> ModelingClayRequest(std::string_view model);
  /// That content with the bundles that placing it loads, and its environment, as
  /// `AddExpFromBundle` lists them.
  static ExperienceRequest Listed(ExperienceRequest request);
  static void AddInfoHubWYJ(INTELLIGENCE intelligence, std::string type);
  static void AddInfoHubMirandel(INTELLIGENCE intelligence, std::string type);

  /// For the buttons of a hub: these replace the content of the hub's target.
  static void PutEnergyExperience(Object& target);
  /// The experience of that slug, for an activity that is reached through it; false for a slug
  /// that has none here.
  static bool PutActivityExperience(Object& target, std::string_view experience);
  static void PutNumberExperience(Object& target);
  static void PutHubNumberDouble(Object& target);

  /// A word for the capital letter, never the same twice in a row; empty when the language has
  /// none.
  static std::string GetExperience(std::string_view letter);

  /// Whether that workbook is in use. The script editions of the reading-and-writing books count as
  /// their books, and they and the catalogues count even while the cubes are displayed.
  static bool IsBook(TQMODE book);

 private:
  std::string lastWordId;
};

}  // namespace brinko
