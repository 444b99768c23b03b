#pragma once

/// The canvases that lie over a scene's own, which take 0 to 40.
namespace brinko::SortOrder {

inline constexpr int kLevelOverlay = 50;
inline constexpr int kChallengeInterface = 60;
inline constexpr int kBanner = 70;
/// A game's own window that asks before all else, over its banner and its exit button.
inline constexpr int kGameWindow = 75;
inline constexpr int kHandHint = 80;
inline constexpr int kBreakWindow = 90;
/// Over the break window, which only the gate can close.
inline constexpr int kParentsGate = 95;
inline constexpr int kSharedWindows = 100;
inline constexpr int kMessageBar = 110;

}  // namespace brinko::SortOrder
