/*
 * Plays a game of finding, among picture cards, the word whose name starts with or holds a given
 * consonant group. Two activities share the code, and Prepare picks the variant by slug. Deal
 * looks up the row for the level and round, adds one drawn word to the fixed ones and deals the
 * cards untouchable; Ask speaks the task, has the cards named and then lets them be touched. A
 * right touch records the answer, moves the round on and shows the word with its group coloured,
 * while a wrong one records and replies. The same tables also feed Rounds and Cards.
 */
#include "games/reading/element_group/element_group.h"

#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::element_group {
namespace {

using Game = Challenge_LIN_VIS_Select_Element_Group_1;
using enum SearchMode;

// The first list of a row is offered on each deal, and one word of the second list joins it. The
// drawn word has to be the only right one, so no fixed word may match the row's group and mode.
// The match is made on the name that an id keys, not on the id itself.
const GroupRound kBrBl[] = {
    {1, 1, "br", Starts, {"tree", "stair", "tie"}, {"witch", "arm", "brazil"}},
    {1, 2, "bl", Starts, {"dragonfly", "candle", "broccoli"}, {"blouse", "block_sheets"}},
    {2, 1, "br", Contains, {"tree", "elephant", "whistle"}, {"hat", "zebra", "sunshade_2"}},
    {2, 2, "bl", Contains, {"witch", "broccoli", "zebra"}, {"wire", "furniture"}},
    // Its fixed words begin without bl and hold none: white begins with it, town and raincoat
    // hold it.
    {3, 1, "bl", Contains, {"book", "broccoli", "whistle"}, {"white", "town", "raincoat"}, true},
    {3, 2, "br", Starts, {"drum", "whistle", "notebook"}, {"broccoli", "skewer", "compass"}, true},
};

// Levels 1 and 2 put four cards on the board, three fixed and one drawn; level 3 puts six.
const GroupRound kCrCl[] = {
    {1, 1, "cr", Contains, {"motorcycle", "killer_whale", "camera"}, {"crayon_s", "cruise"}},
    {1, 2, "cl", Contains, {"necklace", "curtain", "stair"}, {"nail_clavo", "carnation"}},
    {2, 1, "cr", Contains, {"motorcycle", "heart", "square"}, {"microphone", "microbus"}},
    {2, 2, "cl", Contains, {"microphone", "motorcycle", "snail"}, {"eclipse", "anchor"}},
    {3,
     1,
     "cr",
     Contains,
     {"cradle", "killer_whale", "notebook", "tie", "pig"},
     {"microscope", "acrobat"}},
    {3,
     2,
     "cl",
     Contains,
     {"snail", "cradle", "microscope", "killer_whale", "microphone"},
     {"eclipse", "bicycle"}},
};

// The instructions are indexed by level, so each variant needs three. The position of a row
// matters too, as RegisterRounds refers to it by number.
const Variant kVariants[] = {
    {"LIN_VIS_Select_Element_Group_1",
     "1",
     {"companion_select_element_starts_group_consonantic",
      "companion_select_element_starts_contains_consonantic",
      "companion_select_element_starts_group_consonantic"},
     kBrBl},
    {"LIN_VIS_Select_Element_Group_2",
     "2",
     {"companion_select_element_writes_group_consonantic",
      "companion_select_element_writes_group_consonantic",
      "companion_select_word_writes_group_consonantic"},
     kCrCl},
};

/// The picture of a word's card.
std::string PictureOf(std::string_view id) {
  // These two ids borrow a picture filed under another name; other ids just take the suffix, as
  // "hat" gives "hat_1".
  if (id == "sunshade_2") return "sunshade_1";
  if (id == "microbus") return "bus_1";
  return fmt::format("{}_1", id);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Forest);
  Game& game = board.Add<Game>();
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.56f, .w = -16, .spanY = 0.8f}, *game.object);
  game.label = theme::AddPill(board.area, "Word", {}, {.y = 0.07f, .w = 150, .h = 40},
                              {.color = kWhite, .size = 22})
                   .object;
  // Hidden through its group's opacity rather than switched off, so that a right answer can fade
  // it in.
  game.label->Add<CanvasGroup>().SetShown(false);
}

// The row is a template parameter so that the lambda can name its variant without capturing
// anything.
template <int Row>
void RegisterRounds() {
  kit::WordRounds::Register(std::string(kVariants[Row].slug),
                            [] { return Rounds(kVariants[Row]); });
}

}  // namespace

// Counts the different drawn words for each group over all levels; the set drops repeats. In the
// first variant "br" has three words on each of three levels, which gives UAC_SEGBR1 a count of 9.
CardRows Variant::Cards() const {
  std::map<std::string, std::set<std::string_view>> questions;
  for (const GroupRound& each : rounds) {
    for (const std::string_view id : each.drawn)
      questions[fmt::format("UAC_SEG{}{}", AsciiUpper(each.group), number)].insert(id);
  }
  CardRows rows{.general = fmt::format("CAC_SEG{}", number)};
  for (const auto& [card, ids] : questions)
    rows.unique.push_back({card, Count(ids)});
  return rows;
}

