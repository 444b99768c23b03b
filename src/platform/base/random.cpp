/*
 * Draws every number from one engine, seeded at random on first use and restarted by Seed. An
 * added or dropped draw shifts all later ones, so the order of calls is part of a repeatable run.
 * Kept copies the engine and puts the copy back when destroyed.
 */
#include "platform/base/random.h"

#include <random>

namespace brinko::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so those are ours.
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(std::random_device{}());
  return engine;
}

template <class Vector>
Vector InsideUnitBall() {
  Vector point;
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) {
      point[axis] = Range(-1.0f, 1.0f);
    }
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

void Seed(uint64_t seed) {
  Engine().seed(seed);
}

struct Kept::State {
  std::mt19937_64 engine;
};

Kept::Kept() : state(std::make_unique<State>(State{Engine()})) {}

Kept::~Kept() {
  Engine() = state->engine;
}

int Range(int bottom, int top) {
  if (top <= bottom) return bottom;
  // Widened first, since the span of two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{top} - bottom);
  return static_cast<int>(bottom + static_cast<int64_t>(Engine()() % span));
}

float Range(float bottom, float top) {
  return bottom + (top - bottom) * Value();
}

float Value() {
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(Engine()() >> 40) / (1 << 24);
}

Vec2 InsideUnitCircle() {
  return InsideUnitBall<Vec2>();
}
Vec3 InsideUnitSphere() {
  return InsideUnitBall<Vec3>();
}

}  // namespace brinko::Random
