/*
 * Exercises the touch widgets that challenges are built from: answer cards, letter blocks,
 * draggable pieces, fades, scaled layouts and labels that share a font size. Touches are made at
 * points of the fixture's canvas, and a Witness on the root writes down callbacks as words, so one
 * ElementsAre checks both which handlers ran and in what order. Animations, readiness and font
 * fitting need frames to pass, which is why world steps stand between a touch and what is expected
 * of it.
 */
#include <gmock/gmock.h>

#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/answers/challenge_letter_block.h"
#include "challenges/widgets/drag/drag_ui.h"
#include "challenges/widgets/drag/universal_drag_n_drop.h"
#include "challenges/widgets/drag/universal_drag_n_drop_option.h"
#include "challenges/widgets/feedback/fading_ui.h"
#include "challenges/widgets/layout/procedural_image_group.h"
#include "challenges/widgets/layout/scaling.h"
#include "challenges/widgets/text/best_fit.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "tests/platform/ui/ui_fixture.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using testing::ElementsAre;

// Keeps callbacks as words in the order they arrive. Cards reach it through CardOwner, since tests
// pass the root as their owner; the drag tests bind or call Note and NoteTarget instead.
class Witness final : public Component, public CardOwner {
 public:
  std::vector<std::string> heard;

  void OnTouchCorrectCard(ChallengeCard& card) override { heard.push_back("right " + card.i18id); }
  void OnTouchIncorrectCard(ChallengeCard& card) override {
    heard.push_back("wrong " + card.i18id);
  }
  void OnTouchCard(ChallengeCard&) override { heard.push_back("sound"); }
  void OnFirstTouchCard(ChallengeCard&) override { heard.push_back("first"); }
  void OnSecondTouchCard(ChallengeCard&) override { heard.push_back("second"); }
  void Note(std::string what) { heard.push_back(std::move(what)); }
  // Reads the collider at the moment of the call, so the word shows what the drag had found by the
  // time its handler ran. No collider gives "nothing".
  void NoteTarget(Ref<UniversalDragNDrop> drag) {
    Note(drag->collider2d ? drag->collider2d->object->name : "nothing");
  }
};

class UiWidgets : public UiFixture {
 protected:
  // The tag is the one the DragUI test passes to MakeDragUI, and the collider is what NoteTarget
  // gets the name from.
  Object& Target(std::string name, Vec2 position) {
    Object& target = Box(root, std::move(name), position);
    target.tag = "Target";
    target.Add<BoxCollider2D>();
    return target;
  }
  // Holds the finger at the destination for a tenth of a second before letting go, so that frames
  // run while the piece is over it.
  void Carry(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    world.StepSeconds(0.1f);
    Release();
  }

  // Initialised after the UiFixture base is built, so root already exists here.
  Witness& witness = root.Add<Witness>();
};

TEST_F(UiWidgets, ARightCardAnswersOnceAndAWrongOneEveryTime) {
  ChallengeCard& card = AddAnswerCard(root);
  card.Set(root, "cow", Asset<Sprite>(), false);
  Tap({0, 0});
  // At 0.06 s the card is still turning. The next tap lands in the middle of that movement and
  // must count as a second wrong answer.
  world.StepSeconds(0.06f);
  EXPECT_GT(Angle(card.object->Rotation(), kNoRotation), 1);
  Tap({0, 0});
  world.StepSeconds(1);
  EXPECT_FALSE(card.checkmark->IsActive());

  // The same card is set anew as a right one. Its second tap adds nothing to heard, so "right hen"
  // appears once after the two wrong ones.
  card.Set(root, "hen", Asset<Sprite>(), true);
  Tap({0, 0});
  Tap({0, 0});
  world.StepSeconds(1);
  EXPECT_THAT(witness.heard, ElementsAre("wrong cow", "wrong cow", "right hen"));
  EXPECT_TRUE(card.IsDone() && card.checkmark->IsActive());
  // The answer animates the card, so after a second its scale and rotation must be back at rest.
  EXPECT_NEAR(card.object->LocalScale().x, 1, 0.001f);
  EXPECT_LT(Angle(card.object->Rotation(), kNoRotation), 0.1f);
}

TEST_F(UiWidgets, ACardCanOnlySoundOrAskForASecondTouch) {
  ChallengeCard& card = AddAnswerCard(root);
  // With the fifth argument set, a touch gives "sound" and no answer, although the card is a right
  // one. With the sixth set instead, touches alternate: first, second, first.
  card.Set(root, "cow", Asset<Sprite>(), true, true);
  Tap({0, 0});
  card.Set(root, "cow", Asset<Sprite>(), true, false, true);
  // This timer on the root and the pulsing card are there to show that the second touch stops the
  // tweens of its own card and no others.
  const Tween other = Tween::Timer(root, 10);
  ChallengeCard& pulsing = AddAnswerCard(root, "Other", {.x = 0.9f, .w = 20, .h = 20});
  pulsing.Animate();
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_FALSE(Tween::IsTweening(card.object));
  EXPECT_TRUE(other.IsRunning());
  EXPECT_TRUE(Tween::IsTweening(pulsing.object));
  Tap({0, 0});
  EXPECT_THAT(witness.heard, ElementsAre("sound", "first", "second", "first"));
  EXPECT_FALSE(card.IsDone());
}

