/*
 * Drives the 3D colouring activity through its screens by taps and checks what each one shows,
 * logs and draws. Open enters the activity and hands back its game object, Scan goes from a card
 * through the window to the camera's view, and the drive helpers then hold a sheet, plain or
 * coloured, before the camera until the view's marker reports a capture. The colour tests redraw
 * the captured model with a second texture and compare the two pictures pixel by pixel, so their
 * limits are shares of the model's own pixels. Tests that scan several sheets in turn take each
 * sheet away and go back to the grid before the next, since Scan starts from a card.
 */
#include "games/art/coloring_3d/coloring_3d.h"

#include <gmock/gmock.h>

#include "ar/ar_view.h"
#include "ar/coloring/drawing_target.h"
#include "ar/coloring/morvi_toys.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/widgets/touch/joystick.h"
#include "core/brinko_info.h"
#include "core/texts.h"
#include "games/art/ar_coloring/ar_coloring.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/tracking/image_target.h"
#include "platform/tracking/tracker.h"
#include "platform/tracking/tracking_camera.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_3D_Coloring_1;
using testing::ElementsAre;

constexpr char kSlug[] = "VIS_NAT_3D_Coloring_1";

// False both when no tracking camera is found and when the one found is disabled, so a test need
// not tell the two apart.
bool CameraOn() {
  const Ref<TrackingCamera> eye = FindComponent<TrackingCamera>(Search::All);
  return eye && eye->IsEnabled();
}

// The game is looked up after the wait and dereferenced at once, so the activity must have put its
// Game in the scene by then. The reference belongs to the running app and is of use only while the
// driver's app keeps that scene.
Game& Open(drive::AppDriver& driver) {
  drive::EnterActivity(driver, kSlug);
  driver.Wait(0.5f);
  return *FindComponent<Game>();
}

// Matches the slug exactly, case included. An unknown slug throws, so a misspelt name ends the
// test with a message instead of handing on a null card.
UIMorviItemGrid3DColoring& Card(const Game& game, std::string_view slug) {
  for (const Ref<UIMorviItemGrid3DColoring>& card : game.gridOptions) {
    if (card->infoObject.slugObject3D == slug) return *card;
  }
  throw std::runtime_error("no card of " + std::string(slug));
}

/// Chooses a sheet and opens the camera's view on it.
void Scan(drive::AppDriver& driver, const Game& game, std::string_view slug) {
  // The grid scrolls, so the card is brought into view before the tap. The tap opens
  // windowsProcess, whose first view holds the scan button used next.
  driver.ScrollTo(Card(game, slug).object);
  driver.Tap(Card(game, slug).object);
  driver.Tap(game.windowsProcess->view1->Find("ButtonScan"));
  driver.Wait(0.5f);
}

TEST(Coloring3D, TheGridHasThreeCardsToARowOnATabletAndTwoOnAPhoneAllWithinTheScreen) {
  for (const auto& [screen, perRow] : {std::pair{kTabletScreen, 3}, std::pair{kPhoneScreen, 2}}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    const Game& game = Open(driver);
    ASSERT_EQ(game.gridOptions.size(), 6u);
    int rows = 0;
    for (Object* row : game.contenScrollView->Children()) {
      // Inactive rows take no part in the layout, so they count neither as rows nor towards the
      // cards in a row.
      if (!row->IsActiveSelf()) continue;
      ++rows;
      const float width = row->Rect().Size().x;
      EXPECT_LE(width, BrinkoInfo::Instance().screenWidth);
      EXPECT_EQ(Count(row->Children()), perRow) << row->name;
      // Starting from 0 makes the first card answer to the row's left edge by the same check that
      // keeps later cards off their neighbours. The anchored x is taken as the card's centre: a
      // card 180 wide at x = 90 spans 0 to 180, and the next may not begin before 180.
      float lastRight = 0;
      for (Object* card : row->Children()) {
        const float x = card->Rect().AnchoredPosition().x, half = card->Rect().Size().x / 2;
        EXPECT_GE(x - half, lastRight) << card->name << " overlaps the card before it";
        EXPECT_LE(x + half, width) << card->name;
        lastRight = x + half;
      }
    }
    // Six sheets make 2 full rows of three on the tablet and 3 full rows of two on the phone.
    EXPECT_EQ(rows, 6 / perRow);
    if (perRow == 2) {
      // An odd last sheet on a phone stands alone in the middle.
      EXPECT_EQ(Game::CardX(0, 5, 4, 180, 60, 20), 90);
      // Of five sheets in twos, those at index 2 and 3 share a row, so one falls left of 90 and
      // the other right of it. Index 4 has no neighbour, which is why it alone lands on 90.
      EXPECT_LT(Game::CardX(0, 5, 2, 180, 60, 20), 90);
      EXPECT_GT(Game::CardX(1, 5, 3, 180, 60, 20), 90);
    }
    for (const Ref<UIMorviItemGrid3DColoring>& card : game.gridOptions) {
      EXPECT_TRUE(card->imgObject->sprite) << card->infoObject.slugObject3D;
      EXPECT_FALSE(card->textObject->text.IsEmpty()) << card->infoObject.slugObject3D;
    }
  }
}

