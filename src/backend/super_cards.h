/*
 * Defines the fixed table that ties each card to the challenges it groups, from one to four of
 * them. It is plain constant data: the views point at string literals, nothing is allocated, and
 * `inline` gives the program a single table however many sources include it. A challenge may
 * belong to several cards, as `LIN_VIS_Initial_Syllable_1` does to `SAC_INIS1` and `SAC_SI1`, so
 * code that goes from a challenge to its cards has to look through the whole table and not stop at
 * the first match.
 */
#pragma once

#include <array>
#include <string_view>

namespace brinko {

/// A group of challenges that the parents' progress menu shows as one bar.
struct SuperCard {
  // Unique within the table, whose rows stand in ascending order of it; keep both when adding a
  // card. The names are plain text that the compiler does not check, so a misspelled one still
  // builds. The challenges of a row fill the array from the front: `SAC_MS2` uses two places and
  // leaves two empty, so a loop over the array has to pass over the empty ones, and an average has
  // to divide by 2 and not by the array's size. `SAC_SS1` fills all four; a fifth name would not
  // compile until the array is made larger.
  std::string_view slug;
  /// Unused places are empty.
  std::array<std::string_view, 4> challenges;
};

/// Shared by the app and the local server, which scores these cards.
inline constexpr SuperCard kSuperCards[] = {
    {"SAC_3DCZ", {"VIS_NAT_3D_Coloring_Zeppelin"}},
    {"SAC_AF3", {"LIN_VIS_Information_Integration_Cards_1"}},
    {"SAC_ANIM", {"MAT_NAT_1_Animals"}},
    {"SAC_COLS4", {"LIN_VIS_Coloring_Syllables_4"}},
    {"SAC_DOBL1", {"LIN_VIS_Dobble_1"}},
    {"SAC_DWSL", {"LIN_KIN_Discover_Words_Start_Letter_8"}},
    {"SAC_ECOSY", {"NAT_VIS_1_Ecosystem"}},
    {"SAC_EMOM1", {"INTRA_VIS_Emotion_Machine_1"}},
    {"SAC_FRP1", {"VIS_KIN_1_Free_Painting"}},
    {"SAC_IDNP1", {"VIS_KIN_Identify_Patterns_1"}},
    {"SAC_IF3", {"LIN_VIS_Integration_Syllables_Space_1", "LIN_VIS_Build_Words_Syllables_1"}},
    {"SAC_IICA", {"LIN_VIS_Information_Integration_Cards_VKT_MX"}},
    {"SAC_INIS1", {"LIN_VIS_Initial_Syllable_1"}},
    {"SAC_MEIS", {"LIN_VIS_Memorice_Initial_Syllable_1"}},
    {"SAC_MF3", {"LIN_VIS_Phonemic_Synthesis_1", "LIN_VIS_Manipulation_Integration_Syllabic_1"}},
    {"SAC_MS1", {"LIN_VIS_Manipulation_Sylabic_1"}},
    {"SAC_MS2", {"LIN_VIS_Objects_Syllables_1", "LIN_VIS_Objects_Syllables_2"}},
    {"SAC_MS3", {"LIN_VIS_Objects_Syllables_3", "LIN_VIS_Manipulation_Sylabic_2"}},
    {"SAC_PART1", {"KIN_VIS_Pattern_Trace_1"}},
    {"SAC_POSO1", {"LIN_VIS_Position_Objects_1"}},
    {"SAC_RECY", {"NAT_KIN_1_Recycle"}},
    {"SAC_REOC1", {"NAT_KIN_Recycle_Ocean_1"}},
    {"SAC_RING", {"MAT_VIS_1_Rings"}},
    {"SAC_SEQC1", {"LIN_VIS_Vowel_Sequence_Cards_1"}},
    {"SAC_SF1", {"LIN_VIS_Final_Syllable_1"}},
    {"SAC_SF2", {"LIN_VIS_Capture_Final_Syllable_1"}},
    {"SAC_SF3", {"LIN_VIS_Same_Final_Syllable_1"}},
    {"SAC_SFC2", {"LIN_VIS_Grid_Final_Consonantal_1"}},
    {"SAC_SFC3", {"LIN_VIS_Final_Consonant_Sound_1"}},
    {"SAC_SFO3",
     {"LIN_VIS_Manipulation_Integration_Syllabic_1", "LIN_VIS_Phonemic_Analysis_1",
      "LIN_VIS_Phonemic_Synthesis_Cards_1", "LIN_VIS_Phonemic_Integration_2"}},
    {"SAC_SFV1", {"LIN_VIS_Vowel_Final_Relation_1", "LIN_VIS_Vowel_Sequence_Cards_1"}},
    {"SAC_SFV2", {"LIN_VIS_Coloring_Final_Syllable_1"}},
    {"SAC_SI1", {"LIN_VIS_Initial_Syllable_1"}},
    {"SAC_SI2", {"LIN_VIS_Initial_Syllable_2"}},
    {"SAC_SI3", {"LIN_VIS_Memorice_Initial_Syllable_1", "LIN_VIS_Form_New_Words_1"}},
    {"SAC_SIC1", {"LIN_VIS_Coloring_Consonantal_1"}},
    {"SAC_SIC2",
     {"LIN_VIS_Grid_Initial_Consonantal_1", "LIN_VIS_Grid_Final_Consonantal_1",
      "LIN_VIS_Grid_Medial_Consonantal_1"}},
    {"SAC_SIC3", {"LIN_VIS_Sound_Consonantal_Cards_1", "LIN_VIS_Initial_Consonant_Timer_1"}},
    {"SAC_SIV1", {"LIN_KIN_Vocal_Initial_1", "LIN_VIS_Vowel_Initial_Relation_1"}},
    {"SAC_SIV2", {"LIN_KIN_Vocal_Initial_2", "LIN_VIS_Vowel_Initial_Relation_2"}},
    {"SAC_SIV3", {"LIN_VIS_Capture_Final_Syllable_2"}},
    {"SAC_SM1", {"LIN_VIS_Medial_Syllable_1"}},
    {"SAC_SM2", {"LIN_VIS_Medial_Syllable_2"}},
    {"SAC_SM3", {"LIN_VIS_Syllable_Medial_Relation_1"}},
    {"SAC_SMC2", {"LIN_VIS_Grid_Medial_Consonantal_1"}},
    {"SAC_SMC3", {"LIN_VIS_Consonant_Sequence_Cards_1"}},
    {"SAC_SS1",
     {"LIN_MAT_Count_Syllables_Filling_1", "LIN_VIS_Coloring_Syllables_1",
      "LIN_MAT_Count_Syllables_1", "LIN_MAT_Count_Syllables_2"}},
    {"SAC_SS2",
     {"LIN_MAT_Count_Syllables_Filling_2", "LIN_MAT_Syllable_Kitchen_1",
      "LIN_MAT_Count_Syllables_3", "LIN_VIS_Coloring_Syllables_2"}},
    {"SAC_SS3", {"LIN_VIS_Coloring_Syllables_3"}},
    {"SAC_SSO3", {"LIN_VIS_Sound_Consonantal_Cards_1"}},
    {"SAC_SUMS3", {"MAT_VIS_3_Sum_Sets"}},
    {"SAC_SV1", {"LIN_VIS_Vowel_Sequence_1"}},
    {"SAC_SV2", {"LIN_VIS_Vowel_Sequence_Cards_2"}},
    {"SAC_SV3", {"LIN_VIS_Vocal_Medial_Final_Filling_1", "LIN_VIS_Vowel_Sequence_Cards_3"}},
    {"SAC_SWFS1", {"LIN_VIS_2_Space_Words_VKT_1"}},
    {"SAC_VKT01", {"LIN_VIS_Stories_VKT_1"}},
    {"SAC_VKT02", {"LIN_VIS_Stories_VKT_2"}},
    {"SAC_VKT03", {"LIN_VIS_Stories_VKT_3"}},
    {"SAC_VMFF", {"LIN_VIS_Vocal_Medial_Final_Filling_1"}},
    {"SAC_VPN1", {"INTER_VIS_Values_Positive_Negative_1"}},
};

}  // namespace brinko
