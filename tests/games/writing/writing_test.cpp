/*
 * Tests the rules behind the writing activities: which strokes, pictures and cards belong to an
 * item, which items a grid offers, what is recorded, and how the surface and its word strip are
 * sized. Many of the tests play nothing. They put a slug, language, country or book into the app's
 * shared state and ask the shell or a static method for its answer, so whatever a test depends on
 * has to be set before the question. The others drive a real level with taps and traces and read
 * the result from its components.
 */
#include <gmock/gmock.h>

#include "ar/brinko_data_trackable.h"
#include "ar/target_tables.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/kit/level_bar.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "drawing/surfaces/render_texture_canvas.h"
#include "games/writing/challenge_c2.h"
#include "games/writing/levels.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

void Open(std::string slug) {
  // Opens no scene. It only sets the slug that the writing code looks up as the current activity.
  ChallengeController::Instance().currentAccessInfo.slugActivity = std::move(slug);
}

TEST(Writing, EachActivityWritesItsOwnCaseAndRecordsOnItsCards) {
  const drive::AppDriver driver;
  Language::SetLanguage(LANGUAGE::ES);
  const auto lowerA = Challenge_C2_Draw::readStroke(
      Resources::Load<TextAsset>("Challenges/Patterns/Letters/Letters Lowercase/a")->text);
  const auto upperA = Challenge_C2_Draw::readStroke(
      Resources::Load<TextAsset>("Challenges/Patterns/Letters/Letters Uppercase/a")->text);
  // If both cases had the same strokes, the comparison further down could not tell which one an
  // activity writes.
  ASSERT_NE(lowerA, upperA);
  struct Row {
    std::string slug;
    bool lower;
    std::string item;
    Challenge_C2::CardAnswer answer;
  };
  // The question is what gets recorded and the card is a prefix with the item's id, and the two
  // can differ: shape 7 is asked as "Ellipse" but lands on the card UAC_DFG7. For numbers and
  // shapes the field for the case is not read.
  const Row rows[] = {
      {"KIN_LIN_1_Uppercase", false, "Ñ", {"NN", "UAC_ELUNN"}},
      {"KIN_LIN_2_Lowercase", true, "Ñ", {"NN", "UAC_ELLNN"}},
      // The script workbooks' activities say only "Upper" and "Lower".
      {"KIN_LIN_Script_Vocals_DXQ_Upper", false, "E", {"E", "UAC_ELUE"}},
      {"KIN_LIN_Script_Vocals_DXQ_Lower", true, "E", {"E", "UAC_ELLE"}},
      {"KIN_MAT_1_Numbers", false, "12", {"12", "UAC_WNT12"}},
      {"KIN_MAT_2_Shapes", false, "7", {"Ellipse", "UAC_DFG7"}},
      {"KIN_MAT_2_Shapes", false, "20", {"Star Four Points", "UAC_DFG20"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slug + " " + row.item);
    Open(row.slug);
    const Challenge_C2::CardAnswer answer = Challenge_C2::AnswerFor(row.item);
    EXPECT_EQ(answer.question, row.answer.question);
    EXPECT_EQ(answer.card, row.answer.card);
    // Numbers and shapes have no case, so the strokes are compared only for the letter activities.
    if (row.slug.find("LIN") == std::string::npos) continue;
    // Reads the letter A whatever the row's item is, because the two patterns to compare with are
    // those of that letter.
    const Pattern a =
        Challenge_C2_Draw::readStroke(Challenge_C2_Draw::StrokeText(row.slug, "A")->text);
    EXPECT_EQ(a, row.lower ? lowerA : upperA);
    EXPECT_TRUE(Challenge_C2_Draw::ModelPicture(row.slug, "A"));
  }
  Language::SetLanguage(LANGUAGE::EN);
  Open("KIN_LIN_1_Uppercase");
  // The item may come in lower case. The card still follows the activity, here the one for
  // capitals.
  EXPECT_EQ(Challenge_C2::AnswerFor("a").card, "UAC_ELUA");
}

// One letter that has no strokes rules out the whole name. Ñ and the accented ú pass, while a
// space or a ç does not. The empty name has no letter that could fail, so it needs a refusal of
// its own.
TEST(Writing, TheWordLevelOffersOnlyNamesWhoseEveryLetterCanBeWritten) {
  const drive::AppDriver driver;
  Open("KIN_LIN_1_Uppercase");
  EXPECT_TRUE(Challenge_C2_Level_4::IsWritable("vaca"));
  EXPECT_TRUE(Challenge_C2_Level_4::IsWritable("Ñandú"));
  EXPECT_FALSE(Challenge_C2_Level_4::IsWritable("pez globo"));
  EXPECT_FALSE(Challenge_C2_Level_4::IsWritable("caçador"));
  EXPECT_FALSE(Challenge_C2_Level_4::IsWritable(""));
}

TEST(Writing, WorkbookPagesOfferTheirOwnItems) {
  const drive::AppDriver driver;
  Language::SetLanguage(LANGUAGE::ES);
  struct Row {
    std::string slug;
    TQMODE book;
    std::string target;
    std::string country;
    std::vector<std::string> options;
    std::string prefix;
  };
  const std::string letterPage = TargetTables::ReviewTQ("DXQ1", 7);
  const std::string numberPage = TargetTables::ReviewTQ("KVY1", 6);
  // A page that the tables lack should fail here, and not later as a puzzling list of options.
  ASSERT_FALSE(letterPage.empty());
  ASSERT_FALSE(numberPage.empty());
  // Two separate ranges, 0 to 9 and 90 to 99, which makes 20 options with a gap between them.
  const std::vector<std::string> kvy3 = {"0",  "1",  "2",  "3",  "4",  "5",  "6",
                                         "7",  "8",  "9",  "90", "91", "92", "93",
                                         "94", "95", "96", "97", "98", "99"};
  // The first two rows differ only in the country: with the same book and page, MX stops after ten
  // letters and CO goes on to sixteen.
  const Row rows[] = {
      {"KIN_LIN_1_Uppercase",
       TQMODE::DXQ2,
       letterPage,
       "MX",
       {"A", "E", "I", "O", "U", "M", "P", "S", "L", "T"},
       "UAC_ELU"},
      {"KIN_LIN_1_Uppercase",
       TQMODE::DXQ2,
       letterPage,
       "CO",
       {"A", "E", "I", "O", "U", "M", "P", "S", "L", "T", "N", "F", "V", "B", "R", "D"},
       "UAC_ELU"},
      {"KIN_LIN_Script_Vocals_DXQ_Lower",
       TQMODE::DXQ1,
       letterPage,
       "MX",
       {"A", "E", "I", "O", "U"},
       "UAC_ELL"},
      {"KIN_MAT_2_Numbers", TQMODE::KVY3, numberPage, "MX", kvy3, "UAC_WNT2_"},
      {"KIN_MAT_1_Numbers",
       TQMODE::KVY1,
       "page_with_numbers",
       "MX",
       {"0", "1", "2", "3", "4", "5"},
       "UAC_WNT"},
      {"KIN_MAT_2_Shapes", TQMODE::KVY1, "", "MX", {"1", "3", "2"}, "UAC_DFG"},
  };
  // The shell sits on a bare object with no activity running. Its choice can be tested this way
  // because it is drawn from the shared state set in the loop.
  Object& holder = Object::Create("CanvasChallengeDoubleView");
  Challenge_C2& shell = holder.Add<Challenge_C2>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slug + " " + row.country + " " + NameOf(row.book));
    Open(row.slug);
    // This state outlives a row, so each row sets all of it. A value left out would be carried
    // over from the row before.
    Country::Set(row.country);
    AppModes::Instance().appType = APPTYPE::TQ;
    AppModes::SetByTouchActivities(ARDISPLAY::BOOKS);
    AppModes::Instance().tqMode = row.book;
    BrinkoDataTrackable::Instance().trackableFound = row.target;
    const Challenge_C2::GridOptions chosen = shell.ChooseOptions();
    // The order counts too: the last row expects the shapes as 1, 3, 2.
    EXPECT_EQ(chosen.options, row.options);
    EXPECT_EQ(chosen.prefix, row.prefix);
  }
}

