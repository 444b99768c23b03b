/*
 * Runs a capture game in which the sign shows an ending and the bubbles hold objects that may have
 * it. Prepare reads the endings and mixes the objects once, AddObjects fills a level with its
 * targets and then with others, and NewGame picks the ending to ask and marks the right bubbles. A
 * derived game can replace ChooseTargets and keep the rest.
 */
#include "games/capture/final_syllable/final_syllable.h"

#include "challenges/kit/game.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/clips.h"
#include "games/capture/capture.h"
#include "platform/assets/text_asset.h"
#include "platform/storage/json_record.h"

namespace brinko::capture {
namespace {

constexpr CardCode kFinalSyllableCard{"RSFJTS"};

// Bubbles in each level, targets included: the first has 3 targets and up to 7 others.
constexpr int kBubblesCount[] = {10, 14, 18};

struct Definition {
  std::map<std::string, std::string> objectSyllables;
  std::vector<std::string> objectsToUse;

  // The names given here are the keys of the text asset's JSON.
  void Fields(JsonFields& field) {
    field("objectSyllables", objectSyllables);
    field("objectsToUse", objectsToUse);
  }
};

}  // namespace

void FinalSyllableGame::Prepare() {
  acSlug = kFinalSyllableCard.Unique();
  levels = {kOptionsPerLevel, kOptionsPerLevel, kOptionsPerLevel};
  const auto definition =
      FromJson<Definition>(Json::Parse(vfs.Require<TextAsset>(Slug())->text).value());
  objectMatchings = definition.objectSyllables;
  objectsToUse = MathUtils::Mess(definition.objectsToUse);
}

std::vector<std::string> FinalSyllableGame::ChooseTargets() {
  // The levels take separate slices of the mixed list: ids 0 to 2, then 3 to 5, then 6 to 8. The
  // asset therefore needs at least nine objects.
  const auto first = objectsToUse.begin() + currentLevel * kOptionsPerLevel;
  return {first, first + kOptionsPerLevel};
}

void FinalSyllableGame::AddObjects() {
  syllables.clear();
  for (const std::string& id : ChooseTargets()) {
    syllables.push_back(objectMatchings.at(id));
    AddModel(id).Spin();
  }
  for (const std::string& id : MathUtils::Mess(objectsToUse)) {
    if (Count(addedObjects) == kBubblesCount[currentLevel]) break;
    // An object that shares an ending with a target is left out, which also keeps the targets from
    // being added twice.
    if (std::ranges::count(syllables, objectMatchings.at(id)) == 0) AddModel(id).Spin();
  }
}

Task FinalSyllableGame::NewGame() {
  // A syllable is not asked twice in a row while the level has another one left.
  const auto next = syllables.begin() + optionIndex;
  const auto other = std::find_if(next, syllables.end(),
                                  [this](const std::string& each) { return each != lastSyllable; });
  // With sa, sa, to and sa just asked, the second question swaps in to, leaving sa for the third.
  if (other != syllables.end()) std::iter_swap(next, other);
  lastSyllable = *next;

  // Marked anew for each question, since a bubble that was wrong for the last ending may be right
  // for this one.
  for (const Ref<ObjectBubble>& bubble : addedObjects)
    bubble->rightAnswer = objectMatchings.at(bubble->id) == lastSyllable;
  const Text shown = Text(lastSyllable).ToUpper();
  canvasElements->SetWord(shown, shown.Length() == 1
                                     ? Clips::GetAudioClipTeacherLetter(lastSyllable)
                                     : Clips::GetSyllableAudioClip(lastSyllable));
  // Set before the instruction is awaited, so the child can shoot while it plays.
  canShoot = true;
  co_await PlayInstructionAndSign(instructionName);
}

Task FinalSyllableGame::PlayIncorrectInstruction() {
  co_await PlayInstruction("companion_capture_syllabes_wrong");
}

namespace {

void Register() {
  RegisterCapture<FinalSyllableGame>("LIN_VIS_Capture_Final_Syllable_1",
                                     OneCard(kFinalSyllableCard, 9), {LANGUAGE::ES},
                                     {{CatalogueList::hubsTQ, "ZUQ2_CFS1"}});
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
