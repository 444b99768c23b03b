#pragma once

#include <filesystem>

/// Where everything that the app keeps between runs lives.
namespace brinko::DataFolder {

/// Absolute. Until Set is called it is "brinko" in the user's XDG data folder. It may not exist
/// yet; writing a file makes it.
const std::filesystem::path& Path();

/// Call before anything is loaded and before other threads start.
void Set(const std::filesystem::path& path);

}  // namespace brinko::DataFolder
