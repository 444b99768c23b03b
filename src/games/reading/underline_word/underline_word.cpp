/*
 * Plays rounds in which a sentence is written on a paper and the child underlines the one word
 * that has a given sound. LinesOf chooses the size of the writing and where the sentence breaks,
 * and Deal hands each word to the dealer of its line under its key. Ask then starts the hint and
 * the spoken instruction and opens the board, and OnUnderlined judges by comparing keys. A wrong
 * word is cleared for another try; the right one brings up the card with its picture and ends the
 * round.
 */
#include "games/reading/underline_word/underline_word.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "core/texts.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::underline_word {
namespace {

using Game = Challenge_LIN_VIS_Underline_Word_1;

constexpr CardCode kCard{"ROSW1"};
/// Between two words of a line, in design units.
constexpr float kWordSpacing = 3;
/// The words' size, and that of a sentence that needs it smaller.
constexpr float kSize = 16;
constexpr float kSmallSize = 13;
constexpr std::string_view kInstruction = "companion_read_each_phrase_and_underline_word_sounds";

// Each entry gives the level, the letters to listen for, the word to underline, and the keys of
// the sentence in reading order. The word has to be one of those keys, spelt alike, because Ask
// looks it up on the board to place the hint and OnUnderlined compares with it.
const Sentence kSentences[] = {
    {1, "ll", "whale", {"the_la", "whale", "is", "blue"}},
    {1, "ll", "bill", {"the", "bill", "is", "green"}},
    {1, "ll", "ring", {"the", "ring", "is", "of", "gold"}},
    {1, "ll", "keychain", {"the", "keychain", "is", "red"}},
    {2, "ll", "horse", {"the", "horse", "neighs"}},
    {2, "ll", "chicken", {"the_la", "chicken", "have", "two", "paws"}},
    {2, "ll", "cookies", {"the_la", "tray", "have", "cookies"}},
    {2, "ll", "chair", {"the_la", "chair", "have", "four", "paws"}},
    {2, "ll", "knob", {"the_la", "knob", "of", "the_la", "door"}},
    {3, "ll", "camel", {"the", "camel", "walks", "in", "the", "desert"}},
    {3, "ll", "grater", {"the", "grater", "is_there", "on", "the_la", "kitchen"}},
    {3, "ll", "yellow_f", {"the", "dolphin", "plays", "with", "the_la", "ball_pelota", "yellow_f"}},
    {3, "ll", "rain", {"i_me", "like", "a_lot", "the_la", "rain"}},
    {3, "ll", "hair_2", {"my", "hair_2", "is", "black"}},
    {3, "ll", "bottle", {"the_la", "bottle", "have", "water"}},
    {3, "ll", "necklace", {"my", "necklace", "of", "pearl_s", "is", "white"}},
    {3, "ll", "key", {"this_f", "is", "the_la", "key", "of", "my", "house"}},
};

/// The design units that a word takes at that size, with a little room about it.
float WidthOf(const Text& text, float size) {
  Label measure(text, theme::Units(size));
  measure.font = Typeface::PrintBold;
  // The label measures in scaled units; dividing by theme::Units(1) brings the width back to
  // design units, in which kWordSpacing and kLineWidth are given.
  return measure.PreferredWidth() / theme::Units(1) + 6;
}

// Most pictures are the key with "_1": "whale" gives "whale_1". The key "hair_2" would give
// "hair_2_1" by that rule, so it is named apart, as is "knob".
std::string CardPicture(std::string_view word) {
  if (word == "hair_2") return "hair_1";
  if (word == "knob") return "door_knob_1";
  return fmt::format("{}_1", word);
}

// The clip of a whole sentence goes by its underlined word, "p_whale" for instance, so no two
// sentences should share that word.
std::string SentenceClip(std::string_view word) {
  return fmt::format("p_{}", word);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& paper = *theme::AddPanel(board.area, "Paper", {.y = 0.72f, .w = -4, .h = 96}).object;
  Object& column = *theme::AddColumn(paper, "Sentence", {.w = -8, .h = -6}, 0).object;
  // Each line has its own dealer, since a dealt word stays in the row of the dealer it came from.
  // The width and text size given here are only a start: Deal sets both for each word.
  for (Ref<kit::Dealer>& line : game.lines) {
    Object& row = *theme::AddRow(column, "Line", {.w = -8, .h = 44}, kWordSpacing).object;
    kit::Underline& word = kit::AddUnderline(row, "Word", "", {.w = 40, .h = 44}, 16);
    word.onDrawn.Bind(game, &Game::OnUnderlined);
    line = kit::AddDealer(*word.object);
  }
  game.card = theme::AddCaptionedCard(board.area, "Card", {.y = 0.3f, .w = 130, .h = 150}).object;
  game.card->Add<CanvasGroup>().SetShown(false);
}

/// At one size: on one line where it fits, else broken where it is best.
WrittenLines LinesAt(const std::vector<Text>& texts, float size) {
  const int count = Count(texts);
  WrittenLines written{.size = size, .lineOfWord = std::vector<int>(count)};
  std::vector<float> widths;
  for (const Text& text : texts)
    widths.push_back(WidthOf(text, size));
  // Sums the words from `from` up to but not including `to`, with a gap between neighbours: three
  // words of 40, 50 and 30 take 120 and two gaps of 3, which makes 126.
  const auto length = [&](int from, int to) {
    float sum = kWordSpacing * static_cast<float>(to - from - 1);
    for (int i = from; i < to; ++i)
      sum += widths[i];
    return sum;
  };
  // The index of the first word on the second line, or the count where all stay on one. For five
  // words, 3 gives the lines {0, 0, 0, 1, 1}.
  const int best = theme::BalancedBreak(widths, kWordSpacing, kLineWidth);
  for (int i = best; i < count; ++i)
    written.lineOfWord[i] = 1;
  // An empty second line is given as 0 outright, since the sum over no words would count one gap
  // less than none and come to -3.
  written.lengths = {length(0, best), best < count ? length(best, count) : 0};
  return written;
}

/// Lines that fit, and hold no word alone where there are two.
bool IsWellBroken(const WrittenLines& written) {
  // Five words broken after the fourth leave one on the second line, and broken after the first
  // leave one on the first; both are refused. With nothing on the second line no word counts as
  // alone, even in a sentence of one.
  const auto second = std::ranges::count(written.lineOfWord, 1);
  const bool alone = second == 1 || (second > 0 && Count(written.lineOfWord) - second == 1);
  return !alone && written.lengths[0] <= kLineWidth && written.lengths[1] <= kLineWidth;
}

}  // namespace