TEST(Writing, ASchoolChoosesFromEveryItem) {
  const drive::AppDriver driver;
  Object& holder = Object::Create("CanvasChallengeDoubleView");
  Challenge_C2& shell = holder.Add<Challenge_C2>();
  AppModes::Instance().appType = APPTYPE::BRINKO;
  BrinkoInfo::Instance().USER_TYPE_APP = "SCHOOL";
  // Despite its name this returns the options themselves, and the callers take the size or look
  // inside.
  const auto count = [&](std::string slug, LANGUAGE language) {
    Open(std::move(slug));
    Language::SetLanguage(language);
    return shell.ChooseOptions().options;
  };
  EXPECT_EQ(count("KIN_MAT_1_Numbers", LANGUAGE::ES).size(), 21u);
  const std::vector<std::string> shapes = count("KIN_MAT_2_Shapes", LANGUAGE::ES);
  EXPECT_EQ(shapes.size(), 21u);
  // One shape stands in the list twice, so the 21 options hold at most 20 different shapes.
  EXPECT_EQ(std::ranges::count(shapes, "13"), 2);
  EXPECT_THAT(count("KIN_LIN_1_Uppercase", LANGUAGE::PT), testing::Contains("NN"));
  // Spanish offers one letter more than English does below.
  EXPECT_EQ(count("KIN_LIN_1_Uppercase", LANGUAGE::ES).size(), 27u);
  EXPECT_EQ(count("KIN_LIN_2_Lowercase", LANGUAGE::EN).size(), 26u);
}