TEST_F(UiWidgets, ALetterSoundsAsItDoesInItsWord) {
  ChallengeLetterBlock& block = AddLetterBlock(root);
  // Each case is word, letter and expected sound. The word picks the variant: c is c_2 in cow but
  // c_1 in pig. Case does not matter, ñ is written nn, and ca or v has a single form without a
  // number.
  const char* const cases[][3] = {
      {"cow", "C", "c_2"}, {"pig", "c", "c_1"}, {"crocodile", "r", "r_2"}, {"spider", "ñ", "nn"},
      {"cow", "ca", "ca"}, {"cow", "v", "v"},   {"spider", "ña", "nna"}};
  for (const auto& [word, letter, sound] : cases) {
    block.Set(word, letter, letter, "", 9, {});
    EXPECT_EQ(block.SoundName(), sound);
  }
  // Two letters make a block two heights wide: a height of 9 gives 18 by 9. The text gets two
  // spaces between the letters.
  block.Set("child", "ñu", "ñu", "", 9, {});
  EXPECT_EQ(block.uiText->text, "ñ  u");
  EXPECT_EQ(block.object->Rect().Size(), Vec2(18, 9));
}

TEST_F(UiWidgets, APieceDraggedAtOnceReturnsToItsPlace) {
  Object& piece = Box(root, "piece", {50, 20});
  MakeDraggable(piece);
  // The touch starts before any time has passed since the piece was made. The piece still follows
  // the finger, but the release takes it back to its starting point, however long it was held.
  Press({50, 20});
  MoveTo({-60, -60});
  world.StepSeconds(0.7f);
  EXPECT_EQ(PointOf(piece), Vec2(-60, -60));
  Release();
  EXPECT_EQ(PointOf(piece), Vec2(50, 20));
}

TEST_F(UiWidgets, ACopiedPieceIsJudgedByNameAfterTheGamesOwnHandler) {
  Target("el", {-80, 100});
  const Ref<Object> right = Target("LA", {80, 100});
  Object& model = Box(root, "model");
  UniversalDragNDrop& modelDrag = MakeDraggable(model);
  // The argument refers to the model's drag, but the piece that gets carried is a copy. The names
  // expected below depend on the copy's handler looking at the copy's own drag.
  modelDrag.Released().Bind(witness, &Witness::NoteTarget, Ref(modelDrag));
  auto& option = model.Add<UniversalDragNDropOption>();
  // The piece is called "la" and its target "LA", so they match only with case ignored.
  option.comparisonIgnoreCases = true;
  option.destroyOtherOn = DESTROY_TYPE::DestroyOnCorrect;
  option.OnDropCorrect.Bind(witness, &Witness::Note, std::string("right"));
  option.OnDropWrong.Bind(witness, &Witness::Note, std::string("wrong"));
  Object& piece = model.Copy(root);
  piece.name = "la";
  model.SetActive(false);

  world.StepSeconds(0.7f);
  EXPECT_FALSE(piece.Get<UniversalDragNDrop>()->IsReady());
  // This carry starts while the piece is not ready, so it is heard as "nothing" and gets no
  // verdict. A second later the same carry finds "el", which is wrong, and the piece is back at
  // the origin for the third one.
  Carry({0, 0}, {-80, 100});
  world.StepSeconds(1);
  Carry({0, 0}, {-80, 100});
  EXPECT_TRUE(right);
  Carry({0, 0}, {80, 100});
  EXPECT_THAT(witness.heard, ElementsAre("nothing", "el", "wrong", "LA", "right"));
  // The Ref turns false once its object is destroyed. The wrong drop before left the target in
  // place, because destruction is set for correct drops.
  EXPECT_FALSE(right);
}

TEST_F(UiWidgets, APieceNulledAtItsDropDoesNotFollowALaterTouch) {
  Object& piece = Box(root, "piece");
  UniversalDragNDrop& drag = MakeDraggable(piece);
  // Nullified during its own release, the piece stays at the drop point instead of going home.
  drag.Released().Bind(drag, &UniversalDragNDrop::Nullify);
  Carry({0, 0}, {80, 100});
  drag.DeNullify();
  // This touch begins far from the piece. If the earlier drag were still held, lifting the null
  // state would let the piece follow to (-60, -60).
  Carry({-80, -80}, {-60, -60});
  EXPECT_EQ(PointOf(piece), Vec2(80, 100));
}

