#pragma once

#include <cstdint>

/// The game clock. It advances by exactly one sixtieth of a second a frame, times the scale.
namespace brinko::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 1.0f / 50;

/// Seconds since the world began.
float Now();
float Delta();
double PreciseNow();
double UnscaledNow();
float SinceSceneLoad();
int64_t Frame();

float Scale();
/// 0 pauses waits, tweens, animation and physics; updates still run.
void SetScale(float scale);

}  // namespace brinko::Time
