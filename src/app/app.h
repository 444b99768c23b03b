#pragma once

#include <string_view>

namespace brinko {

inline constexpr std::string_view kFirstScene = "Intro";

/// Registers every family's activities, scenes and templates. Calls after the first do nothing.
void RegisterFamilies();

/// Starts the app in the current world. The data folder and the server must have been named.
void StartApp(std::string_view firstScene = kFirstScene);

}  // namespace brinko
