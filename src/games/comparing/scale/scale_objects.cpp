/*
 * Draws the two things of a weighing question from a pool and tells which weighs more. The
 * constructor either shuffles both word lists and takes the first unpicked thing of each, or
 * leaves the draw to SetOrderedPair. Both ways mark the things as picked in the pool itself, so
 * later random draws from that pool pass over them.
 */
#include "games/comparing/scale/scale_objects.h"

#include "platform/base/random.h"

namespace brinko::scale {
namespace {

template <class T>
void FisherYates(std::vector<T>& items) {
  // Range excludes n, so an entry may also swap with itself; lists of none or one stay as they
  // are.
  for (int n = Count(items); n >= 2; --n) {
    std::swap(items[Random::Range(0, n)], items[n - 1]);
  }
}

}  // namespace

void ShuffleInPlace(std::vector<std::string>& ids) {
  FisherYates(ids);
}

void ShuffleInPlace(Pool& pool) {
  FisherYates(pool);
}

ScaleObjectPair::ScaleObjectPair(int level, std::shared_ptr<Pool> pool,
                                 std::vector<std::string>& rndA, std::vector<std::string>& rndB,
                                 bool nornd)
    : level(level), pool(std::move(pool)) {
  if (nornd) {
    SetOrderedPair(rndA, rndB);
    return;
  }
  ShuffleInPlace(rndA);
  ShuffleInPlace(rndB);
  objectA = TakeFirstUnpicked(rndA);
  objectB = TakeFirstUnpicked(rndB);
}

int ScaleObjectPair::TakeFirstUnpicked(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    for (int i = 0; i < Count(*pool); ++i) {
      ScaleObject& object = (*pool)[i];
      if (object.i18 == id && !object.picked) {
        object.picked = true;
        return i;
      }
    }
  }
  // No word has an unpicked thing left. A() and B() must not be called then, since at() throws for
  // -1.
  return -1;
}

void ScaleObjectPair::SetOrderedPair(const std::vector<std::string>& rndA,
                                     const std::vector<std::string>& rndB) {
  // The last entry of each list is never drawn.
  const std::string& a = rndA[Random::Range(0, Count(rndA) - 1)];
  const std::string& b = rndB[Random::Range(0, Count(rndB) - 1)];
  for (int i = 0; i < Count(*pool); ++i) {
    ScaleObject& object = (*pool)[i];
    // One entry never serves as both things: if a and b are the same word, B needs a second entry
    // with it.
    if (objectA < 0 && object.i18 == a) {
      objectA = i;
      object.picked = true;
    } else if (objectB < 0 && object.i18 == b) {
      objectB = i;
      object.picked = true;
    }
  }
}

const ScaleObject* ScaleObjectPair::GetHeavier() const {
  if (A().value > B().value) return &A();
  if (B().value > A().value) return &B();
  return nullptr;
}

const ScaleObject* ScaleObjectPair::GetLightest() const {
  if (A().value < B().value) return &A();
  if (B().value < A().value) return &B();
  return nullptr;
}

}  // namespace brinko::scale
