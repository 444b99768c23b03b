#pragma once

#include "games/pets/dog_row/dog_row.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"

namespace brinko::pets_players {

/// Drags the smallest dog that is not yet home onto the dog in its slot, which pushes the dogs
/// between one slot along; a mistake picks a dog up and lets it go where it was.
inline void SortStep(drive::Play& play, const pets::DogRowGame& game) {
  if (!game.IsAsking() || game.blockInteraction) return;
  const std::vector<Ref<pets::RowDog>> dogs = game.RowDogs();
  for (int i = 0; i < Count(dogs); ++i) {
    if (dogs[i]->order == i) continue;
    if (play.WantsMistake()) {
      play.driver.Tap(dogs[i]->object);
      return;
    }
    // To where that dog stands now: it moves away as soon as the dragged one reaches it.
    for (const Ref<pets::RowDog>& there : dogs) {
      const std::optional<Vec2> slot = drive::TouchPoint(*there->object);
      if (there->order == i && slot) play.driver.Drag(dogs[i]->object, *slot);
    }
    return;
  }
}

}  // namespace brinko::pets_players
