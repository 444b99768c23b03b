#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ar/page_game.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "core/modes.h"

namespace brinko {
class AsyncAssetLoader;
class Companion_Tovi;
class Text3D;
}  // namespace brinko

namespace brinko::kites {

class LIN_VIS_Kite;

inline constexpr std::string_view kTargets[] = {"ant",    "shrimp",  "bed",   "magnet",
                                                "tomato", "trumpet", "bamboo"};
inline constexpr std::string_view kFillers[] = {
    "airplane", "banana", "cat",   "cheese", "dolphin", "fish",    "frog", "island", "jaguar",
    "rainbow",  "shoe",   "sheep", "tiger",  "volcano", "unicorn", "worm", "zebra",  "zeppelin"};

/// Of `count` words still to draw, the one that a level takes, from any of them.
int DrawTarget(int count);
/// The target's name in capitals, its m's in yellow.
Text Highlighted(const Text& word);

/// Kites with the pictures of words float in the sky over a page of the workbook, their strings in
/// the mascot's hand: the child touches the one whose word has an m in its middle. The right kite
/// climbs with a sparkle and the others fly away; three levels, of three, four and five kites.
class LIN_VIS_Medial_Consonant_Exp_1 final : public PageGame {
 public:
  static inline Ref<LIN_VIS_Medial_Consonant_Exp_1> instance;
  /// The kites of the level, in the order made.
  static inline std::vector<Ref<LIN_VIS_Kite>> kitesInGame;

  /// Hidden until the bundles are there.
  Ref<Object> enviroment;
  Ref<Object> toviContainer;
  Ref<Object> companionHand;
  Ref<Text3D> uiText;
  /// Where the kites fly, which goes with the page.
  Ref<Object> sky;
  Ref<Companion_Tovi> m_companionTovi;

  std::vector<SylWord> words;
  std::vector<SylWord> fillWords;
  SylWord currentWord;
  Ref<LIN_VIS_Kite> correctKite;
  Levels challengeLevels;
  int currentLevel = 0;
  static constexpr int kOptionsLevels[] = {3, 4, 5};
  VFS vfs;
  VFS soundsVfs;

  /// The bundles that the game asks for, as it last asked.
  const std::vector<std::string>& Bundles() const;
  /// The kites can be touched.
  bool Asking() const;

  void Wake() override;
  void Start() override;
  void RetryStart() override;
  void OnDestroy() override;

  void OnTouchCorrect();
  void OnTouchWrong(LIN_VIS_Kite& kite);
  /// Takes away every kite of the level.
  static void DestroyElementsKites();

 private:
  Task StartSequence();
  Task StartGame(float delay);
  Task CorrectOptionSequence();
  void ClearGame();
  void MakeKites(const std::vector<SylWord>& level);
  void SetInteractable(bool on);
  void Fail();
  void GiveLanguageBack();
  float Say(const std::vector<Asset<AudioClip>>& clips);

  Ref<AsyncAssetLoader> loader;
  TaskHandle game;
  /// The app's, while the kites play in Spanish.
  std::optional<LANGUAGE> languageBefore;
};

}  // namespace brinko::kites
