/*
 * Holds the words, phrases and settings of the three activities, and derives names, choices, cards
 * and pictures from them. A Group is the link between these: it gives a pill's name, the clip key,
 * the set of choices and, where the variant asks for it, the card. The tables are constant and
 * live as long as the program, so the spans and string views that point into them stay valid.
 */
#include "games/reading/complete_word/complete_word_tables.h"

#include <map>
#include <set>

namespace brinko::complete_word {
namespace {

// Indexed by the value of Group, so both lists must keep the same order: GUUE is 2 and finds
// "GUUE" here. A group added in the middle of one list has to go to the same place in the other.
// Names must also stay distinct, because pills are told apart by them.
constexpr std::string_view kNames[] = {
    "GE",    "GUE",    "GUUE",     "GI",      "GUI",    "GUUI",      "RED_F",  "ROUND_F",
    "SHINY", "OPENED", "FOLDED_F", "SMALL_F", "PINK_F", "DIRTY",     "CLOSED", "WET_S_F",
    "BIG",   "OVAL_D", "ROUND_2",  "SMALL",   "RED",    "LIGHT_BLUE"};

using enum Group;

// Each word is cut around its syllable with g, so that the gap takes the syllable's group as it is
// written: güe in cigüeña and vergüenza, and á in águila.
constexpr CompleteWord kGueGui[] = {
    {1, "guitar", "gui-tarra", 0, GUI},        {1, "hose", "man-gue-ra", 1, GUE},
    {1, "eagle", "á-gui-la", 1, GUI},          {1, "toys", "ju-gue-tes", 1, GUE},
    {2, "penguin", "pin-güi-no", 1, GUUI},     {2, "stork", "ci-güe-ña", 1, GUUE},
    {2, "ointment", "un-güe-nto", 1, GUUE},    {2, "umbrella_stand", "para-güe-ro", 1, GUUE},
    {3, "cherry_2", "gui-nda", 0, GUI},        {3, "shame", "ver-güe-nza", 1, GUUE},
    {3, "hamburger", "hambur-gue-sa", 1, GUE}, {3, "campfire", "ho-gue-ra", 1, GUE},
};

// The number after the cut word is the hidden part, counted from 0: in "refri-ge-rador" part 1 is
// "ge", which has to agree with the group GE beside it.
constexpr CompleteWord kGeGi[] = {
    {1, "giant", "gi-gante", 0, GI},          {1, "genius", "ge-nio", 0, GE},
    {1, "gipsy", "gi-tana", 0, GI},           {2, "gym", "gi-mnasio", 0, GI},
    {2, "magic", "ma-gi-a", 1, GI},           {2, "jelly", "ge-latina", 0, GE},
    {3, "fridge", "refri-ge-rador", 1, GE},   {3, "school_2", "cole-gi-o", 1, GI},
    {3, "schedule_diary", "a-ge-nda", 1, GE},
};

// The third column is a text key here, and position 1 applies to the text found under it. That
// text needs a "-" before its adjective, or there is no second part to hide.
constexpr CompleteWord kAdjectives[] = {
    {1, "rose", "LIN_VIS_CW3_p_red_rose", 1, RED_F},
    {1, "earth", "LIN_VIS_CW3_p_round_earth", 1, ROUND_F},
    {1, "shoe", "LIN_VIS_CW3_p_shiny_shoe", 1, SHINY},
    {1, "blouse", "LIN_VIS_CW3_p_blouse", 1, LIGHT_BLUE},
    {1, "book", "LIN_VIS_CW3_p_book_open", 1, CLOSED},
    {1, "elephant", "LIN_VIS_CW3_p_elephant", 1, BIG},
    {2, "umbrella", "LIN_VIS_CW3_p_umbrella_open", 1, OPENED},
    {2, "towel_s", "LIN_VIS_CW3_p_towels_folded", 1, FOLDED_F},
    {2, "ball_green", "LIN_VIS_CW3_p_ball_green", 1, SMALL_F},
    {2, "ball", "LIN_VIS_CW3_p_ball", 1, ROUND_2},
    {2, "ant", "LIN_VIS_CW3_p_ant", 1, SMALL_F},
};

// The order counts, since rounds are registered by row number. The third row leaves the group out
// of its cards, so its phrases share a single one.
const Variant kVariants[] = {
    {.slug = "LIN_VIS_Complete_Word_1",
     .levels = {2, 2, 2},
     .words = kGueGui,
     .instruction = "companion_drag_syllable_to_complete_word",
     .cardCode = "COWOR1"},
    {.slug = "LIN_VIS_Complete_Word_2",
     .levels = {3, 3, 3},
     .words = kGeGi,
     .instruction = "companion_drag_syllable_to_complete_word",
     .cardCode = "COWOR2"},
    {.slug = "LIN_VIS_Complete_Word_3",
     .spanishWords = false,
     .levels = {3, 4},
     .words = kAdjectives,
     .instruction = "companion_drag_adjetive_that_belongs_to_image",
     .cardCode = "RACC3",
     .cardByGroup = false},
};

// The book's phrase asks for "closed", so its picture is of a closed book, not the open one that
// the word's card shows.
const std::map<std::string_view, std::string_view> kPictures{{"cherry_2", "cherry"},
                                                             {"school_2", "school"},
                                                             {"earth", "planet"},
                                                             {"towel_s", "towell"},
                                                             {"book", "book_closed"}};

}  // namespace

std::string_view NameOf(Group group) {
  return kNames[static_cast<int>(group)];
}

std::string KeyOf(Group group) {
  std::string key(NameOf(group));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF. Underscores pass unchanged, so "LIGHT_BLUE" gives "light_blue".
  for (char& c : key)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Each list must contain the answer itself, because the board makes its pills from this list
// alone. The relation is not symmetric: SMALL_F is offered with BIG, but BIG with SMALL.
std::vector<Group> OfferedWith(Group answer) {
  switch (answer) {
    case GE:
    case GUE:
    case GUUE:
      return {GE, GUE, GUUE};
    case GI:
    case GUI:
    case GUUI:
      return {GI, GUI, GUUI};
    case RED_F:
      return {RED_F, PINK_F};
    case ROUND_F:
      return {ROUND_F, SMALL_F};
    case SHINY:
      return {SHINY, DIRTY};
    case OPENED:
    case CLOSED:
      return {OPENED, CLOSED};
    case FOLDED_F:
      return {FOLDED_F, WET_S_F};
    case SMALL_F:
      return {SMALL_F, BIG};
    case BIG:
      return {SMALL, BIG};
    case ROUND_2:
      return {ROUND_2, OVAL_D};
    case LIGHT_BLUE:
      return {RED_F, LIGHT_BLUE};
    // Reached by groups that no table row has as its answer, such as PINK_F or DIRTY; a word with
    // such an answer would get a board without pills.
    default:
      return {};
  }
}

// GUUE in the first variant gives "UAC_COWOR1GUUE", while any answer in the third gives
// "UAC_RACC3".
std::string Variant::CardOf(Group answer) const {
  return fmt::format("UAC_{}{}", cardCode, cardByGroup ? NameOf(answer) : "");
}

// Counts the distinct words behind each card; the set keeps an id that appears twice from counting
// twice. The first variant gets four rows: GUE 4, GUI 3, GUUE 4 and GUUI 1, which add up to its
// twelve words. The third gets one row of 11.
CardRows Variant::Cards() const {
  std::map<std::string, std::set<std::string_view>> questions;
  for (const CompleteWord& word : words)
    questions[CardOf(word.answer)].insert(word.id);
  CardRows rows{.general = fmt::format("CAC_{}", cardCode)};
  for (const auto& [card, ids] : questions) {
    rows.unique.push_back({card, static_cast<int>(ids.size())});
  }
  return rows;
}

std::span<const Variant> Variants() {
  return kVariants;
}

std::string PictureOf(std::string_view id) {
  // An id without an entry is its own picture name: "rose" gives "rose_1", while "book" gives
  // "book_closed_1".
  const auto found = kPictures.find(id);
  return fmt::format("{}_1", found == kPictures.end() ? id : found->second);
}

}  // namespace brinko::complete_word
