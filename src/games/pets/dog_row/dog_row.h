#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/physics/handlers.h"

namespace brinko {
class Label;
class ParticleSystem;
}  // namespace brinko

namespace brinko::kit {
class Board;
}  // namespace brinko::kit

namespace brinko::pets {

/// A dog of the row games: its size, from 1 for the smallest to 5, and the name of its model.
struct DogSize {
  int size = 0;
  std::string dogId;

  Object& CreateDog(const VFS& vfs, Object& parent) const;
  bool operator==(const DogSize&) const = default;
};

/// The fourteen dogs, in the order in which both games fill their table.
std::span<const DogSize> Dogs();

/// Walks the dogs in their order, pass after pass, each time taking the first one not yet taken
/// whose size none taken has, until there are `count` or the passes run out. The result is sorted
/// from the smallest.
std::vector<DogSize> ChooseDogs(std::span<const DogSize> dogs, int count, int passes);

/// Where the dogs of a row stand, one `width` apart and centred on 0, as seen along x.
float SlotX(int index, int count, float width);

class DogRowGame;

/// A dog of the row: it follows the finger, and swaps homes with each dog that it touches on the
/// way. Its object's place among the row's children is its rank by size.
class RowDog final : public Component, public PressHandler, public CollisionHandler {
 public:
  /// The slot that its home is, counted in the row's child order; -1 until set.
  int order = -1;
  std::string id;
  int size = 0;
  Vec3 firstPos{0};
  bool dragging = false;
  Ref<DogRowGame> mainScript;

  void Set(int newOrder, std::string dogId);
  /// The two exchange homes and slots; the other one goes to its new home at once, this one stays
  /// where it is.
  void SwapDogsPositions(RowDog& otherDog, bool sound);
  void SetFirstPos();

  void OnPress() override;
  void OnRelease() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  /// From the finger's point to the dog's own, so that it is held where it was touched.
  Vec3 grip{0};
};

/// What the two dog row games share: the row in the middle of the screen, the bar under it that
/// says which way the sizes grow, and the dogs' sounds.
class DogRowGame : public kit::TurnGame {
 public:
  Ref<Object> container3d;
  /// The paw prints behind the row.
  Ref<ParticleSystem> paws;
  Ref<Object> arrowsRect;
  /// The big end first, then the small one.
  std::array<Ref<Label>, 2> arrowsTexts;
  std::vector<DogSize> dogsInGame;
  /// While set, the dogs ignore presses, drags and releases.
  bool blockInteraction = true;
  /// How many rows have been put out.
  int rowsDealt = 0;

  /// The dogs of the row, in child order: from the smallest.
  std::vector<Ref<RowDog>> RowDogs() const;
  /// Whether each dog's home is the slot of its rank.
  bool IsSorted() const;

  void PlaySoundPick();
  void PlaySoundDrop();
  void PlaySoundSwap();

  /// The dog was pressed, and the board takes answers.
  virtual void OnDogPressed(RowDog& dog) { dog.dragging = true; }
  /// The dog was let go, and has gone home.
  virtual void OnDogReleased(RowDog& /*dog*/) {}

 protected:
  /// Puts the dogs in the row, smallest first, and gives each its slot, for the camera's view
  /// that the row will be seen with. The row shows with `ShowRow`.
  void PutDogs(const std::vector<DogSize>& chosen, float fieldOfView);
  /// Moves dogs until at least one has left its home. With `anyCaller`, a dog that has moved may
  /// move again when its turn comes; otherwise a dog moves only once.
  void ShuffleRow(bool anyCaller);
  void ShowRow();

  void ClearGame() override;

  std::vector<kit::Clip> audioClips;

 private:
  Ref<Object> kennel;
};

/// The row and the arrows bar under it, for the game that the board holds.
void AddDogRow(const kit::Board& board, DogRowGame& game);

}  // namespace brinko::pets
