#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Analytics events go to a file in the data folder, one JSON object to a line, and nowhere else.
namespace brinko::AnalyticsSink {

using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

/// A full file replaces the previous full one, so the events never take more than twice this.
inline constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

void Record(std::string_view event, const Parameters& parameters = {});

std::filesystem::path File();

}  // namespace brinko::AnalyticsSink
