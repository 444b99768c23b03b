#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

/// The albums that children's pictures are saved to.
namespace brinko::Gallery {

/// The folder that holds the albums: "Pictures" in the data folder until another is set.
std::filesystem::path Folder();
void SetFolder(std::filesystem::path folder);

/// Saves an encoded picture as "<album>/<prefix>_<date and time>.<extension>", never over an
/// earlier one. Returns the file, or none when it could not be written.
std::optional<std::filesystem::path> Save(std::string_view album, std::string_view prefix,
                                          std::string_view extension,
                                          std::span<const std::uint8_t> picture);

}  // namespace brinko::Gallery