TEST(Writing, ARejectedStrokeIsRecordedAtOnceAndTheAcceptedOnesWhenTheItemIsWritten) {
  drive::AppDriver driver;
  drive::Play play(driver, "KIN_LIN_1_Uppercase", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  ASSERT_EQ(answers.size(), 1u);
  const drive::LoggedAnswer& answer = answers[0];
  EXPECT_THAT(answer.question, testing::AnyOf("A", "E", "I", "O", "U"));
  EXPECT_EQ(answer.card, "UAC_ELU" + answer.question);
  // A refused stroke raises only the attempts. A letter of three strokes written with one mistake
  // gives 4 attempts and 3 successes.
  EXPECT_EQ(answer.attempts - answer.successes, 1);
  const auto& level = *FindComponent<Challenge_C2_Level>();
  // Each accepted stroke counts as one success, so the number must equal the strokes in the item's
  // own pattern.
  EXPECT_EQ(answer.successes,
            static_cast<int>(Challenge_C2_Draw::readStroke(
                                 Challenge_C2_Draw::StrokeText(play.slug, answer.question)->text)
                                 .size()));
  // The rejected stroke took the level's wins back.
  EXPECT_EQ(level.LevelBar().infoLevels[0].wins, 1);
}

// The shorter side is held to 256 and the longer one follows in proportion: 600 by 300 becomes 512
// by 256, since 600 * 256 / 300 = 512. A rectangle of 200 by 200 is already below the limit and
// keeps its size.
TEST(Writing, TheSurfaceKeepsItsCanvasesSmallAndInTheRectanglesShape) {
  const drive::AppDriver driver;
  struct Row {
    Vec2 pixels;
    int w, h;
  };
  for (const Row& row :
       {Row{{600, 600}, 256, 256}, Row{{200, 200}, 200, 200}, Row{{600, 300}, 512, 256}}) {
    Canvas& canvas = Canvas::CreateOverlay("Surfaces");
    canvas.Fit();
    Object& holder = canvas.object->AddRectChild("DrawCanvas");
    // Rectangles are sized in canvas units, so the pixels are divided by the scale to make the
    // holder cover just that many pixels on the screen.
    holder.Rect().SetSize(row.pixels / canvas.PixelsPerUnit());
    holder.Add<Image>();
    Object& base = canvas.object->AddRectChild("BaseCanvas");
    base.Add<Image>();
    Challenge_C2_Draw& surface = holder.Add<Challenge_C2_Draw>();
    surface.draw_canvas = holder.Add<RTCanvas>();
    surface.base_canvas = base.Add<RTCanvas>();
    // With no letter set, the test is about the sizes alone.
    surface.letter.clear();
    surface.Init();
    EXPECT_EQ(surface.w, row.w);
    EXPECT_EQ(surface.h, row.h);
    EXPECT_EQ(surface.draw_canvas->w, row.w);
    // Initialising the same surface twice is an error of the caller and throws, so each row needs
    // a new surface.
    EXPECT_THROW(surface.Init(), std::logic_error);
    canvas.object->Destroy();
  }
}

}  // namespace
}  // namespace brinko

