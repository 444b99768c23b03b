/*
 * Checks, by tables of spellings, that ClipNames reduces syllables and letter sounds to the names
 * of their recordings.
 */
#include "content/clip_names.h"

#include <gmock/gmock.h>

namespace brinko {
namespace {

TEST(ClipNames, EverySpellingOfASyllableFindsItsOneRecording) {
  // Case and acute accents are dropped, ñ becomes nna in "ña", and ü becomes uu, so güi stays
  // apart from gui. The flag doubles a leading r: " re" gives rre, rro is not doubled again, and
  // pan is left alone.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"PA", false, "pa"},    {"Lón", false, "lon"},   {"JÚ", false, "ju"},
      {"ña", false, "nna"},   {"Ñá", false, "nna"},    {"güi", false, "guui"},
      {"GÜI", false, "guui"}, {"guui", false, "guui"}, {"gui", false, "gui"},
      {"ro", true, "rro"},    {"Ro", false, "ro"},     {"rro", true, "rro"},
      {" re", true, "rre"},   {"pan", true, "pan"}};
  for (const auto& [spelling, trilled, name] : cases)
    EXPECT_EQ(ClipNames::Syllable(spelling, trilled), Text(name)) << spelling;
}

TEST(ClipNames, ALetterSoundIsOneRecordingWhateverVariantIsAsked) {
  // Letters with two sounds keep _1 or _2, and _3 falls back to _2. With no number, c means c_2
  // while g, r and y mean _1. Letters with one sound lose their number, as m_1 gives m.
  const std::pair<const char*, const char*> cases[] = {
      // The hard c of casa is "c", "c_2" and "c_3" alike; "c_1" is the c of cine.
      {"c", "c_2"},   {"C_2", "c_2"}, {"c_3", "c_2"}, {"c_1", "c_1"}, {"g", "g_1"},
      {"g_2", "g_2"}, {"r", "r_1"},   {"R_1", "r_1"}, {"r_3", "r_2"}, {"y", "y_1"},
      {"y_3", "y_2"}, {"m", "m"},     {"m_1", "m"},   {"M_3", "m"},   {"ñ", "nn"},
      {"Ñ_2", "nn"},  {"ll_1", "ll"}, {"rr", "rr"},   {"á_3", "a"}};
  for (const auto& [asked, name] : cases)
    EXPECT_EQ(ClipNames::LetterSound(asked), Text(name)) << asked;
}

}  // namespace
}  // namespace brinko