TEST(Coloring3D, EachTouchOfACardRecordsItsSheetInLowerCaseAndOpensTheWindow) {
  drive::AppDriver driver({.driver = {.screen = kTabletScreen}});
  Game& game = Open(driver);
  driver.Tap(Card(game, "zeppelin").object);
  EXPECT_EQ(Game::objectSelected, "zeppelin");
  EXPECT_TRUE(game.windowsProcess->IsShown());
  // Closing the window between the taps lets the second tap reach the card again and shows that
  // the window can be reopened.
  game.windowsProcess->TouchBackground();
  EXPECT_FALSE(game.windowsProcess->IsShown());
  driver.Tap(Card(game, "zeppelin").object);
  EXPECT_TRUE(game.windowsProcess->IsShown());
  // The two taps on the same card add up in one logged answer, with both counts at 2, instead of
  // making two entries.
  EXPECT_THAT(drive::LoggedAnswers(),
              ElementsAre(drive::LoggedAnswer{"UAC_CE3DO", "zeppelin", 2, 2}));
  // The name is lowered before it goes into the file name, so "Rainbow" and "rainbow" lead to the
  // same page. A name that FileOf does not accept gives an empty string, not a made-up file.
  EXPECT_EQ(UIMorviWindowsProcess3DColoring::FileOf("Rainbow"), "brinko_morvi_3d_rainbow.pdf");
  EXPECT_EQ(UIMorviWindowsProcess3DColoring::FileOf("tolvin"), "");

  driver.Tap(game.windowsProcess->view1->Find("ButtonOpenLink"));
  // Must stop the test when nothing was opened, since back() on an empty list is undefined.
  ASSERT_FALSE(Device::Current().Opened().empty());
  EXPECT_THAT(Device::Current().Opened().back(),
              testing::EndsWith("Assets/PDF/MORVI/brinko_morvi_3d_zeppelin.pdf"));
}

TEST(Coloring3D, TheWindowIsSizedToTheScreenAndMailsTheSheet) {
  for (const auto& [screen, share] :
       {std::pair{kTabletScreen, 0.6f}, std::pair{kPhoneScreen, 0.8f}}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    Game& game = Open(driver);
    driver.Tap(Card(game, "flower").object);
    const UIMorviWindowsProcess3DColoring& window = *game.windowsProcess;
    const float width = BrinkoInfo::Instance().screenWidth;
    // The height follows from the width: at a screen width of 1000 the tablet's window is 600 by
    // 840 and the phone's 800 by 1120.
    EXPECT_FLOAT_EQ(window.w, share * width);
    EXPECT_FLOAT_EQ(window.h, 1.4f * share * width);
    // Its veil dims the whole screen, not only the board between the banner and the level bar.
    EXPECT_EQ(drive::SeenRect(*window.canvasGroup->object), (Rect{{0, 0}, Vec2(screen.pixels)}));
    driver.Tap(window.view1->Find("ButtonSendEmail"));
    // The second view need not appear in the frame of the tap, so it is waited for, with a limit
    // that turns a mail that never goes through into a failure.
    EXPECT_TRUE(driver.WaitFor([&] { return window.view2->IsActive(); }, 5));
    EXPECT_TRUE(window.view2->Find("ButtonScan")->IsActive()) << "the way on stays";
  }
}

