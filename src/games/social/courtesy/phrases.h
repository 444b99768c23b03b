#pragma once

#include <cstdint>
#include <string_view>

namespace brinko::courtesy {

/// The phrases and colour words that the courtesy scenes show. The colour names also name their
/// clips.
enum class Phrases : int32_t {
  Can_You_Help_Me,
  Choose_Magic_Word_Correct,
  Excuse_Me,
  Good_Bye,
  Good_Morning_High,
  Good_Morning_Low,
  Good_Night_High,
  Good_Night_Low,
  Help_Me,
  Help_Me_Find_Cube_With_Letter,
  Help_Me_Power_Off_Lamp,
  Help_Me_Up_The_Ramp_Safely,
  Im_Sleepy,
  Im_Sorry,
  Is_My_Turn,
  Is_Your_Turn,
  Lets_Share,
  Now_Is_My_Turn,
  Now_Is_Your_Turn,
  Permission_High,
  Permission_Low,
  Please,
  Turn_Off,
  Turn_On,
  Sorry,
  Thanks,
  What_Magic_Word_Balloon,
  Which_Color_Do_You_Prefer,
  Which_Color_You_Want,
  Which_Is_Magic_Word,
  Black,
  Blue,
  Light_Blue,
  Green,
  Grey,
  Orange,
  Pink,
  Purple,
  Red,
  White,
  Yellow,
};

inline constexpr int kPhraseCount = 41;

/// The text of a phrase in "EN", "ES" or "PT", in capitals; English for any other code.
std::string_view Translation(std::string_view language, Phrases phrase);
/// Its value name, as in "Light_Blue".
std::string_view PhraseName(Phrases phrase);

}  // namespace brinko::courtesy
