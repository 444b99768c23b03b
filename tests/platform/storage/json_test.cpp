/*
 * Checks that JSON text survives parsing and dumping, and that structs listing their members in
 * Fields can be written out and read back. The defaulted equality lets a whole record be compared
 * at once, and the member defaults double as the expected result for absent or unusable input.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/storage/json_record.h"

namespace brinko {
namespace {

using testing::ElementsAre;

enum class Coat { Plain, Striped };

struct Pet {
  std::string name = "nameless";
  Coat coat = Coat::Plain;

  void Fields(JsonFields& field) {
    field("name", name);
    field("coat", coat);
  }
  bool operator==(const Pet&) const = default;
};

struct Home {
  int rooms = 3;
  float rent = 0;
  bool garden = false;
  Pet favourite;
  std::optional<Pet> guest;
  std::vector<Pet> pets;
  std::map<std::string, std::vector<int>> meals;

  void Fields(JsonFields& field) {
    field("rooms", rooms);
    field("rent", rent);
    field("garden", garden);
    field("favourite", favourite);
    field("guest", guest);
    field("pets", pets);
    field("meals", meals);
  }
  bool operator==(const Home&) const = default;
};

TEST(Json, KeepsKeyOrderAndReadsAnythingSafely) {
  const std::string text = R"({"z":[1,2.50,"7"],"a":{"ñ\n":null},"big":5000000000,"on":true})";
  const Json json = Json::Parse(text).value();
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(Json::Parse(json.Dump(true)), json);
  EXPECT_THAT(json.Keys(), ElementsAre("z", "a", "big", "on"));
  // Index 0 on an object picks its first member, "z", and 2.50 reads as 2, although Dump keeps its
  // digits.
  EXPECT_EQ(json[0][1].AsInt(), 2);
  EXPECT_EQ(json["z"][2].AsInt(), 7);
  // 5000000000 does not fit a 32-bit int, whose largest value is 2147483647, so the fallback comes
  // back.
  EXPECT_EQ(json["big"].AsInt(-1), -1);
  EXPECT_EQ(json["big"].AsInt64(), 5000000000);
  EXPECT_TRUE(json["on"]["no"][9]["such"].IsNull());
}

TEST(Json, RefusesWhatIsNotJson) {
  for (const char* text : {"", "<html>", "{\"a\":", "{} x", "[1e999]"}) {
    EXPECT_FALSE(Json::Parse(text)) << text;
  }
  // The brackets balance, so the nesting depth alone is the reason to refuse this text.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_FALSE(ParseRecord<Pet>("[]"));
}

TEST(JsonRecord, ComesBackAsWritten) {
  const Home home{
      5, 0.1f, true, {"Tom"}, Pet{"Rex"}, {{"Ñata", Coat::Striped}}, {{"Tom", {8, 20}}}};
  EXPECT_EQ(ParseRecord<Home>(ToJson(home).Dump()), home);
  EXPECT_EQ(ToJson(home.pets).Dump(), R"([{"name":"Ñata","coat":1}])");
}

TEST(JsonRecord, KeepsDefaultsForWhatIsMissingOrOfTheWrongKind) {
  const auto text = R"({"rooms":"many","favourite":[1],"guest":null,"pets":{},"unknown":1})";
  EXPECT_EQ(ParseRecord<Home>(text), Home());
  EXPECT_EQ(ParseRecord<Pet>(R"({"name":null})")->name, "nameless");
  // A number is accepted for a string member and gives its digits, whereas null leaves the
  // default.
  EXPECT_EQ(ParseRecord<Pet>(R"({"name":1234567})")->name, "1234567");
}

}  // namespace
}  // namespace brinko
