/*
 * Rebuilds a picture's sentence from scrambled words, for three activities that share one game
 * class and differ by their row in kVariants. A round runs from Deal, which lays out the slots in
 * sentence order and the pills in a shuffled one, through Ask, which opens the board, to OnDrop,
 * which judges each dropped pill. A slot and its pill share a word id as their name, while the
 * text the child reads comes from PillText. The count of placed words decides when the round is
 * won. Rounds gives the same sentences as plain data, without a board.
 */
#include "games/agreement/order_words/order_words.h"

#include <algorithm>

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/answers/order_words_slot.h"
#include "platform/base/random.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::order_words {
namespace {

using Game = Challenge_LIN_VIS_Order_Words_Sentence_1;

constexpr std::string_view kInstruction = "companion_read_and_sort_words";
constexpr Vec2 kCell{54, 24};
/// The text of a slot and of a pill is a quarter of this.
constexpr float kBlock = 48;

// Prepare asks for two rounds at each level, and this table has exactly two sentences for each.
// The words are ids, not the text shown: they name slots, pills and clips, and PillText turns them
// into text.
const Sentence kEverydaySentences[] = {
    {1, "girl", {"the_la", "girl", "dances"}},
    {1, "rabbit", {"the", "rabbit", "jumps"}},
    {2, "chair", {"the_la", "chair", "is", "green"}},
    {2, "raining", {"today", "it_is", "raining"}},
    {3, "child", {"the", "child", "plays", "with", "the_la", "ball_pelota"}},
    {3, "dolphin", {"the", "dolphin", "swims", "and", "jumps"}},
};

// The two-word sentences have a single scrambled order, the reversed one; Arrangements sees to
// that.
const Sentence kShortSentences[] = {
    {1, "racquet", {"the_la", "racquet"}},
    {1, "cheese", {"the", "cheese"}},
    {1, "guitar", {"the_la", "guitar"}},
    {1, "airplane", {"the", "airplane"}},
    {1, "candle", {"the_la", "candle"}},
    {1, "drum", {"the", "drum"}},
    {2, "sunshade", {"the", "sunshade", "pink"}},
    {2, "package", {"the", "package", "purple"}},
    {2, "shoe", {"the", "shoe", "black"}},
    {2, "heart", {"the", "heart", "red"}},
    {3, "indian", {"the", "indian", "eats", "an", "cake_queque"}},
    {3, "pancake", {"the", "pancake", "have", "honey"}},
    {3, "gardener", {"the", "gardener", "to_water", "the_las", "flower_s"}},
    {3, "train_2", {"the", "train", "runs", "very", "fast_2"}},
};

const Sentence kLongSentences[] = {
    {1, "trumpet", {"the_la", "trumpet", "is", "golden_f"}},
    {1, "star", {"the_la", "star", "is", "blue"}},
    {1, "spinning_top", {"my", "spinning_top", "is", "blue"}},
    {1, "dessert", {"the", "dessert", "is", "delicious"}},
    {2, "otter", {"the_la", "otter", "have", "four", "paw_s"}},
    {2, "clover", {"the", "clover", "have", "four", "leaf_s"}},
    {2, "trophy", {"the", "trophy", "its_esta", "on", "the_la", "table"}},
    {2, "sled", {"the", "sled", "its_se", "slides", "in", "the_la", "snow"}},
    {3, "braid", {"the_la", "braid", "have", "hair_ties", "yellow_s"}},
    {3, "train", {"the", "train", "stops", "in", "each", "station"}},
    {3, "suit", {"the", "suit", "black", "is", "elegant"}},
    {3, "tricycle", {"the", "tricycle", "red", "its_esta", "new"}},
};

// The spans point into the tables above, which last as long as the program. The two later rows
// keep the defaults, no fade time and a catch width of 0.4.
const Variant kVariants[] = {
    {.slug = "LIN_VIS_Order_Words_1",
     .card = "ORWD1",
     .sentences = kEverydaySentences,
     .fadeSeconds = 1,
     .catchWidth = 0.6f},
    {.slug = "LIN_VIS_Order_Words_Sentence_1", .card = "OWRS1", .sentences = kShortSentences},
    {.slug = "LIN_VIS_Order_Words_Sentence_2", .card = "OWRS2", .sentences = kLongSentences},
};

// Gives "UAC_ORWD1" for the first variant. OnDrop finds the card by this prefixed name, while
// Register passes the bare code.
std::string CardOf(const Variant& variant) {
  return "UAC_" + std::string(variant.card);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card", {.y = 0.85f, .w = 70, .h = 70}).object;
  Object& slots = *theme::AddGrid(board.area, "Slots", {.y = 0.53f, .w = -4, .h = 84},
                                  {.cell = kCell, .spacing = 5})
                       .object;
  Order_Words_Slot& slot = AddWordSlot(slots, "Slot", {.w = kCell.x, .h = kCell.y});
  slot.text->bestFit = true;
  game.slots = kit::AddDealer(*slot.object);
  game.pills =
      board.Pills({.y = 0.18f, .w = -4, .h = 84}, {.cell = kCell, .spacing = 5}, {.size = 12});
  game.pills->model->Find("Text")->Get<Label>()->bestFit = true;
  // The drop rules and handlers are set once on the dealer's model, since Deal sets only the text
  // and the collider of each pill.
  kit::Piece& pill = kit::MakePiece(*game.pills->model);
  pill.judgedByLastTouched = true;
  pill.meetsPieces = true;
  pill.onPress.Bind(game, &Game::PlaySound);
  pill.onDrop.Bind(game, &Game::OnDrop);
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

// Positions count from 1. For three words, k = 0 gives 3, 2, 1 and k = 1 gives 1, 3, 2: the modulo
// wraps the first place, (3 - 1 + 1) % 3 = 0, round to position 1.
std::vector<int> Sentence::Arrangement(int k) const {
  const int n = Count(words);
  std::vector<int> positions;
  for (int i = 1; i <= n; ++i) {
    positions.push_back((n - i + k) % n + 1);
  }
  return positions;
}

// With two words, k = 1 would give 1, 2, the sentence as it reads, so the count stops at n - 1 and
// leaves k = 0 alone. Sentences of six words or more stay at five arrangements.
int Sentence::Arrangements() const {
  return std::min(Count(words) - 1, 5);
}

std::vector<std::string> Sentence::GetShuffled() const {
  std::vector<std::string> shown;
  for (const int position : Arrangement(Random::Range(0, Arrangements()))) {
    shown.push_back(words[position - 1]);
  }
  return shown;
}

// The place in the sentence is told by comparing ids, which works because no word comes twice in a
// sentence. A word in the middle keeps its text unchanged.
Text Sentence::PillText(const std::string& word) const {
  const Text text = kit::WordText(word);
  if (word == GetFirst()) return text.Capitalized();
  if (word == GetLast()) return text + ".";
  return text;
}

// The variant must be found first: the deck is built from it here, and Deal, Ask and OnDrop read
// it later.
void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {2, 2, 2};
  sentences = kit::Deck(variant->sentences);
}

void Game::Deal() {
  current = sentences.Take(LevelNumber());
  wordCount = 0;
  kit::SetPicture(*card, Picture("p_" + current.card));
  for (const std::string& word : current.words) {
    slots->Deal(word, [&](Object& slot) {
      slot.Get<Order_Words_Slot>()->Set(word, theme::Units(kBlock), theme::Units(kCell), false,
                                        true);
    });
  }
  // The pill is named after the bare id and only its text gets the capital or the full stop, so
  // the name still matches the slot's.
  for (const std::string& word : current.GetShuffled()) {
    Object& pill = pills->Deal(word);
    kit::SetText(pill, current.PillText(word));
    // The collider is smaller than the cell. Of a cell of 54 by 24, the first variant keeps 32.4
    // by 19.2 and the others 21.6 by 19.2, before conversion by theme::Units.
    const Vec2 size = theme::Units(kCell);
    pill.Get<BoxCollider2D>()->size = Vec2(size.x * variant->catchWidth, size.y * 0.8f);
  }
}

// Both rows are frozen before Unlock, so they are fixed by the time the child can drag. The hint
// leads from the first word's pill to the slot of the same name.
Task Game::Ask() {
  co_await Seconds(0.1f);
  slots->Freeze();
  pills->Freeze();
  Instruct(kInstruction);
  Unlock();
  ShowBoard(variant->fadeSeconds);
  Hint(pills->Find(current.GetFirst()), slots->Find(current.GetFirst()));
}

// Each drop is recorded on the sentence's card, not on the word, so one sentence can yield several
// answers. A wrong drop leaves the pill and the count as they were, and the word can be tried
// again.
void Game::OnDrop(kit::Piece& pill, Object& target) {
  const UniqueCard answers = kit::CardNamed(CardOf(*variant));
  if (!pill.Fits(target)) {
    Record(current.card, false, answers);
    PlayWrong();
    return;
  }
  // The pill's name is read here, before the pill is destroyed below.
  target.Get<Order_Words_Slot>()->Complete(current.PillText(pill.object->name));
  Record(current.card, true, answers);
  EndHint();
  pill.object->Destroy();
  // For a sentence of three words the first two right drops end here, and the third goes on to the
  // win.
  if (++wordCount < Count(current.words)) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  // Locked before the closing sounds start; the win then waits for their length plus one second.
  Lock();
  Win(Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation(),
           Sound("p_" + current.card)}) +
      1);
}