std::span<const Variant> Variants() {
  return kVariants;
}

// Compares in lower case, so a capital in the name does not hide the group. A name like "sombrero"
// is right for "br" under Contains but not under Starts.
bool IsRight(std::string_view id, std::string_view group, SearchMode mode) {
  const Text name = Game::Name(id).ToLower();
  return mode == Starts ? name.StartsWith(Text(group)) : name.Contains(Text(group));
}

// The name is put in lower case first, so that a group at its start is found and coloured as well.
// The result holds colour tags and is meant for a label, not for comparing.
Text Marked(std::string_view id, std::string_view group) {
  return Game::Name(id).ToLower().Replace(Text(group),
                                          fmt::format("<color=#4c91ff>{}</color>", group));
}

// Makes one round for each word that can be drawn, so the first variant's six rows give 16. The
// right answers are worked out with IsRight instead of being taken from the drawn list, so a fixed
// word that matched by mistake would show up as a second right answer.
std::vector<kit::WordRound> Rounds(const Variant& variant) {
  std::vector<kit::WordRound> rounds;
  for (const GroupRound& each : variant.rounds) {
    for (const std::string_view drawn : each.drawn) {
      kit::WordRound& round = rounds.emplace_back(kit::WordRound{
          .label = fmt::format("level {} round {} {}", each.level, each.round, drawn),
          .clips = {std::string(variant.instructions[each.level - 1]), std::string(each.group)}});
      round.options.assign(each.fixed.begin(), each.fixed.end());
      round.options.emplace_back(drawn);
      for (const std::string& id : round.options) {
        if (IsRight(id, each.group, each.mode)) round.right.push_back(id);
        round.pictures.push_back(PictureOf(id));
        round.clips.push_back(id);
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {2, 2, 2};
  round = 1;
}

// The row found is used without a test, so each level must have one row for round 1 and one for
// round 2.
void Game::Deal() {
  const auto found = std::ranges::find_if(variant->rounds, [&](const GroupRound& each) {
    return each.level == LevelNumber() && each.round == round;
  });
  current = &*found;
  std::vector<std::string> ids(current->fixed.begin(), current->fixed.end());
  const std::string drawn(current->drawn[Random::Range(0, Count(current->drawn))]);
  ids.insert(current->drawnFirst ? ids.begin() : ids.end(), drawn);
  // Kept for the record of answers, which goes by the word asked for, whichever card is touched.
  correctOption = drawn;
  cards->Deal(
      ids, [&](const std::string& id) { return Picture(PictureOf(id)); },
      [&](const std::string& id) { return IsRight(id, current->group, current->mode); });
  // The cards stay dead to touches until Ask has had them all named.
  for (const Ref<ChallengeCard>& card : cards->Cards())
    card->interaction = false;
  label->Get<CanvasGroup>()->SetShown(false);
}

Task Game::Ask() {
  ShowBoard();
  // The group is added to the written instruction with a full stop, and its sound follows the
  // spoken one in the same way.
  const Text text = Texts::GetTextActivities(variant->instructions[currentLevel]) + " " +
                    Text(current->group) + ".";
  co_await Seconds(Banner().ShowMessageWithAudio(
      text, {Sound(variant->instructions[currentLevel]), Sound(current->group)}, false));
  co_await cards->NameEach(soundsVfs, sounds[0]);
  for (const Ref<ChallengeCard>& card : cards->Cards())
    card->interaction = true;
  Unlock();
}

// The name must be put together just as in Variant::Cards, or answers would go to a card that was
// not declared there.
UniqueCard Game::Card() const {
  return kit::CardNamed(fmt::format("UAC_SEG{}{}", AsciiUpper(current->group), variant->number));
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Record(correctOption, true, Card());
  Lock();
  for (const Ref<ChallengeCard>& each : cards->Cards())
    each->interaction = false;
  // Goes 1, 2, 1, in step with the two rounds of each level, so a new level starts again at round
  // 1. A wrong touch leaves it alone.
  ++round;
  if (round > 2) round = 1;
  kit::SetText(*label, Marked(card.i18id, current->group));
  Ui::FadeGroup(label->Get<CanvasGroup>(), 1, 0.3f);
  PlayRight({Sound(card.i18id)});
  Win(3);
}

// The record names the word that was to be found, while the child hears the one that was touched.
// Nothing is locked, so another card can be tried.
void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(correctOption, false, Card());
  PlayWrong({Sound(card.i18id)});
}

namespace {

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& each, Activity& entry) {
                          entry.cards = each.Cards();
                          entry.hubs = {{CatalogueList::hubsWYJ20, std::string(each.slug)}};
                          entry.books = {TQMODE::WYJ20};
                        });
  // One line for each row of kVariants: a new variant needs its own here, or its rounds are not
  // registered.
  RegisterRounds<0>();
  RegisterRounds<1>();
}

// Defined after the tables on purpose: objects in one file are initialised in order, so the
// variants exist by the time this one is built.
const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::element_group
