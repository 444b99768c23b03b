/*
 * Checks the choices and tables that the rest of the app leans on: modes, language, texts,
 * letters, colours, number reading and singletons. The Product tests run on the fixture's app and
 * set up settings, device or resources before the first use or before a Restart, which makes the
 * app choose again. The glyph, palette and reader tests need no running app.
 */
#include "core/app_modes.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "core/letter_experiences.h"
#include "core/palette.h"
#include "core/singleton.h"
#include "core/string_token_reader.h"
#include "core/texts.h"
#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "tests/core/core_fixture.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using testing::ElementsAre;

using Product = CoreFixture;

TEST_F(Product, ModesStartFromTheSettings) {
  Settings::SetString("MODE_AR", "TQ");
  Settings::SetString("MODE_TQ", "VKT56_T2");
  Settings::SetString("MODE_MORVI", "MYUK1");
  EXPECT_TRUE(AppModes::IsTqMode());
  // Reading the modes also rewrites the setting: "TQ" is understood and then stored as "BOOKS".
  EXPECT_EQ(Settings::GetString("MODE_AR"), "BOOKS");
  EXPECT_TRUE(AppModes::IsVKT56_T2());
  EXPECT_EQ(AppModes::Instance().morviMode, MORVIMODE::MYUK1);
  // Once the cubes are chosen the app is in no VKT mode, although a VKT book was stored.
  AppModes::SetByTouchActivities(ARDISPLAY::CUBES);
  EXPECT_FALSE(AppModes::IsVKT());

  Settings::SetString("MODE_AR", "NULL");
  Settings::SetString("MODE_TQ", "KVY3");
  Restart();
  EXPECT_TRUE(AppModes::IsCubeMode());
  // Every stored book comes back, the later lines too.
  EXPECT_EQ(AppModes::Instance().tqMode, TQMODE::KVY3);
  EXPECT_EQ(AppModes::GetTQMode("DXQ2S"), TQMODE::DXQ2S);
  // A name that is not recognised, as this one in lower case, gives None and no exception.
  EXPECT_EQ(AppModes::GetTQMode("wyj11"), TQMODE::None);
}

TEST_F(Product, TheLanguageIsTheStoredOneOrElseTheDevices) {
  // In the last row the stored "es" beats the device's "pt". In the first, the device's "fr" ends
  // as English.
  for (const auto& [stored, device, code] :
       {std::tuple{"", "fr", "EN"}, {"", "pt", "PT"}, {"es", "pt", "ES"}}) {
    Settings::SetString("LANGUAGE", stored);
    Device::Current().language = device;
    Restart();
    EXPECT_EQ(Language::Code(), code);
    // The language in use is written back to the settings; the case of its letters is left open.
    EXPECT_THAT(Settings::GetString("LANGUAGE"), testing::StrCaseEq(code));
  }
  // The device outlives the restarts above, so its language is put back for the tests that follow.
  Device::Current().language = "es";
}

TEST_F(Product, TextsFollowTheLanguage) {
  Resources::Use(Bundle::Of({
      {"I18N/brinko_es.json",
       R"({"textUI": [{"ui_go": "[Vamos]"}], "textNameCharacters": [{"owl": "búho"}]})"},
      {"I18N/brinko_en.json", R"({"textNameCharacters": [{"owl": "owl"}]})"},
      {"I18N/syllable_es.json", R"({"textSyllables": [{"owl": "bú-ho"}]})"},
  }));
  EXPECT_EQ(Texts::GetTextUI("ui_go"), "[Vamos]");
  // Length counts letters, not bytes: "búho" has four letters but takes five bytes in UTF-8.
  EXPECT_EQ(Texts::GetTextNameCharacter("owl").Length(), 4);
  EXPECT_EQ(Texts::GetTextSyllables("owl"), "bú-ho");
  EXPECT_EQ(Texts::GetTextNameCharacterInEN("owl"), "owl");

  Language::SetLanguage(LANGUAGE::EN);
  EXPECT_EQ(Texts::GetTextNameCharacterInEN("owl"), "owl");
  // The bundle has no English syllables, and Find answers that with nothing, where GetTextUI below
  // gives a marker text.
  EXPECT_FALSE(Texts::Find(TextTable::Syllables, "owl"));
  const ExpectedErrors missing;
  EXPECT_EQ(Texts::GetTextUI("ui_go"), "<NF [ui_go]>");
  // The message names the table, the language and the key, in that order.
  EXPECT_THAT(missing.messages, ElementsAre("textUI/EN/ui_go"));
  Resources::Use(nullptr);
}

