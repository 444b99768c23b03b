/*
 * Runs a game of matching pairs between two columns. Build makes the layers for cards and lines,
 * Deal fills them for a level, and Ask explains the task and opens the board. From then on each
 * released line arrives at Evaluate, which records and judges it, and either keeps it or throws it
 * away. `optionsLeft` counts the pairs still to join and decides when the level is won, while
 * `handles` holds the cards of the present level until ClearGame.
 */
#include "challenges/templates/relation/relation_activity_challenge_base.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/session.h"
#include "challenges/templates/parts/circle_handle.h"
#include "challenges/templates/relation/join_line.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/place.h"

namespace brinko {
namespace {

constexpr float kColumnHeight = 252;
constexpr float kHandleSide = 66;
constexpr float kWordHeight = 38;
constexpr float kHintSeconds = 2;

}  // namespace

void RelationActivityChallengeBase::Build(const kit::Board& scene) {
  columns = theme::AddBox(scene.area, "Columns", {.h = -headingsHeight, .dy = -headingsHeight / 2});
  joinLine = theme::AddBox(scene.area, "Lines").Add<JoinLine>();
  joinLine->onRelease.Bind(*this, &RelationActivityChallengeBase::Evaluate);
}

std::string RelationActivityChallengeBase::BuildOptionId(const std::string& a,
                                                         const std::string& b) {
  // Two ids of the same length give one result in either order: "ant" and "cat" become "cat_ant"
  // both ways. The sizes are in bytes.
  return b.size() >= a.size() && Text::Collate(b, a) <= 0 ? a + "_" + b : b + "_" + a;
}

// The search is not checked, so each id must stand in both columns; Deal sees to that by adding
// both sides of a pair.
CircleHandle& RelationActivityChallengeBase::PartnerOf(const CircleHandle& handle) const {
  return **std::ranges::find_if(handles, [&](const Ref<CircleHandle>& other) {
    return other->id == handle.id && other->isLeft != handle.isLeft;
  });
}

void RelationActivityChallengeBase::Prepare() {
  // With 3 and 4 pairs and a divider of 2, the levels are given 6 and 8.
  levels = Levels(MathUtils::MapArray(optionsPerLevel,
                                      [this](int pairs, int) { return pairs * levelDivider; }));
}

Task RelationActivityChallengeBase::CelebrateLevel(bool last) {
  // A callback takes the place of the usual ending and runs after the animation. With
  // `singleLevel` and no callback, the levels before the last pass without a celebration.
  if (last && callbackOnFinish) {
    Controller().finishChallenge = false;
    co_await LevelCompletedAnimation(canvas, singleLevel ? 1 : currentLevel);
    callbackOnFinish();
  } else if (last || !singleLevel) {
    co_await TurnGame::CelebrateLevel(last);
  }
}

// Gives the length of the message in seconds, for a caller that waits for it.
float RelationActivityChallengeBase::Announce(std::string_view textSuffix, std::string_view clip) {
  return Banner().ShowMessageWithAudio(
      Texts::GetTextActivities(fmt::format("{}_{}", Slug(), textSuffix)), Sound(clip), false);
}

void RelationActivityChallengeBase::Deal() {
  optionsLeft = At(optionsPerLevel, currentLevel);
  const std::vector<Pair> pairs = GenerateObjects(optionsLeft);
  // The left column keeps the order of the pairs and the right one is shuffled: with 2, 0, 1 the
  // top right card belongs to the third pair.
  const std::vector<int> shuffled = MathUtils::RandomPermut(optionsLeft);
  for (int row = 0; row < optionsLeft; ++row) {
    AddHandle(At(pairs, row), false, row, optionsLeft);
    AddHandle(At(pairs, shuffled[row]), true, row, optionsLeft);
  }
}

Task RelationActivityChallengeBase::Ask() {
  // The flag is cleared as it is read, so the intro is played and waited for once, not at each
  // level.
  if (std::exchange(hasIntro, false)) co_await Seconds(Announce("intro", "intro_clip"));
  ShowBoard();
  Unlock();
  // Not waited for: the board is already open while the instruction plays.
  Announce("i0", "i0");

  // Deal adds the left card of the top row first, so that is `handles[0]`; its partner may be in
  // any row.
  const CircleHandle& from = hintFromRight ? PartnerOf(*handles[0]) : *handles[0];
  Hint(from.mark, PartnerOf(from).mark, HHMode::DRAG, kHintSeconds);
  After(2 * kHintSeconds, [this] { EndHint(); });
}

void RelationActivityChallengeBase::ClearGame() {
  TurnGame::ClearGame();
  columns->DestroyChildren();
  // Kept lines are children of this object and would otherwise stay over the next level's cards.
  joinLine->object->DestroyChildren();
  handles.clear();
}

void RelationActivityChallengeBase::AddHandle(const Pair& pair, bool right, int row, int rows) {
  const Side& side = right ? pair.right : pair.left;
  CircleHandle& handle = AddCircleHandle(*columns, !right);
  const float share = 1 / static_cast<float>(rows);
  // The row's share of the column, less a gap of 7, limits the height. Without headings, 4 rows
  // leave 56, so a picture shrinks from 66 to 56 and a word keeps its 38.
  const float height = std::min(side.picture ? kHandleSide : kWordHeight,
                                (kColumnHeight - headingsHeight) * share - 7);
  theme::PlaceAt(*handle.object, {.x = right ? 0.77f : 0.23f,
                                  .y = 1 - (static_cast<float>(row) + 0.5f) * share,
                                  .w = kHandleSide,
                                  .h = height});
  handle.SetParameters(pair.id, std::string(acSlug), side.text, side.picture, side.clip);
  handle.optionId = handle.object->name = side.optionId;
  handle.object->Get<Image>()->color = side.color;
  // A card with both gets its text in a strip at the bottom, and the picture is made smaller and
  // moved up to leave room.
  if (side.picture && !side.text.IsEmpty()) {
    handle.text->text = side.text;
    theme::PlaceAt(*handle.text->object, {.y = 0, .w = -6, .h = 16, .dy = 10});
    theme::PlaceAt(*handle.image->object, {.w = -12, .h = -21, .dy = 7});
  }
  joinLine->Listen(handle);
  handles.emplace_back(handle);
}

// The handles come by value, so they can still be used after `joinLine` has forgotten its own.
Task RelationActivityChallengeBase::Evaluate(Ref<CircleHandle> start, Ref<CircleHandle> end) {
  Lock();
  const bool correct = end && end->id == start->id;
  // A line let go over no handle is treated as wrong below, but leaves no record.
  if (end) {
    // The pair recorded is the start with its true partner, not with the handle that was reached.
    Record(saveMachRelation ? BuildOptionId(start->optionId, PartnerOf(*start).optionId)
                            : start->optionId,
           correct, acSlug);
  }
  if (!correct) {
    joinLine->MarkWrong();
    co_await Seconds(PlayWrong());
    // Discarded before the unlocking, as `joinLine` refuses a new drag while it holds a line.
    // Until then the red line stays for as long as the wrong-answer feedback lasts.
    joinLine->Discard();
    Unlock();
    co_return;
  }

  joinLine->Keep();
  // The handle that was reached says its word again before the congratulation.
  end->audioSource->Stop();
  const float praise =
      PlayRight({joinLine->playSoundOnDrag ? end->audioSource->clip : kit::Clip()});
  // The last pair goes to Win in place of CountWin, and the board stays locked.
  if (--optionsLeft == 0) {
    Win(praise + 0.25f);
    co_return;
  }
  CountWin();
  // The kept line frees the board at once, so a quick child's next line is not lost to the praise.
  Unlock();
}

}  // namespace brinko
