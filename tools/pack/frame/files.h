#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brinko::pack {

/// Other processes see the old file or the new one, never a part. Unlike WriteFile it throws, and
/// does not wait for the disk: whatever the pack writes can be made again.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
/// Leaves a file that already has these bytes alone.
void UpdateFile(const std::filesystem::path& file, std::string_view bytes);

/// The files in and below a folder, sorted and relative to it.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

/// 128 bits as 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

/// Calls `work` with each number below `count`, on all cores. Rethrows the first exception.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace brinko::pack
