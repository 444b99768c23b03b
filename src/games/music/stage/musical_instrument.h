#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "platform/audio/audio_clip.h"

namespace brinko {

enum class MusicalInstrumentType { WIND, STRINGS, KEYS, PERCUSSION };

/// One instrument of the theatre: its id names its music, its name and its card.
class MusicalInstrument final {
 public:
  MusicalInstrument(std::string nameId, std::string animationName, bool specialAnimation,
                    UniqueCard acchievementId, MusicalInstrumentType instrumentType)
      : nameId(std::move(nameId)),
        animationName(std::move(animationName)),
        specialAnimation(specialAnimation),
        acchievementId(acchievementId),
        instrumentType(instrumentType) {}

  std::string nameId;
  /// The voice that names it, once the game has found it.
  Asset<AudioClip> instrumentNameClip;
  std::string animationName;
  /// Played by a player of its own on the rolling platform, not by the companion.
  bool specialAnimation = false;
  UniqueCard acchievementId;
  bool played = false;
  MusicalInstrumentType instrumentType = MusicalInstrumentType::WIND;

  /// Those of one family, in the order of `instruments`, which is left as it is.
  static std::vector<MusicalInstrument> GetAllByType(
      const std::vector<MusicalInstrument>& instruments, MusicalInstrumentType instrumentType);
};

}  // namespace brinko
