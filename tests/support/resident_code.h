/*
 * Adds up, from /proc/self/smaps, the resident part of each shared library's executable mappings,
 * keyed by full path; Named then matches a path by any part of it.
 */
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <string_view>

namespace brinko {

/// Kilobytes resident in each loaded library's code, by file name.
inline std::map<std::string, long> ResidentCode() {
  std::ifstream smaps("/proc/self/smaps");
  const std::regex mapping(R"(^[0-9a-f]+-[0-9a-f]+ (\S+) \S+ \S+ \S+\s*(\S*)$)");
  std::map<std::string, long> resident;
  std::string current;
  for (std::string line; std::getline(smaps, line);) {
    std::smatch found;
    if (std::regex_match(line, found, mapping)) {
      const std::string path = found[2];
      // A header that is not library code clears the path, so the Rss line under it is skipped.
      current = found[1] == "r-xp" && path.find(".so") != std::string::npos ? path : "";
    } else if (!current.empty() && line.starts_with("Rss:")) {
      resident[current] += std::stol(line.substr(4));
    }
  }
  return resident;
}

inline bool Named(const std::string& path, std::string_view name) {
  return path.find(name) != std::string::npos;
}

}  // namespace brinko