TEST(Coloring3D, BackFromTheCameraShowsTheGridAndASecondBackLeaves) {
  drive::AppDriver driver;
  Game& game = Open(driver);
  Scan(driver, game, "flower");
  EXPECT_EQ(game.nView, 1);
  EXPECT_TRUE(game.viewAR->IsShown());
  EXPECT_EQ(game.uiGridShelf->alpha, 0);
  EXPECT_TRUE(CameraOn());
  EXPECT_TRUE(game.viewAR->imgObject->sprite);

  // The same button serves both steps back. With nView at 1 it closes the camera's view and sets
  // nView to 0; pressed again at 0 it leaves for the main scene.
  driver.Tap("ButtonExitChallenge");
  driver.Wait(0.2f);
  EXPECT_EQ(game.nView, 0);
  EXPECT_FALSE(game.viewAR->IsShown());
  EXPECT_EQ(game.uiGridShelf->alpha, 1);
  EXPECT_FALSE(CameraOn());
  EXPECT_TRUE(BrinkoReminderPlayTracking::Shared().donePlayReminder);
  driver.Tap("ButtonExitChallenge");
  driver.UntilScene("Main");
}

TEST(Coloring3D, EverySheetComesAliveWithItsOwnModelAndAnotherSheetReplacesIt) {
  drive::AppDriver driver;
  Game& game = Open(driver);
  for (const UIMorviItemObject3DInfo& sheet : ColoringSheets()) {
    const std::string& slug = sheet.slugObject3D;
    Scan(driver, game, slug);
    drive::ShowTargets(driver, {Game::SheetName(slug)});
    const UIMorviARView3DColoring& view = *game.viewAR;
    // The marker is tested first because it may still be null while the sheet is being recognised.
    // The slug passed along names the sheet if the wait fails.
    driver.Until([&] { return view.marker && view.marker->drawingTarget->captured; }, slug);
    EXPECT_EQ(view.marker->lastSlug, slug);
    // The suffix marks an instance made from the sheet's model template, so the name proves both
    // which model was chosen and that it was instantiated.
    EXPECT_EQ(view.marker->ob->name, "MORVI_" + slug + "(Clone)");
    EXPECT_TRUE(view.marker->ob->IsActive());
    EXPECT_FALSE(view.reminderTarget->IsActive()) << slug;
    EXPECT_FALSE(view.marker->drawingTarget->targetRenderers.empty()) << slug;
    // An empty list takes every sheet from the camera's sight, which must bring the reminder back
    // even though the model has already been captured.
    drive::ShowTargets(driver, {});
    driver.Wait(0.2f);
    EXPECT_TRUE(view.reminderTarget->IsActive()) << slug;
    // Returns to the grid, where the next turn's Scan needs to find its card.
    driver.Tap("ButtonExitChallenge");
    driver.Wait(0.2f);
  }
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

/// The screen as drawn now.
Asset<Texture> Drawn() {
  // A frame is drawn first so that changes made since the last one, such as a hidden model or a
  // swapped texture, are in the picture that is grabbed.
  Frame::Draw();
  return Frame::Grab();
}

/// The middle value of each channel of a picture.
Color MedianOf(const Texture& picture) {
  // Each channel is ranked on its own, so the result can be a colour that no single pixel has. A
  // few odd pixels, such as remains of printed lines, hardly move it, as they would an average.
  // The picture must have at least one pixel.
  std::array<std::vector<uint8_t>, 3> channels;
  for (const Pixel pixel : picture.Pixels()) {
    channels[0].push_back(pixel.r);
    channels[1].push_back(pixel.g);
    channels[2].push_back(pixel.b);
  }
  std::array<int, 3> median{};
  for (size_t channel = 0; channel < 3; ++channel) {
    std::vector<uint8_t>& values = channels[channel];
    // Puts just the middle element in its sorted place, which is all that is read and costs less
    // than a full sort. With an even count it is the upper of the two middle values: index 2 of 4.
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    median[channel] = values[values.size() / 2];
  }
  return Color::Bytes(median[0], median[1], median[2]);
}

/// The share of red, green and blue in a colour, which the strength of the light leaves as it is.
Vec3 HueOf(Color c) {
  // Colours (0.8, 0.4, 0.4) and (0.4, 0.2, 0.2) both give (0.5, 0.25, 0.25). The lower bound on
  // the sum keeps black from dividing by zero; black gives (0, 0, 0).
  return Vec3(c.r, c.g, c.b) / std::max(c.r + c.g + c.b, 1e-3f);
}

// Adds up the differences of the three channels and leaves alpha out, so a limit of 0.15 allows,
// for example, 0.05 in each channel. Unlike HueApart it also reacts to brightness.
float ColourApart(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Grey and white are 0 apart here, and pure red and pure green about 1.41, so limits for this
// measure cannot be carried over to ColourApart.
float HueApart(Color a, Color b) {
  return glm::distance(HueOf(a), HueOf(b));
}

/// A drawing of the model on the screen: `off` of its `covered` pixels are unlike those of the
/// model drawn in the other picture.
struct Unlike {
  int off = 0;
  int covered = 0;
};

/// Draws the model as it is, without the sheet's picture, and in `other`, over the same frame, and
/// counts the pixels `apart` by more than `tolerance`. Its light is off, since a highlight whitens
/// a darker paint more.
Unlike CompareModelIn(DrawingTarget& drawing, Object& model, const Asset<Texture>& other,
                      float (*apart)(Color, Color), float tolerance) {
  for (const Ref<Renderer>& part : drawing.targetRenderers)
    part->GetMaterial()->lit = false;
  const Asset<Texture> seen = Drawn();
  // Hiding the model gives a picture of the bare scene. Pixels that differ between it and the
  // first picture are the model's, which finds its outline without knowing its shape. The model
  // must be active again before the third picture.
  model.SetActive(false);
  const Asset<Texture> table = Drawn();
  model.SetActive(true);
  for (const Ref<Renderer>& part : drawing.targetRenderers)
    part->GetMaterial()->SetTexture("_Capture", other);
  const Asset<Texture> painted = Drawn();
  // Puts back the drawing's own capture and the light, since both were changed on the materials
  // themselves and would otherwise stay so for later frames.
  for (const Ref<Renderer>& part : drawing.targetRenderers) {
    part->GetMaterial()->SetTexture("_Capture", drawing.Capture());
    part->GetMaterial()->lit = true;
  }
  Unlike unlike;
  for (int y = 0; y < seen->Height(); ++y) {
    for (int x = 0; x < seen->Width(); ++x) {
      const Color on = seen->GetPixel(x, y);
      // Skips the background, where the picture with the model and the one without agree. The
      // small allowance keeps slight differences in rendering from counting as model.
      if (ColourApart(on, table->GetPixel(x, y)) < 0.02f) continue;
      ++unlike.covered;
      unlike.off += apart(on, painted->GetPixel(x, y)) > tolerance;
    }
  }
  return unlike;
}

constexpr Color kOneCrayon = Color::Hex(0x2A9D8F);

/// Shows the sheet coloured in one crayon and fails unless its model shows that colour alone.
void ExpectModelInOneColour(drive::AppDriver& driver, const std::string& sheet,
                            const std::function<DrawingTarget*()>& drawingOf) {
  // The sheet must already be the one the open view is looking for, so callers enter the camera's
  // view first.
  drive::ShowColouredTargets(driver, {sheet}, {.crayons = {kOneCrayon}});
  // drawingOf is asked anew on each try, because the drawing may not exist until the sheet has
  // been found. It is dereferenced only after this wait has seen it non-null.
  driver.Until([&] { return drawingOf() && drawingOf()->captured; }, sheet);
  driver.Step();
  DrawingTarget& drawing = *drawingOf();
  const Color colour = MedianOf(*drawing.Capture());
  // Compared by hue, so the brightness of the capture is left free. The crayon (42, 157, 143)
  // moved 45 % towards white is about (138, 201, 193), a paler hue than the pure crayon's.
  EXPECT_LT(HueApart(colour, Lerp(kOneCrayon, kWhite, 0.45f)), 0.02f) << sheet;
  // A texture of one pixel gives the same colour wherever the model samples it, so it stands for a
  // model evenly painted in the median colour.
  const Unlike unlike = CompareModelIn(drawing, *drawing.baseObj, MakeAsset<Texture>(1, 1, colour),
                                       ColourApart, 0.15f);
  // Without a least size, a model that is hardly drawn would leave too few pixels for the share
  // below to mean much.
  ASSERT_GT(unlike.covered, 2000) << sheet;
  // Fewer than one pixel in fifty may differ: with 5000 covered, at most 99.
  EXPECT_LT(unlike.off, unlike.covered / 50)
      << sheet << ": " << unlike.off << " of " << unlike.covered;
  drive::ShowTargets(driver, {});
}

TEST(Coloring3D, ASheetColouredInOneCrayonGivesAModelOfThatColourAloneOnEveryFace) {
  // Neither the printed lines, inside the drawing or round it, nor the paper beside it may show on
  // the model: not on the faces that look at the camera, nor on those that the drawing shows on
  // edge, whose tops and sides are drawn as a line. So the model looks as it would painted in
  // that one colour.
  drive::AppDriver driver;
  Game& game = Open(driver);
  for (const UIMorviItemObject3DInfo& sheet : ColoringSheets()) {
    const std::string& slug = sheet.slugObject3D;
    Scan(driver, game, slug);
    const UIMorviARView3DColoring& view = *game.viewAR;
    // Gives null until the view has a marker, which the helper takes as not ready yet. The marker
    // is read at each call, so the one made for the current sheet is seen.
    ExpectModelInOneColour(driver, Game::SheetName(slug), [&]() -> DrawingTarget* {
      return view.marker ? view.marker->drawingTarget.Get() : nullptr;
    });
    driver.Tap("ButtonExitChallenge");
    driver.Wait(0.2f);
  }
}

TEST(Coloring3D, TheWorkbooksZeppelinPageColouredInOneCrayonGivesAZeppelinOfThatColourAlone) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "VIS_NAT_3D_Coloring_Zeppelin");
  driver.Wait(1);
  const ARColoringObjectView& page = *FindComponent<ARColoringObjectView>();
  // This activity shows its one page at once, so there is no card to scan, and the drawing hangs
  // on the page itself instead of on a marker.
  ExpectModelInOneColour(driver, page.sheetName, [&] { return page.drawingTarget.Get(); });
}