std::span<const Sentence> Sentences() {
  return kSentences;
}

// Gives one text for each key, in the same order, which Deal relies on to pair them by index. The
// full stop belongs to the last word, so its width is measured with it. The phrase must hold at
// least one key.
std::vector<Text> WordsOf(const Sentence& sentence) {
  std::vector<Text> words;
  for (const std::string_view key : sentence.phrase)
    words.push_back(Texts::GetTextNameCharacter(key).ToLower());
  words.front() = words.front().Capitalized();
  words.back() += ".";
  return words;
}

WrittenLines LinesOf(const Sentence& sentence) {
  const std::vector<Text> texts = WordsOf(sentence);
  // A long sentence is written smaller, and so is a short one that would leave a word alone.
  if (texts.size() > 5) return LinesAt(texts, kSmallSize);
  const WrittenLines written = LinesAt(texts, kSize);
  // The smaller size is the last resort and is taken as it comes, without a second test.
  return IsWellBroken(written) ? written : LinesAt(texts, kSmallSize);
}

// The right words are found by their spelling and not copied from sentence.word. Were the letters
// in two words of a sentence, both would be listed here, while play takes only the one named.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Sentence& sentence : kSentences) {
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", sentence.level, sentence.word),
                       .pictures = {CardPicture(sentence.word)},
                       .clips = {std::string(sentence.word), SentenceClip(sentence.word),
                                 std::string(kInstruction), std::string(sentence.letter)}});
    for (const std::string_view key : sentence.phrase) {
      // "la" and "el" may come twice in a sentence; each is one option.
      if (std::ranges::count(round.options, key) > 0) continue;
      round.options.emplace_back(key);
      if (Game::Name(key).Contains(Text(sentence.letter))) round.right.emplace_back(key);
    }
  }
  return rounds;
}

// Goes through the lines in order and gives an empty Ref where no line has the key. A key that
// stands on both lines is found on the earlier one.
Ref<Object> Game::WordOf(std::string_view key) const {
  for (const Ref<kit::Dealer>& line : lines) {
    if (const Ref<Object> word = line->Find(key)) return word;
  }
  return {};
}

void Game::Prepare() {
  Banner().SetCompanionBanner();
  // The levels hold four, five and eight sentences, so each has more than its rounds use.
  levels = {2, 3, 4};
  sentences = kit::Deck<Sentence>(kSentences);
}

void Game::Deal() {
  current = sentences.Take(LevelNumber());
  const std::vector<Text> texts = WordsOf(current);
  const WrittenLines written = LinesOf(current);
  const float size = written.size;
  for (int i = 0; i < Count(texts); ++i) {
    const float width = WidthOf(texts[i], size);
    // The key becomes the object's name, by which WordOf finds it and OnUnderlined judges it.
    // Text, key and line share the index i.
    lines[written.lineOfWord[i]]->Deal(std::string(current.phrase[i]), [&](Object& word) {
      kit::Underline& underline = *word.Get<kit::Underline>();
      underline.label->text = texts[i];
      underline.label->fontSize = theme::Units(size);
      underline.SetColor(theme::kBlue);
      underline.Clear();
      // The same measure, at the same size, by which LinesAt chose the break, so the row comes out
      // as long as was reckoned.
      word.Rect().SetSizeDelta(theme::Units(Vec2(width, 44)));
    });
  }
  // The card is made with the board, and shows once the word is underlined.
  card->Get<CanvasGroup>()->SetShown(false);
  kit::SetPicture(*card, Picture(CardPicture(current.word)));
  kit::SetText(*card, Name(current.word).Capitalized());
}

Task Game::Ask() {
  co_await Seconds(0.2f);
  for (const Ref<kit::Dealer>& line : lines)
    line->Freeze();
  ShowBoard();
  const Ref<Object> right = WordOf(current.word);
  Hint(right->Find("Track/From"), right->Find("Track/To"), HHMode::DRAG);
  // Kept in `instruction` so that a wrong answer can put a new telling in its place rather than
  // have two at once. The board opens straight after, while this one is still speaking.
  RunInstead(*this, instruction, PlayInstruction(0, true));
  Unlock();
}

// Tells the child which letters to look for, after a pause of `delay` seconds. The sentence is
// read out only at the start of a round; after a wrong word the instruction alone is repeated.
Task Game::PlayInstruction(float delay, bool withSentence) {
  co_await Seconds(delay);
  const Text text = Texts::GetTextActivities(kInstruction) + " " + Text(current.letter) + ".";
  co_await Seconds(
      Banner().ShowMessageWithAudio(text, {Sound(kInstruction), Sound(current.letter)}, false));
  if (withSentence) PlaySound(SentenceClip(current.word));
}

void Game::OnUnderlined(kit::Underline& word) {
  const bool right = word.object->name == current.word;
  Record(current.word, right, kCard.Unique());
  if (!right) {
    word.SetColor(theme::kRed);
    // The word shows red for a second and is then ready to be underlined again. It is held by a
    // Ref and tested, because the board may have been dealt anew by then.
    After(1, [underline = Ref<kit::Underline>(word)] {
      if (!underline) return;
      underline->SetColor(theme::kBlue);
      underline->Clear();
    });
    // The instruction waits for the wrong sound to end and 0.2 seconds more, so that they do not
    // overlap.
    RunInstead(*this, instruction, PlayInstruction(PlayWrong() + 0.2f, false));
    return;
  }
  // Locked before anything else, so that no other word is taken while the card fades in and its
  // name is said.
  Lock();
  EndHint();
  word.SetColor(theme::kGreen);
  Ui::FadeGroup(card->Get<CanvasGroup>(), 1, 0.5f);
  PlayRight({Sound(current.word)});
  Win(3);
}

namespace {

void Register() {
  // The seventeen given with the card is also the number of entries in kSentences.
  Activities::Register({.slug = "LIN_VIS_Underline_Word_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 17),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Underline_Word_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Underline_Word_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::underline_word
