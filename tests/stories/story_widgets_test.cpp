/*
 * Builds small object trees under the fixture's root, wires the story widgets' public fields by
 * hand, moves the world on by frames or seconds and reads the fields back. StoryWidgets adds
 * helpers for boxes hung from a parent's top and for a page bar; GuidingHand derives from it and
 * adds a hand with two targets. Timed checks usually stop just short of a change and then just
 * past it, so a different duration fails on one side. Where an end value is compared exactly, the
 * time allowed runs over, so that the widget has to stop there and not merely pass by.
 */
#include <gmock/gmock.h>

#include "behaviours/animate_scale_pop_up.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/speech.h"
#include "platform/input/input_feed.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "stories/story_options.h"
#include "stories/ui_hand_move.h"
#include "stories/ui_story.h"
#include "tests/platform/ui/ui_fixture.h"
#include "theme/palette.h"

namespace brinko {
namespace {

class StoryWidgets : public UiFixture {
 protected:
  // Anchors and pivot both sit at the middle of the top edge, so AnchoredPosition().y is how far
  // the box's top lies below its parent's, as a negative number: -54 starts 54 units down.
  Object& Rect(Object& parent, std::string name, Vec2 size) {
    Object& box = parent.AddRectChild(std::move(name));
    box.Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta(size);
    return box;
  }
  // The track is 100 wide, so with 10 pages each page is worth 10 units of fill. The fill hangs on
  // the left edge with its pivot there, and so grows to the right. The fields are set before the
  // step, and SetInfo comes after it.
  UIStoryBar& Bar(int pages) {
    Object& track = Box(root, "Bar", {0, 0}, {100, 10});
    UIStoryBar& bar = track.Add<UIStoryBar>();
    bar.rectBarRange = track;
    Object& fill = Box(track, "Fill", {0, 0}, {0, 0});
    fill.Rect().SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
    bar.rectBarFilled = fill;
    world.Step();
    bar.SetInfo(pages, false);
    return bar;
  }
};

TEST_F(StoryWidgets, ThePagePictureTopsTheScreenWithTheTextBelowItDownToTheBar) {
  Object& screen = Box(root, "Screen", {0, 0}, {1080, 1920});
  UIStory& ui = screen.Add<UIStory>();
  ui.imagePage = Rect(screen, "Picture", {10, 10});
  ui.textPage = Rect(screen, "Text", {10, 10});
  ui.barBottom = Rect(screen, "Bottom", {1080, 160});
  ui.windowsKeyword = Rect(screen, "Keyword", {100, 300});
  ui.endView = Rect(screen, "End", {10, 10});
  ui.ResizeUI();
  // On a screen 1080 wide the picture takes 0.91 of the width, 982.8, and 0.8 of that as its
  // height, 786.24.
  EXPECT_NEAR(ui.imagePage->Rect().Width(), 982.8f, 0.01f);
  EXPECT_NEAR(ui.imagePage->Rect().Height(), 786.24f, 0.01f);
  EXPECT_NEAR(ui.imagePage->Rect().AnchoredPosition().y, -54, 0.01f);
  EXPECT_NEAR(ui.textPage->Rect().Width(), 982.8f, 0.01f);
  // The text starts where the picture ends, at 54 + 786.24 = 840.24, and gets what is left above
  // the 160 of the bottom bar: 1920 - 160 - 840.24 = 919.76.
  EXPECT_NEAR(ui.textPage->Rect().Height(), 919.76f, 0.01f);
  EXPECT_NEAR(ui.textPage->Rect().AnchoredPosition().y, -840.24f, 0.01f);
  // The keyword window becomes half the screen's width but keeps the height of 300 it was given;
  // 880 is half of the 1760 above the bottom bar.
  EXPECT_NEAR(ui.windowsKeyword->Rect().Width(), 540, 0.01f);
  EXPECT_NEAR(ui.windowsKeyword->Rect().Height(), 300, 0.01f);
  EXPECT_NEAR(ui.windowsKeyword->Rect().AnchoredPosition().y, -880, 0.01f);
}

TEST_F(StoryWidgets, TheBarFillsAPageEveryHalfSecondAndEmptiesOneEverySecond) {
  UIStoryBar& bar = Bar(10);
  // One page already read and two increases make a goal of 3, while the fill still starts from 0:
  // it shows 1 after half a second, 2 after one, and 3 after one and a half.
  bar.pagesRead = 1;
  bar.Increase();
  bar.Increase();
  world.StepSeconds(0.5f);
  EXPECT_NEAR(bar.actualPages, 1, 0.05f);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(bar.actualPages, 2, 0.05f);
  world.StepSeconds(1);
  // The goal was due half a second ago, so an exact 3 shows that the fill stops there instead of
  // running on.
  EXPECT_EQ(bar.actualPages, 3);
  EXPECT_NEAR(bar.rectBarFilled->Rect().Width(), 30, 0.01f);
  bar.Decrease();
  // Emptying goes at half the speed of filling: half a page is gone after half a second, and after
  // 1.1 seconds the bar rests at exactly 2.
  world.StepSeconds(0.5f);
  EXPECT_NEAR(bar.actualPages, 2.5f, 0.05f);
  world.StepSeconds(0.6f);
  EXPECT_EQ(bar.actualPages, 2);
}

TEST_F(StoryWidgets, TheBarSlidesAwayOverASecondAndStaysPutWhereItIs) {
  UIStoryBar& bar = Bar(4);
  // Showing a bar that is already in its place must not start a slide.
  bar.Show();
  EXPECT_FALSE(bar.IsMoving());
  bar.Hide();
  world.StepSeconds(0.5f);
  // The slide covers 40 units in one second, so it is halfway at -20; the later check comes at 1.1
  // seconds, when it has to be over.
  EXPECT_NEAR(bar.object->Rect().AnchoredPosition().y, -20, 1);
  world.StepSeconds(0.6f);
  EXPECT_EQ(bar.object->Rect().AnchoredPosition().y, -40);
  EXPECT_FALSE(bar.IsMoving());
}

class GuidingHand : public StoryWidgets {
 protected:
  // The initialiser builds the area and the hand inside it, because the reference member must be
  // bound at once; the area is then found again by name. The targets stand 200 units apart at one
  // height. The closing step comes only after every reference is set, and the tests rely on the
  // waiting place that the hand has taken by then.
  GuidingHand()
      : mover(Box(Box(root, "Area", {0, 0}, {300, 400}), "Hand", {0, 0}, {10, 10})
                  .Add<UIHandMove>()) {
    Object& area = *root.Find("Area");
    Object& hand = *mover.object;
    mover.handToMove = hand;
    mover.handImage = hand.Get<Image>();
    mover.firstTargetHand = Box(area, "First", {-100, 100});
    mover.finalTargetHand = Box(area, "Final", {100, 100});
    world.Step();
  }
  UIHandMove& mover;
};

TEST_F(GuidingHand, WaitsBelowTheEdgeThenGlidesToItsTargetAndTapsThere) {
  // The waiting place is sizeHand below the edge, hence -60, and does not follow from the 10 by 10
  // box the hand was built with.
  EXPECT_EQ(mover.sizeHand, 60);
  EXPECT_EQ(mover.handToMove->Rect().AnchoredPosition(), Vec2(0, -60));
  mover.Run(mover.ShowHandHint(1));
  // At 0.9 seconds the one-second delay is still running; at 2.1 the glide is already over.
  // movingHand is false both times, so only the touch and the position tell arrival from waiting.
  world.StepSeconds(0.9f);
  EXPECT_FALSE(mover.movingHand);
  world.StepSeconds(1.2f);
  EXPECT_FALSE(mover.movingHand);
  EXPECT_TRUE(mover.touch);
  EXPECT_EQ(mover.handToMove->Position(), mover.finalTargetHand->Position());
}

TEST_F(GuidingHand, AHandAlreadyAtItsTargetArrivesOnTheSecondFrame) {
  mover.handToMove->SetPosition(mover.finalTargetHand->Position());
  // The hand stands on its target but lastPosition is far from it, so the first frame still counts
  // as movement; the flag may drop only at the second, when the hand has not moved between frames.
  mover.lastPosition = Vec3(-1000);
  mover.MoveHandToTarget();
  world.Step();
  EXPECT_TRUE(mover.movingHand);
  world.Step();
  EXPECT_FALSE(mover.movingHand);
}

TEST_F(GuidingHand, ADragGoesToTheFirstTargetAndOverAndOverToTheFinalOne) {
  mover.interaction = UIHandMove::MODE_INTERACTION::DRAG;
  mover.MoveHandToFirstTarget();
  // The cap of 600 frames keeps a glide that never ends from hanging the test; the position check
  // after each call then fails instead.
  const auto stepUntil = [&](const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame)
      world.Step();
  };
  world.Step();
  EXPECT_EQ(mover.currentSpeed, 900);
  stepUntil([&] { return !mover.movingHandFirstTarget; });
  EXPECT_EQ(mover.handToMove->Position(), mover.firstTargetHand->Position());
  // The second leg begins in the frame after the first has ended, which the change of speed from
  // 900 to 800 shows. Waiting for movingHand makes sense only from here on.
  world.Step();
  EXPECT_EQ(mover.currentSpeed, 800);
  stepUntil([&] { return !mover.movingHand; });
  EXPECT_EQ(mover.handToMove->Position(), mover.finalTargetHand->Position());
  // Half a second with the open hand, then again from the first target.
  world.StepSeconds(0.45f);
  EXPECT_FALSE(mover.movingHand);
  world.StepSeconds(0.1f);
  EXPECT_TRUE(mover.movingHand);
}

TEST_F(GuidingHand, HidingStopsTheGlideFadesTheHandAndPutsItBackBelowTheEdge) {
  mover.MoveHandToTarget();
  world.StepSeconds(0.1f);
  // Taken a tenth of a second into the glide, when the hand is between its waiting place and the
  // target, so a glide that went on would show as a different position.
  const Vec3 stopped = mover.handToMove->Position();
  mover.HideHand();
  world.StepSeconds(0.25f);
  EXPECT_EQ(mover.handToMove->Position(), stopped);
  EXPECT_LT(mover.handImage->color.a, 0.6f);
  // Three quarters of a second after hiding, the fade is over: the hand is opaque again, ready for
  // the next hint, but back out of sight below the edge.
  world.StepSeconds(0.5f);
  EXPECT_EQ(mover.handImage->color.a, 1);
  EXPECT_EQ(mover.handToMove->Rect().AnchoredPosition(), Vec2(0, -60));
  // Two more seconds give a glide or a hint left running the time to move the hand again.
  world.StepSeconds(2);
  EXPECT_EQ(mover.handToMove->Rect().AnchoredPosition(), Vec2(0, -60));
}

TEST_F(StoryWidgets, AWrongRowFlashesRedAndComesBackWhileARightOneTurnsGreenAndStays) {
  // Builds a row with its parts wired. The checkmark's group starts at alpha 0, so a 1 later on
  // can only come from the touch.
  const auto row = [&](std::string name, bool correct) -> OptionTextual& {
    Object& bar = Box(root, std::move(name), {0, 0}, {150, 30});
    OptionTextual& option = bar.Add<OptionTextual>();
    option.correct = correct;
    option.imageBar = bar.Get<Image>();
    option.imageCircle = Box(bar, "Circle").Get<Image>();
    option.text = bar.AddRectChild("Text").Add<Label>(Text("x"), 10, theme::kInk);
    option.checkmark = bar.Add<CanvasGroup>();
    option.checkmark->alpha = 0;
    option.colorCorrect = theme::kGreen;
    option.colorWrong = theme::kRed;
    return option;
  };
  OptionTextual& wrong = row("Wrong", false);
  OptionTextual& right = row("Right", true);
  world.Step();
  wrong.Touch();
  right.Touch();
  // The first step of a fade is taken as it starts.
  world.StepSeconds(0.48f);
  // Both rows were touched before the same step, so they share a clock: both are fully coloured
  // after about half a second, and by 1.03 seconds the wrong one has faded back, its text
  // included.
  EXPECT_EQ(wrong.imageBar->color, theme::kRed);
  EXPECT_EQ(right.imageBar->color, theme::kGreen);
  EXPECT_EQ(right.checkmark->alpha, 1);
  world.StepSeconds(0.55f);
  EXPECT_EQ(wrong.imageBar->color, kWhite);
  EXPECT_EQ(wrong.text->color, theme::kInk);
  EXPECT_EQ(right.imageBar->color, theme::kGreen);
  EXPECT_EQ(right.text->color, kWhite);
}

TEST_F(StoryWidgets, ADisabledOptionIgnoresTouchesAndAnEnabledOneSaysItselfAtEachTouch) {
  Object& face = Box(root, "Option", {0, 0}, {150, 30});
  auto& option = face.Add<UIOptionMultipleSelectionText>();
  option.background = face.Get<Image>();
  option.ring_border = Box(face, "Border").Get<Image>();
  option.ring_fill = Box(face, "Fill").Get<Image>();
  option.ring_point = Box(face, "Point").Get<Image>();
  option.textOption = face.AddRectChild("Text").Add<Label>();
  option.button = face.Add<Button>();
  option.questionAudio = face.Add<AudioSource>();
  // 22050 samples at a rate of 22050 make one second of sound.
  option.clip = AudioClip::FromSpeech(
      "o", {.voice = "es-419", .text = "uno", .rate = 22050, .sampleCount = 22050});
  option.green = theme::kGreen;
  int selections = 0;
  option.onSelect = [&] { ++selections; };
  option.Disable();
  option.Touch();
  EXPECT_FALSE(option.selected);
  EXPECT_EQ(selections, 0);
  EXPECT_FALSE(option.questionAudio->IsPlaying());
  option.Enable();
  option.Touch();
  EXPECT_TRUE(option.selected);
  EXPECT_EQ(option.ring_point->color, theme::kGreen);
  EXPECT_TRUE(option.questionAudio->IsPlaying());
  // Stopped by hand, so that the next IsPlaying can only be true because the second touch started
  // the clip again.
  option.questionAudio->Stop();
  option.Touch();
  EXPECT_FALSE(option.selected);
  EXPECT_EQ(option.ring_point->color, kWhite);
  EXPECT_TRUE(option.questionAudio->IsPlaying());
  // onSelect runs for each touch that counts, also for the one that takes the selection back; the
  // touch while disabled added nothing.
  EXPECT_EQ(selections, 2);
}

TEST_F(StoryWidgets, ANumberCardFollowsTheFingerOnlyWhileItMayAndGlidesIntoItsPlace) {
  Object& holder = Box(root, "Holder", {0, 0}, {40, 40});
  Object& face = Box(holder, "Card", {0, 0}, {30, 30});
  UICardOrderSequence& card = face.Add<UICardOrderSequence>();
  int drags = 0;
  int releases = 0;
  card.onDrag = [&] { ++drags; };
  card.onRelease = [&] { ++releases; };
  world.Step();
  // Nothing set the slot: the card took its parent as the place to return to by the end of the
  // first step.
  EXPECT_EQ(card.referenceSlot.Get(), &holder);
  card.enableDrag = false;
  Swipe({0, 0}, {60, 0});
  // A sum of 0 means that neither callback ran, as counts never go below 0.
  EXPECT_EQ(drags + releases, 0);
  EXPECT_EQ(PointOf(*card.object), Vec2(0, 0));

  card.enableDrag = true;
  Press({0, 0});
  MoveTo({60, 20});
  EXPECT_EQ(PointOf(*card.object), Vec2(60, 20));
  Release();
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(releases, 1);
  // Nine tenths of the way back after 22 physics steps.
  world.StepSeconds(22.0f / 50);
  // The card starts sqrt(60² + 20²), about 63.2, from its slot. Keeping 0.9 of the distance at
  // each step leaves 0.9^22, about 0.098 of it; the limit of 0.11 gives a little room, about 7
  // units.
  EXPECT_LT(glm::length(PointOf(*card.object)), 63.3f * 0.11f);
}

TEST_F(StoryWidgets, ATappedLetterGivesItsWholeWordAndATappedCommaTheWordBeforeIt) {
  Object& box = Box(root, "Text", {0, 0}, {200, 40});
  WordClick& click = box.Add<WordClick>();
  click.text = box.AddRectChild("Label").Add<Label>(Text("uno, dos tres"), 12, kBlack);
  click.text->object->Rect().Stretch();
  std::vector<std::string> heard;
  click.onWordTouch = [&](const std::string& word) { heard.push_back(word); };
  world.Step();
  // Characters count from 0 in "uno, dos tres": 3 is the comma and 5 to 7 are the letters of
  // "dos".
  const auto at = [&](int character) { return click.text->ScreenCenterOf({character, 1}); };
  for (const int letter : {5, 6, 7}) {
    click.Click(at(letter));
  }
  click.Click(at(3));
  // This point is inside the box, which reaches 20 above its middle, but above the line of text:
  // five clicks give only four words.
  click.Click(PixelOf({0, 18}));
  EXPECT_THAT(heard, testing::ElementsAre("dos", "dos", "dos", "uno"));
}

}  // namespace
}  // namespace brinko