TEST(Coloring3D, PhotosOfColouredPaperInPoorLightGiveTheModelTheColoursOfThePaperInGoodLight) {
  // Each photo is of paper coloured as a child would, on a table, taken as a phone would; its
  // model is drawn in it and in the same paper's photo in an even light of the same colour, where
  // the light's strength alone differs.
  struct Photo {
    std::string_view name;
    drive::PaperPhoto photo;
  };
  using drive::kCoolLight, drive::kWarmLight;
  using drive::Strokes;
  const Photo kPhotos[] = {
      {"crayon, warm, shaded, on wood",
       {.strokes = Strokes::Crayon,
        .flaws = {.shade = 0.55f, .whiteBalance = kWarmLight},
        .wooden = true}},
      {"crayon, cool, a shadow across",
       {.strokes = Strokes::Crayon,
        .flaws = {.whiteBalance = kCoolLight, .shadow = 0.5f},
        .wooden = true}},
      {"crayon, noisy, blurred, saved small",
       {.strokes = Strokes::Crayon,
        .flaws = {.blurPasses = 2, .noise = 8, .jpegQuality = 40},
        .wooden = true}},
      {"felt tip, warm, shaded, a shadow across, noisy",
       {.strokes = Strokes::FeltTip,
        .flaws = {.shade = 0.7f, .noise = 6, .whiteBalance = kWarmLight, .shadow = 0.45f},
        .wooden = true}},
      {"dim", {.flaws = {.shade = 0.45f, .noise = 5, .shadow = 0.5f}, .wooden = true}},
  };
  drive::AppDriver driver;
  Game& game = Open(driver);
  const UIMorviARView3DColoring& view = *game.viewAR;
  // Gives false on a timeout instead of failing here, so that the caller's assertion can name the
  // sheet and the photo.
  const auto show = [&](std::string_view slug, const drive::PaperPhoto& photo) {
    Scan(driver, game, slug);
    drive::ShowColouredTargets(driver, {Game::SheetName(slug)}, photo);
    return driver.WaitFor([&] { return view.marker && view.marker->drawingTarget->captured; }, 5);
  };
  // The sheet goes before the view closes, and the grid is back for the next show(), which begins
  // with a card.
  const auto leave = [&] {
    drive::ShowTargets(driver, {});
    driver.Tap("ButtonExitChallenge");
    driver.Wait(0.2f);
  };
  for (const std::string slug : {"balloon", "palace", "zeppelin"}) {
    for (const Photo& each : kPhotos) {
      // Keeps the strokes and the table but resets the flaws to their defaults, except for the
      // white balance. For the first photo the shade of 0.55 goes and the warm light stays, so a
      // difference in hue cannot come from the light's colour.
      drive::PaperPhoto even = each.photo;
      even.flaws = {.whiteBalance = each.photo.flaws.whiteBalance};
      ASSERT_TRUE(show(slug, even)) << slug << ", " << each.name;
      // Held here before leaving, because the next show() makes its own capture and the marker
      // then refers to that one.
      const Asset<Texture> expected = view.marker->drawingTarget->Capture();
      leave();
      ASSERT_TRUE(show(slug, each.photo)) << slug << ", " << each.name << ": never taken";
      driver.Step();
      // Hue is compared, not colour, since the two photos differ in the strength of the light,
      // which changes brightness but should leave the shares of red, green and blue.
      const Unlike unlike =
          CompareModelIn(*view.marker->drawingTarget, *view.marker->ob, expected, HueApart, 0.1f);
      // Fewer than one pixel in forty may differ, so 4000 covered pixels allow 99. The division is
      // whole, so a model covering fewer than 40 pixels fails even with none off.
      EXPECT_LT(unlike.off, unlike.covered / 40)
          << slug << ", " << each.name << ": " << unlike.off << " of " << unlike.covered;
      leave();
    }
  }
}

