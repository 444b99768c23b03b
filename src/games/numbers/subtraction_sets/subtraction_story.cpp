/*
 * Lists the questions of three subtraction activities and turns a question into sentences, each as
 * shown text with the keys of its voice clips. Story, Question and Ending share small helpers that
 * pick the noun, its plural and its gender ending, so that text and voice agree. English has its
 * own word order and takes no gender endings. The tables are built once and are the only state
 * kept here.
 */
#include "core/language.h"
#include "core/texts.h"
#include "games/numbers/subtraction_sets/subtraction_sets.h"
#include "platform/base/random.h"

namespace brinko::subtraction_sets {
namespace {

// canSwap is off because the order matters: 5 - 3 leaves 2, but 3 - 5 would leave nothing to
// count.
NumberEquation Take(int level, int first, int second) {
  return {.level = level, .first = first, .second = second, .operatorType = '-', .canSwap = false};
}

/// first - b for b from `from` down to `to`.
void TakeAway(std::vector<NumberEquation>& equations, int level, int first, int from, int to) {
  // Both ends are included: 7 with `from` 7 and `to` 0 gives 7 - 7 down to 7 - 0, eight questions.
  for (int b = from; b >= to; --b) {
    equations.push_back(Take(level, first, b));
  }
}

std::vector<NumberEquation> BallEquations() {
  std::vector<NumberEquation> equations;
  TakeAway(equations, 1, 7, 7, 0);
  TakeAway(equations, 1, 6, 6, 0);
  TakeAway(equations, 2, 9, 4, 0);
  TakeAway(equations, 2, 8, 7, 0);
  TakeAway(equations, 3, 9, 9, 0);
  TakeAway(equations, 3, 10, 7, 0);
  return equations;
}

std::vector<NumberEquation> VehicleEquations() {
  std::vector<NumberEquation> equations;
  TakeAway(equations, 1, 13, 13, 5);
  TakeAway(equations, 2, 17, 17, 9);
  TakeAway(equations, 3, 20, 20, 12);
  return equations;
}

const std::vector<Variant>& Rows() {
  // A function's static is built on the first call, so the rows are whole whoever asks first. They
  // then stay in place, which the game needs, as it keeps a pointer to its row.
  static const std::vector<Variant> rows = {
      {.slug = "MAT_VIS_1_Subtraction_Sets",
       .cardCode = "RDC05",
       .kind = Kind::Fruits,
       .countFrom = 1,
       .countTo = 5,
       .objects = {"apple", "pear", "banana", "avocado", "coconut", "pineapple", "tomato", "lemon",
                   "orange"},
       .equations = {Take(1, 3, 2), Take(1, 3, 1), Take(1, 2, 1), Take(1, 1, 1), Take(2, 5, 4),
                     Take(2, 5, 3), Take(2, 5, 2), Take(2, 5, 1), Take(2, 4, 4), Take(3, 4, 3),
                     Take(3, 4, 2), Take(3, 4, 1), Take(3, 3, 3), Take(3, 2, 2)}},
      {.slug = "MAT_VIS_2_Subtraction_Sets",
       .cardCode = "RDC610",
       .kind = Kind::Balls,
       .countFrom = 6,
       .countTo = 10,
       .objects = {"ball"},
       .equations = BallEquations()},
      {.slug = "MAT_VIS_3_Subtraction_Sets",
       .cardCode = "RDC1120",
       .kind = Kind::Vehicles,
       .countFrom = 11,
       .countTo = 20,
       .objects = {"ship_nave", "rocket", "train", "motorcycle", "submarine", "car", "bus", "boat",
                   "balloon"},
       .equations = VehicleEquations()},
  };
  return rows;
}

bool English() {
  return Language::Is(LANGUAGE::EN);
}

Text Act(std::string_view key) {
  return Texts::GetTextActivities(key);
}

Text Name(std::string_view key) {
  return Texts::GetTextNameCharacter(key);
}

Text Number(int n) {
  return Text(std::to_string(n));
}

/// The word of one object, or of several.
std::string Word(const Variant& variant, int n, std::string_view object) {
  const std::string one = variant.kind == Kind::Fruits  ? "fruit"
                          : variant.kind == Kind::Balls ? "ball"
                                                        : std::string(object);
  // 0 takes the plural, which matters when nothing is left: "rocket_s" for 0 or 3, "rocket" for 1.
  return n == 1 ? one : one + "_s";
}

/// The Spanish and Portuguese ball words are those of the word "pelota".
std::string BallWord(int n) {
  const std::string word = n == 1 ? "ball" : "ball_s";
  return English() ? word : word + "_cl";
}

/// The feminine ending of the words that agree with the objects.
std::string Sex(const Variant& variant, std::string_view object) {
  if (English()) return "";
  // A feminine vehicle added to the table has to be named here too, or its number and question
  // lose the ending.
  if (variant.kind == Kind::Vehicles)
    return object == "ship_nave" || object == "motorcycle" ? "_f" : "";
  return "_f";
}

/// The clip of a number: "one" agrees with its noun.
std::string NumberClip(int n, std::string_view sex) {
  // 1 with "_f" gives "one_singular_f"; 4 gives "#4" and 0 gives "#0", with no ending.
  return n == 1 ? "one_singular" + std::string(sex) : "#" + std::to_string(n);
}

std::string Damaged(int n) {
  return n == 1 ? "companion_but_then_got_damaged" : "companion_but_then_were_damaged";
}

/// "Fine" agrees with what is left, in number and gender: "fine_fresh" is said of several feminine
/// things, as fruits and balls are in Spanish and Portuguese.
std::string FineKey(int n, std::string_view sex) {
  if (English()) return "companion_fine_fresh";
  // One feminine thing gives "companion_fine_fresh_one", one masculine
  // "companion_fine_fresh_one_m", several masculine "companion_fine_fresh_m".
  return std::string("companion_fine_fresh") + (n == 1 ? "_one" : "") + (sex == "_f" ? "" : "_m");
}

std::string Subject(const Variant& variant, int left, std::string_view object) {
  return variant.kind == Kind::Balls ? BallWord(left) : Word(variant, left, object);
}

}  // namespace

std::span<const Variant> Variants() {
  return Rows();
}

bool Variant::Records(const NumberEquation& equation) const {
  const auto inRange = [this](int n) { return n >= countFrom && n <= countTo; };
  // Both numbers have to fit, and what is left is not looked at. With a range of 6 to 10, 10 - 7
  // is recorded but 9 - 4 is not, since 4 is too small.
  return inRange(equation.first) && inRange(equation.second);
}

// The text ends with the question, but the clips stop before it, as Question brings that voice.
// Text and clips are written out apart, so a change of words or order has to be made in both.
Spoken Story(const Variant& variant, const NumberEquation& eq, std::string_view object) {
  const std::string sex = Sex(variant, object);
  const std::string firstWord =
      variant.kind == Kind::Balls ? BallWord(eq.first) : Word(variant, eq.first, object);
  const std::string secondWord =
      variant.kind == Kind::Balls ? BallWord(eq.second) : Word(variant, eq.second, object);
  const Text start = Act("companion_at_first_i_had") + " " + Number(eq.first) + " ";
  if (English()) {
    const Text question = variant.kind == Kind::Fruits ? Act("companion_how_many_fruits_left")
                          : variant.kind == Kind::Balls
                              ? Act("companion_how_many_balls_left")
                              : Act("companion_how_many") + " " + Name(std::string(object) + "_s") +
                                    " " + Act("companion_there_are_left");
    // Here the damage follows the second noun. For fruits, 5 - 3 is voiced as
    // "companion_at_first_i_had", "#5", "fruit_s", "companion_but", "#3", "fruit_s",
    // "companion_but_then_were_damaged".
    return {start + Name(firstWord).ToLower() + ", " + Act("companion_but") + " " +
                Number(eq.second) + " " + Name(secondWord).ToLower() + " " +
                Act(Damaged(eq.second)) + ". " + question,
            {"companion_at_first_i_had", NumberClip(eq.first, sex), firstWord, "companion_but",
             NumberClip(eq.second, sex), secondWord, Damaged(eq.second)}};
  }
  // In the other languages the verb comes before the second number, and only fruits repeat the
  // noun after it.
  switch (variant.kind) {
    case Kind::Fruits:
      return {start + Name(firstWord) + ", " + Act(Damaged(eq.second)) + " " + Number(eq.second) +
                  " " + Name(secondWord) + ", " + Act("companion_how_many_fruits_left"),
              {"companion_at_first_i_had", NumberClip(eq.first, sex), firstWord, Damaged(eq.second),
               NumberClip(eq.second, sex), secondWord}};
    case Kind::Balls:
      return {start + Name(firstWord) + ", " + Act("companion_but_then_i_lost") + " " +
                  Number(eq.second) + ", " + Act("companion_how_many_balls_left"),
              {"companion_at_first_i_had", NumberClip(eq.first, sex), firstWord,
               "companion_but_then_i_lost", NumberClip(eq.second, sex)}};
    case Kind::Vehicles:
      return {start + Name(firstWord) + ", " + Act(Damaged(eq.second)) + " " + Number(eq.second) +
                  ". " + Act("companion_how_many" + sex) + " " + Name(std::string(object) + "_s") +
                  " " + Act("companion_there_are_left"),
              {"companion_at_first_i_had", NumberClip(eq.first, sex), firstWord, Damaged(eq.second),
               NumberClip(eq.second, sex)}};
  }
  return {};
}

Spoken Question(const Variant& variant, const NumberEquation& eq, std::string_view object) {
  // The questions of fruits and balls never change, and are voiced whole so that they keep their
  // melody; a vehicle's question names the vehicle.
  if (variant.kind == Kind::Fruits) {
    return {Act("companion_how_many_fine_fruits_left"), {"companion_how_many_fine_fruits_left"}};
  }
  if (variant.kind == Kind::Balls) {
    return {Act("companion_how_many_balls_are_left"), {"companion_how_many_balls_are_left"}};
  }
  // The noun is counted by eq.first, not by what is left, so its form gives no hint of the answer:
  // 13, 17 and 20 take the plural.
  const std::vector<std::string> clips = {"companion_how_many" + Sex(variant, object),
                                          Word(variant, eq.first, object),
                                          "companion_there_are_left"};
  std::vector<Text> words;
  for (const std::string& clip : clips) {
    // The prefix tells sentence parts from object names, which are looked up in different tables,
    // so an object's key must not start with it.
    words.push_back(clip.starts_with("companion_") ? Act(clip) : Name(clip));
  }
  Text text = Text::Join(words, " ");
  return {text, clips};
}

Spoken Ending(const Variant& variant, const NumberEquation& eq, std::string_view object) {
  const int left = eq.GetResponse();
  const std::string sex = Sex(variant, object);
  const std::string subject = Subject(variant, left, object);
  const std::string leftKey =
      left == 1 ? "companion_very_good_there_is_left" : "companion_very_good_there_are_left";
  if (English()) {
    return {Texts::GetTextCompanion("companion_i_have") + " " + Number(left) + " " + Name(subject) +
                " " + Act(leftKey) + ".",
            {"companion_i_have", NumberClip(left, sex), subject, "companion_left"}};
  }
  const std::string fine = FineKey(left, sex);
  return {Act(leftKey) + " " + Number(left) + " " + Name(subject) + " " + Act(fine) + ".",
          {leftKey, NumberClip(left, sex), subject, fine}};
}

std::vector<int> OptionsPool(const Variant& variant, int left) {
  // The bound is 5 for fruits, 6 for balls and 11 for vehicles. Range leaves its upper end out, so
  // fruits draw from 0 to 4.
  const int top = variant.countFrom < 6 ? 5 : variant.countFrom;
  // The answer goes in first, so it is there even if no draw could give it: 10 - 0 leaves 10,
  // while balls draw from 0 to 5.
  std::vector<int> pool{left};
  int redraws = 0;
  for (int i = 0; i < 4; ++i) {
    int n = Random::Range(0, top);
    // The count of redraws is shared by the four picks and ends the loop when no new number turns
    // up; past the limit a repeat is let in. A fruit answer of 3 leaves just 0, 1, 2 and 4 to
    // find.
    while (std::ranges::find(pool, n) != pool.end() && redraws <= 1000) {
      ++redraws;
      n = Random::Range(0, top);
    }
    pool.push_back(n);
  }
  // Without this the answer would stay the first of the pool.
  Random::Shuffle(pool);
  return pool;
}

}  // namespace brinko::subtraction_sets
