#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace brinko::scale {

/// Whether a thing's word names one thing or several, as a bunch of bananas does: a sentence about
/// it agrees with it.
enum class Number { One, Several };

/// A thing that a child weighs: its word, which names its 3D model, its weight from 1 to 12, and
/// where its model stands.
struct ScaleObject {
  bool picked = false;
  std::string i18;
  int value = 6;
  /// The model's place in its bubble and in the result picture, and on the robot's plate.
  Vec3 pos{0};
  Vec3 posOnScale{0};
  /// What the bubble's holder is scaled by, besides the weight, so that small models fill it.
  float scaleThreshold = 1;
  Number number = Number::One;
};

/// A row of a game's table: x and z are 0 in every place.
inline ScaleObject Thing(std::string id, int weight, float posY, float onScaleY, float factor,
                         Number number = Number::One) {
  return {.i18 = std::move(id),
          .value = weight,
          .pos = {0, posY, 0},
          .posOnScale = {0, onScaleY, 0},
          .scaleThreshold = factor,
          .number = number};
}

using Pool = std::vector<ScaleObject>;

/// One question: a thing of the A list and one of the B list, drawn for a level from the pool.
class ScaleObjectPair final {
 public:
  /// The random form shuffles the lists in place and takes the first unpicked thing of each; the
  /// ordered one draws an entry of each but the last, and takes the first thing with its word,
  /// picked or not.
  ScaleObjectPair(int level, std::shared_ptr<Pool> pool, std::vector<std::string>& rndA,
                  std::vector<std::string>& rndB, bool nornd);

  int level = 1;
  /// Indices in the pool, or -1 for none.
  int objectA = -1;
  int objectB = -1;
  bool picked = false;

  const ScaleObject& A() const { return pool->at(objectA); }
  const ScaleObject& B() const { return pool->at(objectB); }
  /// The heavier thing and the lighter one, or none when they weigh the same.
  const ScaleObject* GetHeavier() const;
  const ScaleObject* GetLightest() const;

 private:
  void SetOrderedPair(const std::vector<std::string>& rndA, const std::vector<std::string>& rndB);
  int TakeFirstUnpicked(const std::vector<std::string>& ids);

  std::shared_ptr<Pool> pool;
};

/// Fisher-Yates, from the last entry down.
void ShuffleInPlace(std::vector<std::string>& ids);
void ShuffleInPlace(Pool& pool);

}  // namespace brinko::scale
