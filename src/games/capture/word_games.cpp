/*
 * Holds the shared play of written-word games, and three games that fill their bubbles from word
 * lists. The generic class turns levelDefs into win counts and bubbles, so DiphthongGame supplies
 * only data, in its constructor. ReadGrGame asks for one word at a time through SetTarget, while
 * QueQuiGame marks its bubbles with rightAnswer and sets no target. In each game Prepare sets the
 * levels, AddObjects fills the current one and NewGame opens shooting.
 */
#include "games/capture/word_games.h"

#include "challenges/framework/ui_companion_message.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "games/capture/capture.h"
#include "platform/base/log.h"

namespace brinko::capture {
namespace {

constexpr CardCode kDiphthongCard{"RDIPW"};
constexpr CardCode kReadGrCard{"CGRGR"};

// Shuffles a copy, so the pool keeps its order, then cuts off the tail. A count of 3 from 5 words
// keeps 3; a count of 8 from 6 keeps all 6, because it is capped at the size. The count must not
// be negative, or the cut would start before the first element.
template <class Word>
std::vector<Word> Draw(const std::vector<Word>& pool, int count) {
  std::vector<Word> drawn = MathUtils::Mess(pool);
  drawn.erase(drawn.begin() + std::min(count, Count(drawn)), drawn.end());
  return drawn;
}

}  // namespace

// A level's wins are its correctWordsCount, so DiphthongGame gets 3, 4 and 5. levelDefs must be
// filled before this runs, and each correctWords must hold at least that many words, since Draw
// cannot make up a shortage.
void Challenge_Capture_Words_Generic::Prepare() {
  levels = Levels(MathUtils::MapArray(
      levelDefs, [](const WordLevel& level, int) { return level.correctWordsCount; }));
  if (companionType == CompanionType::QUELU) Banner().SetQueluBanner();
  if (companionType == CompanionType::PUMBI) Banner().SetPumbiBanner();
}

void Challenge_Capture_Words_Generic::AddObjects() {
  const auto add = [this](const std::vector<WordDef>& words, bool correct) {
    for (const WordDef& word : words) {
      ObjectBubble& bubble = AddObject(word.audioId, Sound(word.audioId));
      bubble.SetText(word.text.IsEmpty() ? Texts::GetTextNameCharacter(word.audioId) : word.text);
      // NewGame sets no target, so this flag is what marks a bubble as right.
      bubble.rightAnswer = correct;
      bubble.ac = word.ac;
    }
  };
  const WordLevel& level = At(levelDefs, currentLevel);
  add(Draw(level.correctWords, level.correctWordsCount), true);
  add(Draw(level.incorrectWords, level.incorrectWordsCount), false);
}

Task Challenge_Capture_Words_Generic::NewGame() {
  // Shooting opens before the instruction is said, so the child need not wait for it to end.
  canShoot = true;
  co_await PlayInstruction(Slug() + "_intro");
}

std::vector<std::string> Challenge_Capture_Words_Generic::Unheard(
    const std::vector<std::string>& ids) const {
  std::vector<std::string> unheard;
  for (const std::string& id : ids) {
    if (soundsVfs.Get<AudioClip>(id)) continue;
    LogError("{} - Audio not found: {}", Slug(), id);
    unheard.push_back(id);
  }
  return unheard;
}

// Walks the whole pools, not just what Draw would pick for one play. An id that is listed twice is
// checked, logged and returned twice.
std::vector<std::string> Challenge_Capture_Words_Generic::IntegrityCheck() const {
  std::vector<std::string> ids;
  for (const WordLevel& level : levelDefs) {
    for (const auto* words : {&level.correctWords, &level.incorrectWords}) {
      for (const WordDef& word : *words) {
        ids.push_back(word.audioId);
      }
    }
  }
  return Unheard(ids);
}

// Each level gives its right words, its wrong words and how many to draw of each: the first draws
// 3 of 5 and 5 of 6, which makes 8 bubbles.
DiphthongGame::DiphthongGame() {
  acSlug = kDiphthongCard.Unique();
  levelDefs = {
      {{"egg", "fire", "snow", "honey", "foot"},
       {"house", "moon", "cat", "table", "sun", "hand"},
       3,
       5},
      {{"car", "queen", "comb", "radio", "door", "wheel"},
       {"rabbit", "tomato", "book", "shoe", "flower", "tree"},
       4,
       6},
      {{"airplane", "piano", "city", "violin", "bridge", "truck"},
       {"lion", "river", "corn", "root", "canoe", "towel", "owl"},
       5,
       6},
  };
}

void ReadGrGame::Prepare() {
  acSlug = kReadGrCard.Unique();
  levels = {3, 3, 3};
  neverHideIndicator = eliminateSimilar = true;
}

Task ReadGrGame::Ask() {
  co_await PlayInstruction(Slug() + "_level_intro");
  co_await CaptureGame::Ask();
}

void ReadGrGame::AddObjects() {
  static const Words kLevels[] = {{"gr_crane", "gr_grey", "gr_ogre", "tiger"},
                                  {"cricket", "black", "gr_grain", "gr_group", "gr_shout"},
                                  {"barn", "farmer", "crab", "gr_hail", "gr_tear", "gr_joy"}};
  // This order is also the order of the targets, as NewGame indexes the same list.
  words = MathUtils::Mess(kLevels[currentLevel]);
  for (int copy = 0; copy < 2; ++copy) {
    for (const std::string& word : words)
      AddObject(word, Sound(word)).Spell(Texts::GetTextNameCharacter(word));
  }
}

Task ReadGrGame::NewGame() {
  SetTarget(words[optionIndex]);
  canvasElements->SetWord({}, Sound(words[optionIndex]));
  canShoot = true;
  co_await SayWord();
}

Task ReadGrGame::SayWord() {
  const std::string word = words[optionIndex];
  co_await Seconds(
      Banner().ShowMessageWithAudio(Texts::GetTextNameCharacter(word), Sound(word), true));
  canvasElements->syllableTouch->OnTouch();
}

Task ReadGrGame::PlayIncorrectInstruction() {
  co_await PlayInstruction(Slug() + "_level_incorrect");
  Run(SayWord());
}

// The list is built on the first call and shared from then on. A caller that needs to extend such
// a list must copy it, as AddObjects does with Fillers().
const Words& QueQuiGame::Que() {
  static const Words kWords{"cheese", "racquet", "block_toy", "goalkeeper", "qu_forest", "qu_park"};
  return kWords;
}

const Words& QueQuiGame::Qui() {
  static const Words kWords{"mosquito",  "sunshade",   "qu_team",
                            "qu_corner", "qu_fifteen", "qu_machine"};
  return kWords;
}

const Words& QueQuiGame::Fillers() {
  static const Words kWords{"house", "coconut", "cradle", "bed", "cube", "crown", "kiwi"};
  return kWords;
}

void QueQuiGame::Prepare() {
  levels = {3, 3, 4};
  eliminateSimilar = true;
}

Task QueQuiGame::Explain() {
  // Levels count from 0 but the instructions from 1, so the first level says <slug>_instruction_1.
  co_await PlayInstruction(fmt::format("{}_instruction_{}", Slug(), currentLevel + 1));
}

Task QueQuiGame::Ask() {
  co_await Explain();
  co_await CaptureGame::Ask();
}

void QueQuiGame::AddWords(const Words& pool, int count, bool correct) {
  constexpr int kObjectRedundancy = 3;
  for (const std::string& word : Draw(pool, count)) {
    // The capitals matter beyond looks: the test for QUI below would miss a lower-case "qui".
    const Text text = Texts::GetTextNameCharacter(word).ToUpper();
    // Three right words make 9 bubbles, while five wrong ones make only 5.
    for (int copy = 0; copy < (correct ? kObjectRedundancy : 1); ++copy) {
      ObjectBubble& bubble = AddObject(word, Sound(word));
      bubble.Spell(text);
      bubble.rightAnswer = correct;
      // Whatever lacks QUI goes to the QUE card, fillers such as "house" included.
      bubble.ac = text.Contains("QUI") ? "UAC_FOUWQUI1QUI" : "UAC_FOUWQUI1QUE";
    }
  }
}

// In the first two levels the other pool counts as wrong: 7 fillers and its 6 words make 13, of
// which 5 are drawn. The last level asks for both pools, so only the fillers are wrong there.
void QueQuiGame::AddObjects() {
  constexpr int kFillerCount = 5;
  Words wrong = Fillers();
  if (currentLevel < 2) {
    AddWords(currentLevel == 0 ? Que() : Qui(), OptionsPerLevel(), true);
    std::ranges::copy(currentLevel == 0 ? Qui() : Que(), std::back_inserter(wrong));
  } else {
    // The halves are whole numbers: 4 options give two words from each pool, while an odd number
    // would come out one word short.
    AddWords(Que(), OptionsPerLevel() / 2, true);
    AddWords(Qui(), OptionsPerLevel() / 2, true);
  }
  AddWords(wrong, kFillerCount, false);
}

Task QueQuiGame::NewGame() {
  // Ask has already explained the level, so a question opens shooting and says nothing more.
  canShoot = true;
  co_return;
}

namespace {

void Register() {
  RegisterCapture<ReadGrGame>("LIN_VIS_Consonantal_Groups_Read_Gr", OneCard(kReadGrCard, 9));
  // These endings must match the card names that AddWords writes out in full.
  RegisterCapture<QueQuiGame>("LIN_VIS_Found_Words_Qui_1", Cards("FOUWQUI1", {"QUE", "QUI"}, 4));
  RegisterCapture<DiphthongGame>("LIN_VIS_Recognize_Diphthong_Words", OneCard(kDiphthongCard, 12));
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture
