/*
 * Runs a picture game in which some syllables of a Spanish word are crossed off and the child
 * picks the word that is left. A static table of variants feeds both the game and Rounds, which
 * lists the same questions as plain data. In play, Prepare selects the variant and its rows, Deal
 * draws one row and a filler and sets everything out hidden, and Ask reveals it in step with the
 * speech before unlocking. Deal must run before Ask, since Ask reads currentPair and the dealt
 * circles. The touch handlers share saidUntil through Heard, so that the circles stay quiet while
 * something is being said.
 */
#include "games/syllable_building/remove_syllables/remove_syllables.h"

#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "games/syllable_building/word_levels.h"
#include "games/syllable_building/word_stage.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::remove_syllables {
namespace {

using Game = Challenge_LIN_VIS_Manipulation_Sylabic_1;

constexpr std::string_view kChileInstruction = "companion_remove_any_syllable_latam";
constexpr float kCircle = 34;
/// Heights in design units from the foot of the board: the band of the answer cards, its top, the
/// top of the word, and how far the thing's view may reach past the board's top, where its margin
/// keeps the thing itself within the board.
constexpr float kCards = 76;
// The cards fill 6 to 82, the circles 88 to 122 and the word 124 to 158, so kWordTop comes to 158.
// Changing kCards or kCircle moves each band above it.
constexpr float kCardsTop = 6 + kCards;
constexpr float kWordTop = kCardsTop + 6 + kCircle + 2 + 34;
constexpr float kAboveBoard = 6;

// Defined ahead of Table and kRegistration because namespace-scope objects in one file are
// constructed in order of definition, and the table copies this list.
const std::vector<Filler> kFirstFillers = {
    {1, "rocket"}, {1, "flower"},  {1, "trumpet"}, {1, "clock"},      {1, "chocolate"},
    {2, "camel"},  {2, "volcano"}, {2, "planet"},  {2, "microphone"}, {2, "calculator"}};

// Works on a copy, so the first variant's list stays at two levels while the second gains the
// third level that its pairs need.
std::vector<Filler> SecondFillers() {
  std::vector<Filler> fillers = kFirstFillers;
  for (const std::string_view id : {"airplane", "dog", "igloo", "iguana", "shoe", "zebra"})
    fillers.push_back({3, id});
  return fillers;
}

// Built on the first call and kept for the rest of the run, which is what lets the span from
// Variants and the pointer held by the game stay valid. A row gives level, full word, word left,
// number of circles and marked positions: "chocolate" with {1, 4} drops the first and last of
// cho-co-la-te and leaves "cola", the "tail" picture. Marked positions must lie between 1 and the
// number of circles.
const std::vector<Variant>& Table() {
  static const std::vector<Variant> variants = {
      {"LIN_VIS_Manipulation_Sylabic_1",
       "UAC_ASFNP1",
       {2, 2},
       {{1, "bottle", "boat", 3, {3}},
        {1, "shoe", "duck", 3, {1}},
        {1, "dove", "wood_stick", 3, {3}},
        {2, "raccoon", "map", 3, {3}},
        {2, "camera", "bed", 3, {3}},
        {2, "padlock", "dice", 3, {1}}},
       kFirstFillers,
       "ZUQ1_MAS1",
       TQMODE::ZUQ1},
      {"LIN_VIS_Manipulation_Sylabic_2",
       "UAC_ASFNP2",
       {2, 2, 3},
       {{1, "butterfly", "dough", 4, {2, 3}},
        {1, "crocodile", "coconut", 4, {3, 4}},
        {1, "microphone", "bus_cl", 4, {3, 4}, Usage::Chile},
        {1, "shrimp", "bed", 3, {3}, Usage::Latam},
        {2, "chocolate", "tail", 4, {1, 4}},
        {2, "planet", "silver", 3, {2}},
        {2, "racquet", "rat", 3, {2}},
        {3, "jellyfish", "table", 3, {2}},
        {3, "piranha", "pineapple", 3, {2}},
        {3, "submarine", "hand", 4, {1, 3}},
        {3, "eagle", "wing", 3, {2}}},
       SecondFillers(),
       "ZUQ3_MAS2",
       TQMODE::ZUQ3},
      {"LIN_VIS_Manipulation_Sylabic_3",
       "UAC_FPMS",
       {2, 2, 3},
       {{1, "crocodile", "coconut", 4, {3, 4}},
        {1, "butterfly", "dough", 4, {2, 3}},
        {1, "microphone", "bus_cl", 4, {3, 4}},
        {1, "shrimp", "bed", 3, {3}},
        {2, "planet", "silver", 3, {2}},
        {2, "racquet", "rat", 3, {2}},
        {2, "chocolate", "tail", 4, {1, 4}},
        {2, "bottle", "boat", 3, {3}},
        {3, "jellyfish", "table", 3, {2}},
        {3, "submarine", "hand", 4, {1, 3}},
        {3, "piranha", "pineapple", 3, {2}},
        {3, "eagle", "wing", 3, {2}},
        {3, "submarine", "sailor", 4, {1}}},
       {{1, "chocolate"},
        {1, "clock"},
        {1, "melon"},
        {1, "pencil"},
        {2, "calculator"},
        {2, "microphone"},
        {2, "honey"},
        {2, "melon"},
        {3, "dog"},
        {3, "igloo"},
        {3, "iguana"},
        {3, "rocket"},
        {3, "trouser"}},
       "ZUQ3_MAS2",
       TQMODE::ZUQ3},
  };
  return variants;
}

// Builds the scene once, with one circle as the pattern for the dealer. The word, the circles'
// states and the cards are filled in by Deal and Ask for each question.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  // Laid out from the foot of the board up, each band clear of the next: the cards, the circles
  // and the word keep their sizes, and the thing takes all that is left above the word, which on
  // the tablet is wider than it is tall.
  theme::View3D& view = theme::AddView3D(board.area, "Object",
                                         {.y = 0.5f,
                                          .w = -30,
                                          .h = -(kWordTop + 2 - kAboveBoard),
                                          .dy = (kWordTop + 2 + kAboveBoard) / 2});
  view.object->Get<Image>()->takesTouches = true;
  view.object->Add<Button>().onClick.Bind(game, &Game::OnTouchExperience);
  game.objectView = view;
  game.uiTextWord =
      theme::AddLabel(board.area, "Word", {}, {.y = 0, .w = -10, .h = 34, .dy = kWordTop - 17},
                      {.size = 24, .font = Typeface::PrintBold});

