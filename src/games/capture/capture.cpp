/*
 * Registers ten capture games, tying each activity slug to the class whose scene it builds and to
 * its languages, cards, built-in models and workbook hubs. RegisterCaptureGames makes one Register
 * call per game; Register finds the hubs from the slug and then hands the whole record to
 * Activities::Register. Languages default to Spanish and models to none, so only the games that
 * differ pass them.
 */
#include "games/capture/capture.h"

#include "challenges/framework/activities.h"
#include "challenges/kit/words/letters_3d.h"
#include "games/capture/capital_letter_game.h"
#include "games/capture/letter_games.h"
#include "games/capture/maths_games.h"
#include "games/capture/syllable_games.h"
#include "games/capture/word_games.h"

namespace brinko {
namespace {

/// The hubs of the workbook pages whose markers open these games.
std::vector<ActivityHub> WorkbookHubs(std::string_view slug) {
  if (slug == "LIN_VIS_Capture_Final_Syllable_1") return {{&AccessInfo::hubsTQ, "ZUQ2_CFS1"}};
  if (slug == "LIN_VIS_Capture_Final_Syllable_2") return {{&AccessInfo::hubsTQ, "ZUQ3_CFS2"}};
  // Any other slug gets an empty list, so a game without a workbook marker needs no entry here.
  return {};
}

/// `models` names the built-in ones that its boards show, such as the letters of the games that
/// spell words.
template <class Game>
void Register(std::string slug, CardRows cards, std::vector<LANGUAGE> languages = {LANGUAGE::ES},
              std::vector<std::string> models = {}) {
  // Looked up before the slug is moved into the record below; afterwards the comparison would read
  // a moved-from string.
  std::vector<ActivityHub> hubs = WorkbookHubs(slug);
  Activities::Register({.slug = std::move(slug),
                        .languages = std::move(languages),
                        .build = capture::BuildScene<Game>,
                        .models = std::move(models),
                        .cards = std::move(cards),
                        .hubs = std::move(hubs)});
}

/// A card for each suffix.
CardRows Cards(const std::string& code, const std::vector<std::string>& suffixes, int questions) {
  // Cards("FOUWQUI1", {"QUE", "QUI"}, 4) gives the general code CAC_FOUWQUI1 and the unique codes
  // UAC_FOUWQUI1QUE and UAC_FOUWQUI1QUI, with 4 questions each.
  CardRows rows{.general = "CAC_" + code};
  for (const std::string& suffix : suffixes)
    rows.unique.push_back({"UAC_" + code + suffix, questions});
  return rows;
}

}  // namespace

void RegisterCaptureGames() {
  using namespace capture;
  const std::vector all{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  Register<FinalSyllableGame>("LIN_VIS_Capture_Final_Syllable_1", OneCard("RSFJTS", 9));
  Register<TimedVowelGame>("LIN_VIS_Capture_Final_Syllable_2", OneCard("RCSFP2", 9));
  // Register takes its models by value, so the first call moves from a copy and this list is still
  // whole for the second.
  const std::vector<std::string> letters{Letters3D::kModels};
  Register<ReadGrGame>("LIN_VIS_Consonantal_Groups_Read_Gr", OneCard("CGRGR", 9), {LANGUAGE::ES},
                       letters);
  Register<QueQuiGame>("LIN_VIS_Found_Words_Qui_1", Cards("FOUWQUI1", {"QUE", "QUI"}, 4),
                       {LANGUAGE::ES}, letters);
  Register<DiphthongGame>("LIN_VIS_Recognize_Diphthong_Words", OneCard("RDIPW", 12));
  Register<FindFrFlGame>("LIN_VIS_Consonantal_Groups_Find_Fr_Fl", Cards("CONGRO", {"FR", "FL"}, 1));
  // Each suffix is the letter and then U or L for its case, the way SpaceLettersGame::AddObjects
  // composes it: a cursive X carries UAC_SLH1XU.
  Register<SpaceLettersGame>("LIN_VIS_Space_Letters_Handwritten_1",
                             Cards("SLH1", {"XU", "XL", "YU", "YL", "ZU", "ZL"}, 1), all);
  Register<CapitalLetterGame>("LIN_VIS_Identify_Words_Start_Capital_Letter_1", OneCard("IWCL1", 12),
                              all);
  Register<PatternsGame>("MAT_VIS_Create_Patterns_Elements_1", OneCard("CPELE1", 9), all);
  Register<BeforeAfterGame>("MAT_VIS_Orientation_Before_After_3", Cards("OBEAF3", {"B", "A"}, 4),
                            all);
}

}  // namespace brinko