/// Where the print of a sheet that the camera sees lies on the screen.
Rect PrintOnScreen(std::string_view sheet) {
  const ImageTarget& print = *Tracker::Instance().FindTarget(sheet);
  const Camera& camera = *FindComponent<TrackingCamera>(Search::All)->object->Get<Camera>();
  // The bounds start inside out, so the first corner replaces both. lowest() is needed for the
  // upper one, as min() of a float is a tiny positive number.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    // The print lies in the x and z plane of its object, centred on it: for a print 2 by 1, corner
    // (1, -1) is the local point (1, 0, -0.5). The box round the four projected corners also holds
    // the parts beside a tilted print, so standing clear of it is at least as strict as standing
    // clear of the print.
    const Vec2 local = corner * print.Size() / 2.0f;
    const Vec2 seen(camera.WorldToScreen(print.object->ToWorld({local.x, 0, local.y})));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  return {low, high - low};
}

// A toy flies with the stick under the child's finger: the stick stands clear of the toy wherever
// it flies, of the print, of the buttons and of the banner that tells the toy's facts, on a phone
// as on a tablet; and the toy goes where the stick is pushed.
TEST(Coloring3D, TheStickOfAFlyingToyStandsClearOfTheToyThePrintTheButtonsAndTheBanner) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    Game& game = Open(driver);
    for (const std::string slug : {"zeppelin", "balloon"}) {
      SCOPED_TRACE(slug + " " + std::to_string(screen.pixels.x));
      Scan(driver, game, slug);
      drive::ShowTargets(driver, {Game::SheetName(slug)});
      const UIMorviARView3DColoring& view = *game.viewAR;
      driver.Until([&] { return view.marker && view.marker->drawingTarget->captured; }, slug);
      Object& toy = *view.marker->ob;
      driver.Tap(toy);
      // The tap sets the toy off, and the stick is looked up after this wait, when it is expected
      // to be active.
      driver.Wait(2.5f);
      Joystick& stick = *toy.GetInChildren<Joystick>();
      ASSERT_TRUE(stick.object->IsActive());
      // Brings up the banner, so that its place on the screen can be checked against the stick
      // below.
      driver.Tap(view.object->FindDeep("ButtonDidYouKnow"));
      ASSERT_TRUE(UICompanionMessage::Instance().IsDisplayed());
      const Rect base = Ui::ScreenRect(*stick.object);
      const Rect whole{{0, 0}, Vec2(screen.pixels)};
      // With two opposite corners inside the screen, the whole upright rectangle is inside.
      EXPECT_TRUE(whole.Contains(base.min) && whole.Contains(base.Max()));
      EXPECT_FALSE(base.Overlaps(PrintOnScreen(Game::SheetName(slug))));
      for (const char* button : {"ButtonDidYouKnow", "ButtonPhoto", "ButtonExitChallenge"})
        EXPECT_FALSE(base.Overlaps(*drive::SeenRect(*FindObject(button)))) << button;
      EXPECT_FALSE(base.Overlaps(Ui::ScreenRect(*UICompanionMessage::Instance().bannerMessage)));

      // The part that flies is a child held by the toy's own component, so its position is
      // followed instead of that of the toy's root.
      Object& flying = slug == "zeppelin" ? *toy.Get<MorviZeppelinAR>()->zeppelin
                                          : *toy.Get<MorviBalloon>()->balloon;
      const Vec2 centre = drive::Driver::PointOn(stick.object);
      for (const Vec2& push : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        // Taken anew for each push, since the toy starts each one from wherever the last left it.
        const Vec3 before = flying.Position();
        driver.Press(centre);
        driver.MoveTo(centre + push * base.size.x / 2.0f, 0.2f);
        // The finger stays down for all 60 frames, and the overlap is checked in each of them, so
        // a brief pass behind the stick is caught as well as the place where the toy ends up.
        for (int frame = 0; frame < 60; ++frame) {
          driver.Step();
          EXPECT_FALSE(base.Overlaps(*drive::SeenRect(flying))) << push.x << " " << push.y;
        }
        driver.Release();
        EXPECT_GT(glm::distance(flying.Position(), before), 0.01f * kTargetWorldWidth)
            << push.x << " " << push.y;
      }
      drive::ShowTargets(driver, {});
      driver.Tap("ButtonExitChallenge");
      driver.Wait(0.2f);
    }
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  }
}