  Object& row = *theme::AddRow(board.area, "Circles",
                               {.y = 0, .h = kCircle, .dy = kCardsTop + 6 + kCircle / 2}, 10)
                     .object;
  // The children's names matter: Deal finds "ON" and "OFF" by name on each dealt circle and shows
  // just one of them.
  Object& circle = theme::AddBox(row, "Circle", {.w = kCircle, .h = kCircle});
  theme::AddPanel(circle, "ON", {}, {.color = theme::kGreen, .radius = theme::kRound});
  Object& off =
      *theme::AddPanel(circle, "OFF", {},
                       {.color = theme::kSoftInk.WithAlpha(0.35f), .radius = theme::kRound})
           .object;
  theme::AddIcon(off, "close", {.w = -12, .h = -12}, theme::kRed);
  // The clear image covers the circle to take the touches for the button, whichever of the two
  // faces is showing.
  circle.Add<Image>(kClear).takesTouches = true;
  circle.Add<Button>();
  game.circles = kit::AddDealer(circle);

  game.cards = kit::AddAnswerCards(
      board.area, {.y = 0, .w = -16, .h = kCards, .dy = kCardsTop - kCards / 2}, *game.object);
}

}  // namespace

std::span<const Variant> Variants() {
  return Table();
}

std::vector<Pair> PairsOf(const Variant& variant, bool chile) {
  std::vector<Pair> pairs;
  for (const Pair& pair : variant.pairs) {
    if (kit::PlaysIn(pair.usage, chile)) pairs.push_back(pair);
  }
  return pairs;
}

// Turns positions from 1 into flags from 0: 4 circles with {2, 3} marked give false, true, true,
// false. A position outside 1 to indicators would write outside the vector.
std::vector<bool> ActiveOf(const Pair& pair) {
  std::vector<bool> active(pair.indicators, false);
  for (const int position : pair.marked)
    active[position - 1] = true;
  return active;
}

// Names a position only when exactly one syllable is marked; two or more give "any". One mark on
// the second of three gives "medial", but on the second of two it gives "last", which is why the
// size is checked. A lone mark on the third of four matches none of the cases and stays "any".
std::string GetInstruction(const std::vector<bool>& active) {
  const int count = static_cast<int>(std::ranges::count(active, true));
  std::string_view position = "any";
  if (count == 1) {
    if (active.front()) {
      position = "first";
    } else if (active.size() >= 3 && active[1]) {
      position = "medial";
    } else if (active.back()) {
      position = "last";
    }
  }
  return fmt::format("companion_remove_{}_syllable", position);
}

// Ends the banner to suit the key from GetInstruction: one marked syllable makes a question,
// several make a statement.
std::string_view GetInstructionFinish(const std::vector<bool>& active) {
  return std::ranges::count(active, true) == 1 ? "?" : ".";
}