// The options are drawn at random on each call, so two calls may list them in different orders,
// while the right answer keeps the sentence's order.
std::vector<kit::WordRound> Rounds(std::string_view slug) {
  std::vector<kit::WordRound> rounds;
  for (const Sentence& sentence : kit::VariantOf(Variants(), slug, &Variant::slug).sentences) {
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", sentence.level, sentence.card),
                       .options = sentence.GetShuffled(),
                       .right = sentence.words,
                       .needed = Count(sentence.words),
                       .pictures = {"p_" + sentence.card}});
    // This assignment replaces the whole list, so it must come before the two additions. The round
    // for "girl" ends with five clips: three words, "p_girl" and the instruction.
    round.clips = sentence.words;
    round.clips.push_back("p_" + sentence.card);
    round.clips.emplace_back(kInstruction);
  }
  return rounds;
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          entry.cards = OneCard(variant.card, Count(variant.sentences));
                        });
  // The activities are registered from the table, but their word rounds are registered slug by
  // slug, so a new row in kVariants needs a line of its own here.
  kit::WordRounds::Register("LIN_VIS_Order_Words_1",
                            [] { return Rounds("LIN_VIS_Order_Words_1"); });
  kit::WordRounds::Register("LIN_VIS_Order_Words_Sentence_1",
                            [] { return Rounds("LIN_VIS_Order_Words_Sentence_1"); });
  kit::WordRounds::Register("LIN_VIS_Order_Words_Sentence_2",
                            [] { return Rounds("LIN_VIS_Order_Words_Sentence_2"); });
}

// Stands last because objects at namespace scope in one file are initialised in order: the
// sentence tables are built before this constructor receives Register.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::order_words