TEST(Coloring3D, TheFactsAlternateAndThePhotoLeavesTheBannerHidden) {
  drive::AppDriver driver({.language = "PT"});
  Game& game = Open(driver);
  Scan(driver, game, "planet");
  UIMorviARView3DColoring& view = *game.viewAR;
  std::vector<int> heard;
  for (int press = 0; press < 5; ++press) {
    driver.Tap(view.object->FindDeep("ButtonDidYouKnow"));
    heard.push_back(view.lastNumber);
  }
  // The facts are numbered 1 and 2, so 3 minus one gives the other: 3 - 1 = 2 and 3 - 2 = 1. The
  // first number heard is free; each later one depends on it.
  for (size_t press = 1; press < heard.size(); ++press)
    EXPECT_EQ(heard[press], 3 - heard[press - 1]) << "one, then the other";
  // The banner must be up before the photo, or finding it hidden afterwards would prove nothing.
  EXPECT_TRUE(UICompanionMessage::Instance().IsDisplayed());

  driver.Tap(view.object->FindDeep("ButtonPhoto"));
  driver.Wait(0.3f);
  // Looked at shortly after the tap, while the view's controls are hidden for the picture; the
  // longer wait that follows lets them come back.
  EXPECT_EQ(view.canvasGroup->alpha, 0);
  driver.Wait(1);
  EXPECT_EQ(view.canvasGroup->alpha, 1);
  EXPECT_EQ(view.picturesTaken, 1);
  EXPECT_FALSE(UICompanionMessage::Instance().IsDisplayed());
}