Text Left(const Pair& pair) {
  const std::vector<Text> syllables = kit::WordTable::SpanishSyllables(pair.full);
  const std::vector<bool> active = ActiveOf(pair);
  Text left;
  for (int i = 0; i < Count(syllables); ++i) {
    // A syllable beyond the last flag is kept, so a word with more syllables than circles loses
    // only its marked ones.
    if (i >= Count(active) || !active[i]) left += syllables[i];
  }
  return left;
}

// Lists each pair with each filler of its level, once for each country the pair plays in, so a
// level with five fillers gives five rounds per pair and country. An option counts as right by
// comparing its name with what Left computes, not by trusting the row.
std::vector<kit::WordRound> Rounds(const Variant& variant) {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (const Pair& pair : PairsOf(variant, chile)) {
      // Accents are dropped on both sides because cutting syllables can leave one that the shorter
      // word is not written with: "águila" without its second syllable is "ála", while the wing is
      // "ala".
      const Text left = Left(pair).StripAccents();
      for (const Filler& filler : variant.fillers) {
        if (filler.level != pair.level) continue;
        kit::WordRound& round = rounds.emplace_back(kit::WordRound{
            .label = fmt::format("{} level {} {} with {}", chile ? "Chile" : "elsewhere",
                                 pair.level, pair.full, filler.id)});
        for (const std::string_view id : {pair.removed, filler.id}) {
          round.options.emplace_back(id);
          if (Game::Name(id).StripAccents() == left) round.right.emplace_back(id);
          round.pictures.push_back(fmt::format("{}_1", id));
          round.clips.emplace_back(id);
        }
        round.clips.emplace_back(pair.full);
        round.clips.push_back(chile ? std::string(kChileInstruction)
                                    : GetInstruction(ActiveOf(pair)));
      }
    }
  }
  return rounds;
}

// The order matters: picked is indexed like pairs after filtering and shuffling, so it is sized
// last. fillPicked follows the variant's own filler order, which is never shuffled.
void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = Levels(variant->wins);
  pairs = PairsOf(*variant, Country::FromChile());
  Random::Shuffle(pairs);
  picked.assign(pairs.size(), false);
  fillPicked.assign(variant->fillers.size(), false);
}

// The one key serves for both the banner text and the clip, so what is read and what is heard
// agree.
std::string Game::InstructionKey() const {
  return Country::FromChile() ? std::string(kChileInstruction)
                              : GetInstruction(ActiveOf(currentPair));
}

// Draws a row and a filler not used since Prepare, then sets out the board with the word blank,
// the circles at scale 0 and the cards transparent, for Ask to reveal. A level needs at least as
// many rows as the questions dealt in it, since a picked row does not return to the draw.
void Game::Deal() {
  std::vector<int> open;
  for (int i = 0; i < Count(pairs); ++i) {
    if (!picked[i] && pairs[i].level == LevelNumber()) open.push_back(i);
  }
  const int drawn = Random::Pick(open);
  // The drawn question is the one played, even where another shares its word.
  picked[drawn] = true;
  currentPair = pairs[drawn];

  std::vector<int> order(variant->fillers.size());
  for (int i = 0; i < Count(order); ++i)
    order[i] = i;
  Random::Shuffle(order);
  // Cleared first, so that a level with no unused filler left gives an empty word and not the
  // previous question's.
  fillWord.clear();
  for (const int i : order) {
    const Filler& filler = variant->fillers[i];
    if (filler.level != LevelNumber() || fillPicked[i]) continue;
    fillPicked[i] = true;
    fillWord = filler.id;
    break;
  }

  uiTextWord->text = {};
  const std::vector<bool> active = ActiveOf(currentPair);
  for (int i = 0; i < Count(active); ++i) {
    circles->Deal(std::to_string(i), [&](Object& circle) {
      // A syllable that stays shows "ON"; one to be taken out shows the crossed "OFF".
      circle.Find("ON")->SetActive(!active[i]);
      circle.Find("OFF")->SetActive(active[i]);
      circle.SetLocalScale(Vec3(0));
      circle.Get<Button>()->onClick.Bind(*this, &Game::OnCircleTouched, i);
    });
  }
  model = syllable_building::ShowWordObject(*objectView, std::string(currentPair.full), vfs);
  cards->Deal(
      {std::string(currentPair.removed), fillWord},
      [this](const std::string& id) { return WordPicture(id); },
      [this](const std::string& id) { return id == currentPair.removed; });
  cards->object->Get<CanvasGroup>()->alpha = 0;
}

