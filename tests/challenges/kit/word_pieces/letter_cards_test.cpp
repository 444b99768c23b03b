#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_pieces/char_card.h"
#include "challenges/kit/word_pieces/number_card.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A board with two zones side by side, over a row of cards.
class Cards : public testing::Test {
 protected:
  Cards() : board(scene, theme::Backdrop::Sky) {
    zone = theme::AddDropZone(board.area, "drop_area", {.y = 0.8f, .w = 60, .h = 40, .dx = -40})
               .object;
    other = theme::AddDropZone(board.area, "other", {.y = 0.8f, .w = 60, .h = 40, .dx = 40}).object;
    row = theme::AddRow(board.area, "Cards", {.y = 0.15f, .h = 50}).object;
  }
  /// Below the zones, over nothing.
  Vec2 Nothing() const { return driver.PointOn(board.area) + Vec2(-100, 0); }
  /// Drags the card through the points and lets it go at the last.
  void DragThrough(Object& card, std::initializer_list<Vec2> points) {
    driver.Press(driver.PointOn(card));
    for (const Vec2& point : points)
      driver.MoveTo(point, 0.3f);
    driver.Release();
    driver.Wait(1);
  }

  drive::Driver driver;
  Scene scene{"Test"};
  const Board board;
  Ref<Object> zone;
  Ref<Object> other;
  Ref<Object> row;
};

/// Hears its cards as a game would.
struct Listener final : Component {
  std::vector<std::string> heard;
  void Touch(const Text& c) { heard.push_back("touch " + c.Utf8()); }
  void Right(const Text& c) { heard.push_back("right " + c.Utf8()); }
  void Wrong(const Text& c) { heard.push_back("wrong " + c.Utf8()); }
};

class CharCards : public Cards {
 protected:
  CharCards() : listener(board.area.Add<Listener>()) {}
  SimpleCharCard& Card(const Text& c, bool correct, int index) {
    SimpleCharCard& card = AddCharCard(*row, "Card", {.w = 36, .h = 48});
    card.Set("drop_area", c, theme::kBlue, correct, index);
    card.onTouch.Bind(listener, &Listener::Touch);
    card.onReleaseCorrect.Bind(listener, &Listener::Right);
    card.onReleaseWrong.Bind(listener, &Listener::Wrong);
    return card;
  }
  const std::vector<std::string>& heard() const { return listener.heard; }

  Listener& listener;
};

TEST_F(CharCards, IsRightOnlyWhereItIsLetGoOnItsZoneWithItsFlagAndGoesThen) {
  SimpleCharCard& m = Card("m", true, 0);
  SimpleCharCard& s = Card("s", false, 1);
  driver.Step(2);
  for (SimpleCharCard* card : {&m, &s})
    card->SetInteractable(true);
  EXPECT_EQ(m.object->name, "0");
  const Vec3 home = m.object->Position();

  // Across its zone and let go over nothing, then on the other zone: both wrong, and home again.
  DragThrough(*m.object, {driver.PointOn(zone), Nothing()});
  DragThrough(*m.object, {driver.PointOn(zone), driver.PointOn(other)});
  EXPECT_LT(glm::distance(m.object->Position(), home), 0.1f);
  // A card whose flag is off is wrong on the zone too.
  DragThrough(*s.object, {driver.PointOn(zone)});
  const Ref<Object> right = m.object;
  DragThrough(*m.object, {driver.PointOn(zone)});
  EXPECT_THAT(heard(), ElementsAre("touch m", "wrong m", "touch m", "wrong m", "touch s", "wrong s",
                                   "touch m", "right m"));
  EXPECT_FALSE(right);
}

TEST_F(CharCards, OnlyShownIgnoresEveryTouchAndAPressWhileItSwellsIsHeardOnce) {
  SimpleCharCard& shown = Card("a", false, -1);
  SimpleCharCard& card = Card("b", true, 1);
  driver.Step(2);
  EXPECT_EQ(shown.object->name, "a");
  const Vec3 home = shown.object->Position();
  DragThrough(*shown.object, {driver.PointOn(zone)});
  EXPECT_LT(glm::distance(shown.object->Position(), home), 0.1f);
  EXPECT_THAT(heard(), IsEmpty());

  card.SetInteractable(true);
  driver.TapAt(driver.PointOn(*card.object));
  driver.TapAt(driver.PointOn(*card.object));
  driver.Wait(1);
  driver.TapAt(driver.PointOn(*card.object));
  EXPECT_THAT(heard(), ElementsAre("touch b", "touch b"));
}

TEST_F(CharCards, LetGoAtOnceGoesBackWhereItLayWhenPressed) {
  // Pressed in the frame after it was set, before anything else has run.
  Card("a", true, 0);
  SimpleCharCard& card = Card("m", true, 1);
  card.SetInteractable(true);
  driver.Step();
  const Vec3 home = card.object->Position();
  DragThrough(*card.object, {Nothing()});
  EXPECT_LT(glm::distance(card.object->Position(), home), 0.1f);
}

/// Notes what its cards tell it, and is saying something while `busy`.
class Counts final : public Component, public NumberCardGame {
 public:
  bool busy = false;
  std::vector<std::string> heard;

  bool PlayNumberSound(int number) override {
    heard.push_back(fmt::format("say {}{}", number, busy ? " refused" : ""));
    return !busy;
  }
  void OptionRight(int number, std::string_view type) override {
    heard.push_back(fmt::format("right {} {}", number, type));
  }
  void OptionWrong() override { heard.emplace_back("wrong"); }
};

TEST_F(Cards, ANumberCardAsksTheGameInPlayAndIsRightOnTheZoneOfItsType) {
  Counts& game = board.area.Add<Counts>();
  zone->name = "syllable";
  other->name = "letter";
  Sound_Consonantal_Card_Number& two = AddNumberCard(*row, "Two", {.w = 40, .h = 48});
  two.Set(2, "syllable", 2);
  Sound_Consonantal_Card_Number& five = AddNumberCard(*row, "Five", {.w = 40, .h = 48});
  five.Set(5, "", 2);
  driver.Step(2);
  EXPECT_EQ(two.numberText->text, "2");

  // While the game speaks the card neither speaks nor swells, and is dragged all the same.
  game.busy = true;
  driver.Press(driver.PointOn(*two.object));
  driver.Wait(0.15f);
  EXPECT_LE(two.object->LocalScale().x, 1.0f);
  driver.MoveTo(driver.PointOn(other), 0.3f);
  driver.Release();
  driver.Wait(1);
  game.busy = false;
  DragThrough(*five.object, {driver.PointOn(zone)});
  const Ref<Object> right = two.object;
  DragThrough(*two.object, {driver.PointOn(zone)});
  EXPECT_THAT(game.heard,
              ElementsAre("say 2 refused", "wrong", "say 5", "wrong", "say 2", "right 2 syllable"));
  EXPECT_FALSE(right);
}

}  // namespace
}  // namespace brinko::kit
