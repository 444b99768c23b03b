#pragma once

#include <string_view>
#include <vector>

#include "challenges/framework/level.h"
#include "challenges/kit/base_game.h"
#include "content/vfs.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class Canvas;
class CanvasGroup;
enum class HHMode;
class Sprite;
class UniqueCard;
}  // namespace brinko

namespace brinko::kit {

using Clip = Asset<AudioClip>;

/// The turn loop that most games share. A turn waits, clears the board, celebrates a level that has
/// been won, and lets the game deal its next board and ask its question. Each board is dealt
/// hidden and shows once what it holds is on the GPU: the first in the frame that builds the scene,
/// behind the loader, where the activity's voices are made as well. What the game then does with an
/// answer is its own: the steps below are small so that it can take, leave and order them.
///
///     void Deal() override { ...; kit::SetPicture(*card, Picture(word)); }
///     Task Ask() override { ShowBoard(); co_await Seconds(Instruct("id")); Unlock(); }
///     void OnRight() { Lock(); Record(word, true, card); Win(PlayRight({Sound(word)}) + 1); }
///     void OnWrong() { Record(word, false, card); PlayWrong(); }
class TurnGame : public BaseGame, public ReadyAhead {
 public:
  // Set by `Board::Add`.
  Ref<Canvas> canvas;
  Ref<CanvasGroup> board;

  /// What the level bar shows, when it is not `levels`: one bar over two games of a scene, for
  /// one. Each win counts on both. A game that goes on along a bar that another one set up gives
  /// the same levels and the bar's level that its first one counts on.
  Levels barLevels;
  int barFirstLevel = 0;

  /// Whether the board takes an answer now.
  bool IsAsking() const;
  /// From 0.
  int CurrentLevel() const { return currentLevel; }

  /// Says a clip of the game's lookup, in place of the last one said this way.
  void PlaySound(const std::string& id);

  void Start() final;
  void MakeReady() final;

 protected:
  /// Sets `levels`, and whatever else the first turn needs. The lookups, the canvas size, a
  /// moderate complexity and the blue banner are there already, and may be changed.
  virtual void Prepare() = 0;
  /// Builds the next board, hidden, at once. The first one is dealt behind the loader.
  virtual void Deal() {}
  /// Shows the board that was dealt, says what to do, and unlocks it.
  virtual Task Ask() = 0;
  /// Takes the last board down. This one locks and hides it, and empties its dealers.
  virtual void ClearGame();
  /// `currentLevel` has moved on, and the overlay is about to show. After the last level the
  /// activity is marked finished only once this is done, so it may wait for the child.
  virtual Task OnLevelWon();
  /// Shows the level overlay, which after the last level turns into the results.
  virtual Task CelebrateLevel(bool last);

  /// Starts the next turn after a delay, in place of one that is under way.
  void StartGame(float delay);
  /// Counts a win on the level bar, hides the banner and the hint, and starts the next turn.
  void Win(float delay);
  /// Counts a win on the level bar, and on the current level when the bar shows other levels.
  void CountWin();

  void Lock();
  void Unlock();
  void ShowBoard(float fadeSeconds = 0);
  /// Shows and speaks an activity text, and gives the seconds that takes.
  float Instruct(std::string_view id, bool hideWhenDone = false);

  /// As `kit::Record`: no card records nothing.
  static void Record(std::string_view question, bool correct, UniqueCard card);

  /// These play one after another, in place of the sequence before, and give their summed length.
  float Say(const std::vector<Clip>& clips, float gap = 0.1f);
  /// The success sound, the clips, and a congratulation.
  float PlayRight(std::vector<Clip> clips = {});
  /// The wrong sound, the clips, and "try again".
  float PlayWrong(std::vector<Clip> clips = {});
  /// Loops a tune under "Sounds/Background/".
  void PlayMusic(std::string_view tune, float volume = 0.15f);

  /// These report what they do not find as missing.
  Clip Sound(std::string_view id) const { return soundsVfs.Require<AudioClip>(id); }
  Asset<Sprite> Picture(std::string_view name) const { return vfs.Require<Sprite>(name); }

  /// Shows a looping hand, unless the child has already won a turn or `EndHint` was called; without
  /// a mode, a drag of two seconds.
  void Hint(Ref<Object> from, Ref<Object> to);
  void Hint(Ref<Object> from, Ref<Object> to, HHMode mode, float seconds = 2);
  /// Shows a looping hand whatever came before: for a hint that every round shows anew.
  void HintEveryRound(Ref<Object> from, Ref<Object> to);
  void HintEveryRound(Ref<Object> from, Ref<Object> to, HHMode mode, float seconds = 2);
  /// Takes the hand away; a later `Hint` still shows.
  void HideHint();
  void EndHint();

  Levels levels;
  int currentLevel = 0;
  /// Before the first turn.
  float firstDelay = 0.5f;
  VFS vfs;
  VFS soundsVfs;

 private:
  Task Turn(float delay);
  void SetUp();
  void SetUpBar();

  TaskHandle turn;
  /// The first board, dealt behind the loader, waits for its turn.
  bool dealtAhead = false;
  Ref<Object> hand;
  bool handHint = true;
};

/// The lookups of a game's own bundles: for pictures and objects, and for sounds.
VFS PictureLookup();
VFS SoundLookup();

/// A built-in sound under "Sounds/", such as "Touch/card_success".
Clip Effect(std::string_view path);

}  // namespace brinko::kit