// Reveals the board while the instruction and then the word are spoken, and brings in the cards
// only afterwards, so the child hears the question before seeing the answers.
Task Game::Ask() {
  co_await Seconds(0.1f);
  circles->Freeze();
  ShowBoard();
  objectView->FrameThing(0.8f);
  int index = 0;
  for (const Ref<Object>& circle : circles->Dealt()) {
    // Each circle starts 0.2 s after the one before: with four, the last starts at 0.6 s and is
    // full size at 1.6 s.
    Tween::Scale(circle, Vec3(1), 1).Delay(0.2f * index++).Easing(Ease::InOutCirc);
  }
  const Text name = Name(currentPair.full);
  uiTextWord->text = name;
  const std::string key = InstructionKey();
  Text banner = Texts::GetTextActivities(key);
  // Elsewhere than Chile the word and its closing mark are added to the text; in Chile the text
  // stands alone.
  if (!Country::FromChile()) {
    banner = banner + " " + name + Text(GetInstructionFinish(ActiveOf(currentPair)));
  }
  Banner().SetLinesByLeght(banner);
  Banner().ShowMessage(0);
  co_await Seconds(Heard(Say({Sound(key)})));
  co_await Seconds(Heard(Say({Sound(currentPair.full)})) + 0.2f);
  const Ref<CanvasGroup> group = cards->object->Get<CanvasGroup>();
  // The group is captured by value because the fade goes on after this coroutine has ended; Unlock
  // does not wait for it. The test inside covers a group that has gone by then.
  Tween::Value(cards->object, 0.0f, 1.0f, 1, [group](float alpha) {
    if (group) group->alpha = alpha;
  });
  Unlock();
}

// Says the touched syllable and makes its circle beat, crossed off or not. A circle with no
// matching syllable does nothing.
void Game::OnCircleTouched(int index) {
  const std::vector<Text> syllables = kit::WordTable::SpanishSyllables(currentPair.full);
  if (index >= Count(syllables)) return;
  const Ref<Object> circle = circles->Dealt()[index];
  // The question, the word and a syllable already said are heard to their end, and a circle
  // still growing or beating waits.
  if (Time::Now() < saidUntil || Tween::IsTweening(circle)) return;
  // The syllables ahead of the touched one, joined, go along with it to choose the clip; for the
  // third circle these are the first two.
  Text before;
  for (int i = 0; i < index; ++i)
    before += syllables[i];
  Heard(Say({kit::WordTable::SyllableClip(syllables[index], before)}));
  circle->SetLocalScale(Vec3(1));
  Tween::Scale(circle, Vec3(1.3f), 0.5f).Easing(Ease::OutCirc).PingPong(1);
}

// Does not wait for saidUntil as the circles do, but moves it on, so they wait while the word is
// said again.
void Game::OnTouchExperience() {
  Heard(Say({Sound(currentPair.full)}));
}

// Replaces the earlier time and does not add to it. At 10 s, a 2 s clip sets saidUntil to 12.1 and
// 2 is returned, so a caller can wrap Say and still wait for the clip's own length.
float Game::Heard(float seconds) {
  // The gap that follows each clip of a sequence too.
  saidUntil = Time::Now() + seconds + 0.1f;
  return seconds;
}

// Locks before anything else so that no second answer counts, then replaces the full word with the
// one left. Win gets the spoken length but at least 4.5 s: a 1.2 s clip gives 4.5, a 6 s one gives
// 6.
void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Lock();
  Record(WordObjects::NormalizeId(currentPair.removed), true, kit::CardNamed(variant->card));
  WordObjects::AnimateExperience(model, 0);
  uiTextWord->text = Name(currentPair.removed);
  Win(std::max(Heard(PlayRightWord(card.i18id)), 4.5f));
}

// Leaves the game unlocked, so the child can try the other card. The word recorded is the one
// touched, not the one asked for.
void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(WordObjects::NormalizeId(card.i18id), false, kit::CardNamed(variant->card));
  Heard(PlayWrongWord(card.i18id));
}

// Fixing the index at compile time gives each variant a plain function without arguments to
// register, so its rounds are built when that function is called.
template <int N>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(Variants()[N]);
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // A set, so a word left by several rows counts once. Rows for Chile and
                          // for elsewhere both count, whatever the child's country.
                          std::set<std::string_view> questions;
                          for (const Pair& pair : variant.pairs)
                            questions.insert(pair.removed);
                          entry.cards = syllable_building::CardOf(variant.card, Count(questions));
                          entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)}};
                          entry.books = {variant.book};
                        });
  kit::WordRounds::Register(std::string(Variants()[0].slug), RoundsOf<0>);
  kit::WordRounds::Register(std::string(Variants()[1].slug), RoundsOf<1>);
  kit::WordRounds::Register(std::string(Variants()[2].slug), RoundsOf<2>);
}

// Constructing this object at program start is what hands Register over; nothing else in the file
// calls it.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::remove_syllables
