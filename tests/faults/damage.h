#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace brinko::drive {

/// The activity that every fault run plays: short, and it records an attempt.
inline const std::string kFaultSlug = "LIN_VIS_Dobble_1";

/// A way to spoil the bytes of a file or a reply.
struct Damage {
  const char* name;
  std::string (*apply)(std::string bytes);
};

inline const Damage kDamages[] = {
    {"Cut", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"Emptied", [](std::string) { return std::string(); }},
    {"Garbled",
     [](std::string bytes) {
       for (size_t at = bytes.size() / 3; at < bytes.size() * 2 / 3; at += 7)
         bytes[at] ^= 0x5A;
       return bytes;
     }},
};

inline void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

/// What is damaged: a kind of file or of reply, and the pattern of its paths.
struct Target {
  const char* name;
  const char* pattern;
};

inline void PrintTo(const Target& target, std::ostream* out) {
  *out << target.name;
}

inline std::string NameOfTarget(const testing::TestParamInfo<Target>& info) {
  return info.param.name;
}

}  // namespace brinko::drive
