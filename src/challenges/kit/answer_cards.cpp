/*
 * Deals a shuffled set of picture cards into a grid and sizes the cells to fit. `AddAnswerCards`
 * sets the owner and the dealer, which `Deal` relies on. `Deal` fits the grid to the number of ids
 * before it fills the cards, and `Cards` and `NameEach` then work on whatever the dealer has
 * dealt.
 */
#include "challenges/kit/answer_cards.h"

#include "challenges/kit/dealer.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "content/vfs.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko::kit {
namespace {

constexpr float kLargestCard = 86;

float CellSide(const GridLayout& grid, int cards, int columns) {
  // Rows are rounded up: 5 cards in 2 columns take 3. At least one row is counted, so that no
  // cards do not lead to a division by zero.
  const Vec2 cells(columns, std::max((cards + columns - 1) / columns, 1));
  const Vec2 room = (grid.object->Rect().Size() - grid.spacing * (cells - 1.0f)) / cells;
  return std::min({room.x, room.y, theme::Units(kLargestCard)});
}

void FitCells(GridLayout& grid, int cards) {
  // Three columns win if their cells, enlarged by a tenth, match those of two: 50 against 54
  // passes, as 55 is enough, but 50 against 56 does not.
  const bool three = cards > 4 && CellSide(grid, cards, 3) * 1.1f >= CellSide(grid, cards, 2);
  grid.constraintCount = three ? 3 : 2;
  grid.cellSize = Vec2(CellSide(grid, cards, grid.constraintCount));
}

}  // namespace

void AnswerCards::Deal(std::vector<std::string> ids, const VFS& pictures,
                       const std::function<bool(const std::string& id)>& isRight) {
  // The captured reference is good for long enough, as the other `Deal` calls the function only
  // before it returns.
  Deal(
      std::move(ids),
      [&pictures](const std::string& id) { return pictures.Require<Sprite>(id + "_1"); }, isRight);
}

void AnswerCards::Deal(std::vector<std::string> ids,
                       const std::function<Asset<Sprite>(const std::string& id)>& pictureOf,
                       const std::function<bool(const std::string& id)>& isRight) {
  Random::Shuffle(ids);
  FitCells(*object->Get<GridLayout>(), Count(ids));
  for (const std::string& id : ids) {
    dealer->Deal(id).Get<ChallengeCard>()->Set(owner, id, pictureOf(id), isRight(id), false,
                                               confirmation);
  }
  dealer->Freeze();
}

// `names` is taken by value, so that it lasts across the waits.
Task AnswerCards::NameEach(VFS names, Ref<AudioSource> source) {
  for (const Ref<ChallengeCard>& card : Cards()) {
    card->Pin();
    const Asset<AudioClip> name = names.Require<AudioClip>(card->i18id);
    // A card without a clip is still pinned, but the next one follows at once.
    if (!name) continue;
    source->PlayOneShot(name);
    co_await Seconds(name->Length() + 0.2f);
  }
}

std::vector<Ref<ChallengeCard>> AnswerCards::Cards() const {
  std::vector<Ref<ChallengeCard>> cards;
  for (const Ref<Object>& card : dealer->Dealt())
    cards.push_back(card->Get<ChallengeCard>());
  return cards;
}

AnswerCards& AddAnswerCards(Object& parent, const theme::Place& place, Object& owner) {
  GridLayout& grid = theme::AddGrid(parent, "Cards", place, {.columns = 2});
  grid.alignLastLine = true;
  grid.object->Add<CanvasGroup>();
  AnswerCards& cards = grid.object->Add<AnswerCards>();
  cards.owner = owner;
  cards.dealer = AddDealer(*AddAnswerCard(*grid.object).object);
  return cards;
}

}  // namespace brinko::kit
