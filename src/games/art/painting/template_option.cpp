/*
 * Maps each template folder to its name and to the lower-case id made from it, so 5 gives
 * "MORVI_FARM" and then "morvi_farm".
 */
#include "games/art/painting/template_option.h"

#include <array>
#include <cctype>

namespace brinko::art {
namespace {

// Indexed by the value of `FolderDrawOption`, so the order must follow the enum; `at` throws for a
// value past the end.
constexpr std::array<std::string_view, 8> kNames = {"",
                                                    "TOLVIN",
                                                    "MASTERPIECES",
                                                    "MORVI_ANIMALS",
                                                    "MORVI_DINOSAURS",
                                                    "MORVI_FARM",
                                                    "MORVI_ORIGINPEOPLE",
                                                    "FreeMode"};

}  // namespace

std::string_view FolderName(FolderDrawOption folder) {
  return kNames.at(static_cast<size_t>(folder));
}

std::string FolderId(FolderDrawOption folder) {
  std::string id(FolderName(folder));
  for (char& c : id)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The cast to unsigned char above matters, as `tolower` is undefined for negative values.
  return id;
}

}  // namespace brinko::art