TEST(Coloring3D, EverySheetHasItsPicturesModelNameAndFactsInEveryLanguage) {
  for (const std::string language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver({.language = language});
    const Game& game = Open(driver);
    for (const Asset<AudioClip>& clip : game.instructionsCompanion)
      EXPECT_TRUE(clip) << language;
    for (const UIMorviItemObject3DInfo& sheet : ColoringSheets()) {
      const std::string& slug = sheet.slugObject3D;
      EXPECT_TRUE(game.vfs.Get<Sprite>("Previews/" + slug)) << slug;
      EXPECT_TRUE(game.vfs.Get<Sprite>("Images/TargetObjects/" + slug + "_target_ar")) << slug;
      EXPECT_TRUE(game.vfs.Get<ObjectTemplate>("Models/MORVI_" + slug)) << slug;
      EXPECT_TRUE(game.vfs.Get<AudioClip>(slug)) << slug << language;
      // The server prints each sheet's page under the sheet's own name.
      EXPECT_EQ(UIMorviWindowsProcess3DColoring::FileOf(slug), "brinko_morvi_3d_" + slug + ".pdf");
      for (int fact = 1; fact <= 2; ++fact) {
        const std::string name = slug + "_didyouknow_" + std::to_string(fact);
        EXPECT_TRUE(game.vfs.Get<AudioClip>("Sounds/DidYouKnow/" + name)) << name << language;
        const Text line = Texts::GetTextActivities(name);
        // A text that equals its own key counts as not translated, just like an empty one.
        EXPECT_FALSE(line.IsEmpty() || line.Utf8() == name) << name << language;
      }
    }
  }
}

}  // namespace
}  // namespace brinko::art
