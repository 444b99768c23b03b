#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ar/content_builders.h"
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

  Ref<TargetScene> generation;
  Ref<Object> currentObj;
  std::string slugObjectTracking;
  Ref<Object> canvasConverDXQ1;
  Ref<Object> canvasMorviPetAR;

  // The faces that have two contents

  bool displayButtonNN = false;
  bool displayExpNN = false;
  /// The face of cube 7 shows the interpersonal companion next.
  bool displayExpInter = false;
  /// Which of the two is on show, and on what.
  bool interSet = false;
  bool intraSet = false;
  Ref<Object> companionHubInterIntra;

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

  static void AddExpFromBundle(TargetScene& gen, ExperienceRequest request);
  static void AddCompanion(TargetScene& gen, const CompanionRequest& request);
  /// The companion of a page that has no activity.
  static void AddCompanionNotContent(TargetScene& gen, INTELLIGENCE intelligence);
  static void AddBlackboard(TargetScene& gen, const std::string& slug);
  static void AddExpKite(TargetScene& gen, const std::string& slug) { AddBlackboard(gen, slug); }
  static void DisplayNumber(TargetScene& gen, int number);
  static void LaunchEnergyExperience(TargetScene& gen);
  static void DisplayARModelingClay(TargetScene& gen);
  static void AddInfoHubWYJ(INTELLIGENCE intelligence, std::string type);
  static void AddInfoHubMirandel(INTELLIGENCE intelligence, std::string type);

  /// For the buttons of a hub, after `DestroyExperience`: these start afresh on the target in view.
  static void PutEnergyExperience();
  static void PutNumberExperience();
  static void PutHubNumberDouble();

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
