#pragma once

#include <string>
#include <string_view>

#include "content/ab_manager.h"
#include "platform/audio/speech.h"
#include "platform/base/text.h"

namespace brinko::spoken_r {

/// How Spanish sounds the r of a word: a single r taps between vowels and after a consonant
/// other than n, l or s; it trills at the start of a word and after those, and rr always trills.
enum class Sound { Tap, Trill };

/// What the word is written to sound like.
inline Sound WrittenSound(const Text& name) {
  const Text word = name.ToLower();
  if (word.Contains("rr") || word.StartsWith("r")) return Sound::Trill;
  for (const char* before : {"nr", "lr", "sr"}) {
    if (word.Contains(before)) return Sound::Trill;
  }
  return Sound::Tap;
}

/// The phonemes that a word's spoken name says, read from the bundles that the open activity
/// loaded; empty when none has it.
inline std::string SaidName(std::string_view id) {
  for (const Asset<Bundle>& bundle : ABManager::Instance().Bundles()) {
    for (const AssetEntry& entry : bundle->Entries()) {
      if (entry.Name() != id || !entry.Path().ends_with(".speech")) continue;
      if (entry.Path().find("/ES/") == std::string::npos) continue;
      if (const auto line = SpokenLine::Parse(entry.Read())) return Phonemes(*line).value_or("");
    }
  }
  return {};
}

inline bool Trills(std::string_view phonemes) {
  return phonemes.find('R') != phonemes.npos;
}

inline bool Taps(std::string_view phonemes) {
  return phonemes.find_first_of("*r") != phonemes.npos;
}

}  // namespace brinko::spoken_r
