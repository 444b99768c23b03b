/*
 * Checks the xylophone's note names, its order of questions and its records. Plain functions are
 * tested directly; the bars' lettering and the recording of a wrong bar are tested in the running
 * app, with a new driver for each language. What ties them together is that notes are asked in the
 * child's language but recorded under Spanish names.
 */
#include "games/music/xylophone/xylophone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "games/music/stage/heard_seconds.h"
#include "platform/base/strings.h"
#include "platform/text/text_3d.h"
#include "tools/drive/play/player.h"

namespace brinko::xylophone {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(Xylophone, EnglishNotesRecordOnTheSpanishCardsAndTheHighCIsSaidAsC) {
  const auto spanish = NotesFor("ES");
  const auto english = NotesFor("EN");
  ASSERT_EQ(spanish.size(), 8u);
  ASSERT_EQ(english.size(), 8u);
  EXPECT_EQ(NotesFor("PT")[4], "SOL");
  // Both lists run in the same order, so position i is the same note in each. Lower case must
  // convert as well.
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_EQ(GetNoteConvert(english[i]), std::string(spanish[i]));
    EXPECT_EQ(GetNoteConvert(AsciiLower(english[i])), std::string(spanish[i]));
  }
  EXPECT_EQ(GetNoteConvert("H"), std::nullopt);
  // The trailing underscore tells the high C from the low one; it is removed before the name is
  // spoken.
  EXPECT_EQ(NameSaid("DO_"), "DO");
  EXPECT_EQ(NameSaid("C_"), "C");
  EXPECT_EQ(NameSaid("SOL"), "SOL");
}

// Each language writes the notes on the bars as it spells them.
TEST(Xylophone, TheBarsBearTheNotesAsEachLanguageWritesThem) {
  const std::pair<const char*, std::vector<std::string>> kWritten[] = {
      {"ES", {"DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO"}},
      {"PT", {"DÓ", "RÉ", "MI", "FÁ", "SOL", "LÁ", "SI", "DÓ"}},
      {"EN", {"C", "D", "E", "F", "G", "A", "B", "C"}}};
  for (const auto& [language, written] : kWritten) {
    SCOPED_TRACE(language);
    drive::AppDriver driver({.language = language});
    driver.Open("MUS_LIN_1_Xylophone");
    drive::Play play(driver, "MUS_LIN_1_Xylophone", false);
    std::vector<std::string> shown;
    for (const auto& info : play.Find<Challenge_MUS_LIN_1_Xylophone>().keys)
      shown.push_back(info.key->object->Find("N")->Get<Text3D>()->text.Utf8());
    EXPECT_EQ(shown, written);
  }
}

TEST(Xylophone, TheOrderAskedHoldsEveryNoteOnce) {
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<std::string> sequence = GenerateSequence(NotesFor("ES"));
    // All eight names differ although the scale begins and ends on the same note, because the high
    // one carries its underscore.
    EXPECT_EQ(std::set(sequence.begin(), sequence.end()).size(), 8u);
  }
  // The wins add up to 10 over the four levels with true, and to 6 with false.
  EXPECT_THAT(WinsByLevel(true), ElementsAre(3, 3, 2, 2));
  EXPECT_THAT(WinsByLevel(false), ElementsAre(2, 2, 1, 1));
}

// A missing clip still keeps the judging's pace.
TEST(Xylophone, AMissingClipIsWaitedForASecond) {
  EXPECT_EQ(music::HeardSeconds({}), 1);
}

class XylophoneIn : public testing::TestWithParam<std::string> {};

// A wrong bar is recorded on the card of the note asked, in Spanish whatever the language.
TEST_P(XylophoneIn, AWrongBarCountsAgainstTheNoteAsked) {
  drive::AppDriver driver({.language = GetParam()});
  drive::Play play(driver, "MUS_LIN_1_Xylophone", true);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const std::string& asked = play.Find<Challenge_MUS_LIN_1_Xylophone>().cnote;
  // An English D becomes RE and is expected on card UAC_RNRE; a Spanish note is used as it stands.
  // A note with no conversion gives an empty name, so the comparison fails instead of reading an
  // empty optional.
  const std::string question =
      GetParam() == "EN" ? GetNoteConvert(asked).value_or("") : std::string(asked);
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RN" + question, question, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Music, XylophoneIn, testing::Values("ES", "EN"));

}  // namespace
}  // namespace brinko::xylophone