namespace brinko {
namespace {

TEST(Writing, TheWordStripsTilesFitTheWord) {
  // Four tiles share a width of 300, which gives 75 each, and ten get 30. Two would get 150, but
  // in a strip 100 high the side stops at 80.
  EXPECT_FLOAT_EQ(Chall2Word::TileSide({300, 100}, 4), 75);
  EXPECT_FLOAT_EQ(Chall2Word::TileSide({300, 100}, 10), 30);
  EXPECT_FLOAT_EQ(Chall2Word::TileSide({300, 100}, 2), 80);
}

TEST(Writing, TheShapeCardSaysHowManySidesItsShapeHas) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "KIN_MAT_2_Shapes");
  driver.Until([] { return static_cast<bool>(FindComponent<Challenge_C2_Level>()); }, "a level");
  const auto& level = *FindComponent<Challenge_C2_Level>();
  const Ref<Object> card = level.cardImage;
  const Challenge_C2_Card& model = *card->Get<Challenge_C2_Card>();
  // Three shapes are met in turn. Each is tapped on the card first and then written, which brings
  // the next one.
  for (int touch = 0; touch < 3; ++touch) {
    driver.Until([&] { return level.Surfaces().at(0)->IsWaitingForStroke(); }, "the guide");
    // Copied, because the level changes its current letter once the shape is written.
    const std::string shape = level.currentLetter;
    SCOPED_TRACE(shape);
    const int sides = *Glyphs::GetNumberSegmentShape(std::stoi(shape));
    driver.Tap(card);
    ASSERT_TRUE(model.sounds.at(0)->clip);
    EXPECT_EQ(model.sounds[0]->clip->Name(), std::to_string(sides));
    // The count of sides is spoken first. The same source gets its second clip when that one has
    // ended, so the wait is the clip's length and a little more.
    driver.Wait(model.sounds[0]->clip->Length() + 0.1f);
    // Neither the circle nor the ellipse has sides to count.
    EXPECT_EQ(model.sounds[0]->clip->Name(),
              shape == "1" || shape == "7" ? std::to_string(sides) : "Sides");
    // The third shape has been checked by now, and no further one is needed.
    if (touch == 2) break;
    // Write the shape, to meet the next one.
    for (size_t k = 0; k < level.Surfaces()[0]->points.size(); ++k) {
      const Ref<Challenge_C2_Draw> surface = level.Surfaces()[0];
      driver.Until([&] { return surface->IsWaitingForStroke(); }, "the next stroke");
      std::vector<Vec2> pixels;
      // The surface's own index says which stroke is due. The loop's k only counts how many are
      // left to write.
      for (const Vec2& p : surface->points[static_cast<size_t>(surface->s_i)]) {
        pixels.push_back(surface->ScreenPoint(p));
      }
      driver.Trace(pixels);
    }
    // The surface must have left the finished shape behind, or the next round would read the old
    // shape's letter and tap its card again.
    driver.Until(
        [&] { return level.Surfaces()[0]->new_letter == 0 && !level.Surfaces()[0]->completedDraw; },
        "the next shape", 20);
  }
}

}  // namespace
}  // namespace brinko