TEST_F(UiWidgets, DragUiLooksThroughWrongTargetsForItsOwn) {
  // Two targets share one point, so the piece dropped there must get past "other" to reach "mine".
  // The third stands alone on the left.
  Target("mine", {80, 100});
  Target("other", {80, 100});
  Target("other", {-80, 100});
  Object& piece = Box(root, "piece");
  DragUI& drag = MakeDragUI(piece, "Target");
  drag.validateGameObjectName = true;
  drag.gameObjectName = "mine";
  drag.actionDroppedOnTarget = [&](DragUI& self) { witness.Note(self.targetDropped->name); };
  drag.actionDroppedOnWrongTarget = [&](DragUI&) { witness.Note("wrong"); };
  world.Step();

  Swipe({0, 0}, {-80, 100});
  EXPECT_EQ(PointOf(piece), Vec2(0));
  Swipe({0, 0}, {80, 100});
  EXPECT_EQ(PointOf(piece), Vec2(80, 100));
  // The first "wrong" is the lone target on the left, which sends the piece back to the origin.
  // The second is the one that overlaps "mine", reported before the right one is found.
  EXPECT_THAT(witness.heard, ElementsAre("wrong", "wrong", "mine"));
}

TEST_F(UiWidgets, AGroupFadeSwitchesTouchesAtOnceAndReplacesTheLast) {
  Object& panel = Box(root, "panel");
  FadingUI& fading = MakeFading(panel, false, 1000);
  // No frame is stepped between these two checks: touches pass through the hidden panel and are
  // caught as soon as the fade in begins, while it is still almost transparent.
  EXPECT_EQ(NameAt({0, 0}), "");
  fading.FadeInGroup();
  EXPECT_EQ(NameAt({0, 0}), "panel");
  world.StepSeconds(0.5f);
  fading.FadeOutGroup();
  world.StepSeconds(0.5f);
  // A fade lasts 1000 ms. Half a second in brings alpha to 0.5; the fade out starts from there and
  // is halfway to zero after another half second, hence 0.25.
  EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, 0.25f, 0.03f);
  world.StepSeconds(0.6f);
  EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 0);
}

TEST_F(UiWidgets, ScalingRoundsAsGamesExpectAndKeepsPillsRound) {
  const theme::Pill pill = theme::AddPill(root, "pill");
  ChallengeText{pill.label, 0.5f}.Scale(200, true);
  EXPECT_EQ(pill.label.fontSize, 12);
  RowLayout& row = theme::AddRow(root, "row", {});
  ChallengeHorizontalLayoutGroup{.layout = row, .spacingMultiplier = 0.102f, .paddingTop = true}
      .Scale(100);
  // 100 times 0.102 is 10.2, which is rounded up to 11. The left side stays 0 because only
  // paddingTop was asked for.
  EXPECT_EQ(row.padding.top, 11);
  EXPECT_EQ(row.padding.left, 0);

  Image& zone = theme::AddDropZone(root, "zone");
  ProceduralImageGroup& group = root.Add<ProceduralImageGroup>();
  group.images = {pill.face, zone};
  group.Set(180);
  // One Set call treats the two images differently. The pill keeps a radius of at least kRound,
  // while the zone gets 3 at each corner and hands the same radii to its first child, so the two
  // shapes agree.
  EXPECT_GE(pill.face.radii.topLeft, theme::kRound);
  EXPECT_EQ(zone.borderWidth, 0);
  EXPECT_EQ(zone.radii, CornerRadii::All(3));
  EXPECT_EQ(zone.object->Child(0).Get<Image>()->radii, zone.radii);
}

TEST_F(UiWidgets, LabelsOfAGroupShareTheSmallestSizeUntilItLeaves) {
  Label& brief = theme::AddLabel(root, "brief", "sol", {.w = 60, .h = 30});
  Label& lengthy = theme::AddLabel(root, "lengthy", "hipopótamo", {.w = 60, .h = 30});
  brief.object->Add<BestFitter>();
  lengthy.object->Add<BestFitter>();
  world.StepSeconds(0.1f);
  // Both boxes are equal, so the longer word needs the smaller font and sets the size for both.
  const float common = lengthy.UsedFontSize();
  EXPECT_NEAR(brief.UsedFontSize(), common, 0.01f);
  lengthy.object->Destroy();
  // The group takes a frame to notice that the long label has gone; then the short one grows to
  // what its own box allows.
  world.Step();
  EXPECT_GT(brief.UsedFontSize(), common + 5);
}

}  // namespace
}  // namespace brinko