TEST_F(Product, LettersKeepTheirWordsInALanguageThatTheAccountLacks) {
  SignInParent({});
  DataController::Account().locale = "en";
  // Portuguese comes straight after English and still gives "house", while Spanish has a word of
  // its own.
  for (const auto& [language, word] : {std::pair{LANGUAGE::EN, "house"},
                                       {LANGUAGE::PT, "house"},
                                       {LANGUAGE::ES, "hippopotamus"}}) {
    Language::SetLanguage(language);
    LetterExperiences::SetDictionariesExperiences();
    EXPECT_EQ(LetterExperiences::GetFirstExperiencesEnabledForLetter("H"), word);
  }
  // The loop ends on Spanish, so these last checks read the Spanish words.
  EXPECT_EQ(LetterExperiences::GetOneExperiencesEnabledForLetter("Ñ"), "nnandu");
  EXPECT_EQ(LetterExperiences::GetAllSlugsExperiences().size(), 32);
}

TEST(Glyphs, TheNumberFontKeepsEveryDigit) {
  // The font draws 4, 7 and 9 at the places of other characters, and 0, 1 and 2 at their own: "79"
  // becomes » and then `.
  for (const auto& [number, shown] :
       {std::pair{"7", "»"}, {"14", "1«"}, {"24", "2«"}, {"40", "«0"}, {"79", "»`"}}) {
    EXPECT_EQ(Glyphs::GetStringNumber(number), shown);
  }
  EXPECT_EQ(Glyphs::ReviewLetterAcent("Á"), "a");
  // The accent of Á is dropped, but ü is kept as a letter of its own; both come back in lower
  // case.
  EXPECT_EQ(Glyphs::ReviewLetterAcent("Ü"), "ü");
  EXPECT_EQ(Glyphs::GetLetterCapital("ÑANDÚ del sur"), "Ñandú Del Sur");
}

TEST(Palette, CubeFacesHaveTheirPrintedColours) {
  for (const auto& [number, index] :
       {std::pair{7, 2}, {10, 0}, {97, 0}, {98, 1}, {99, 2}, {101, 0}}) {
    EXPECT_EQ(Palette::GetColorNumber(number), index) << number;
  }
  EXPECT_EQ(Palette::GetLetterColorInCube("M"), Palette::cubeColors[2]);
  EXPECT_EQ(Palette::GetLetterColorInCube("Ñ"), Palette::cubeColors[0]);
}

TEST(StringTokenReader, ReadsNumbersAcrossAnyWhiteSpace) {
  StringTokenReader reader(" 2\r\n\t-0.5  end\n");
  EXPECT_EQ(reader.ReadInt(), 2);
  EXPECT_EQ(reader.ReadFloat(), -0.5f);
  // The failed read still uses up "end", so the ReadNext after it finds no token left.
  EXPECT_THROW(reader.ReadInt(), ScriptError);
  EXPECT_EQ(reader.ReadNext(), "");
}

// A type of this test's own, so that nothing else in the app can have made its instance.
class Lonely final : public Singleton<Lonely> {};

TEST_F(Product, ASecondSingletonDestroysItself) {
  // Asking whether it exists must not create it; Instance on the next line does.
  EXPECT_FALSE(Lonely::Exists());
  const Ref<Lonely> first = Lonely::Instance();
  const Ref<Object> second = Object::Create("second").Add<Lonely>().object;
  // Destruction takes effect as the world steps, so the Ref is checked after that.
  world->Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Lonely::Instance(), first.Get());
  first->object->Destroy();
  world->Step();
  EXPECT_FALSE(Lonely::Exists());
}

}  // namespace
}  // namespace brinko
