#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/app.h"
#include "challenges/framework/activities.h"
#include "core/language.h"
#include "games/banks/lessons.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/text.h"
#include "platform/storage/json.h"

namespace brinko {
namespace {

/// The templates whose board shows several rows at once and pairs each left with its right.
const std::set<std::string> kPairs = {"join", "join_3d", "memory", "drag"};
/// Those whose options are told apart by their pictures alone.
const std::set<std::string> kPictures = {"pictures", "fusion"};
/// Those that offer options of which one is right.
const std::set<std::string> kChoices = {"captions", "paragraph", "gaps", "pictures", "fusion"};

std::string Folded(const Json& element) {
  return Text(element["text"].AsString()).ToLower().Utf8();
}

/// What makes a row's round impossible or ambiguous in one language: no right option, two options
/// that read or look alike, or a pair whose side stands in another row of the same board.
void ExpectWinnable(const std::string& where, const Json& step, const Json& banks) {
  const std::string play = step["play"].AsString();
  const Json& rows = banks[step["bank"].AsString()];
  std::set<std::string> lefts;
  std::set<std::string> rights;
  for (const Json& row : rows.Items()) {
    const std::vector<Json>& elements = row["elements"].Items();
    const std::string at = where + " " + row["id"].AsString();
    if (kPairs.contains(play)) {
      EXPECT_TRUE(lefts.insert(Folded(elements[0])).second) << at << " repeats a left side";
      EXPECT_TRUE(rights.insert(Folded(elements[1])).second) << at << " repeats a right side";
      continue;
    }
    if (!kChoices.contains(play)) continue;
    std::set<std::string> texts;
    std::set<std::string> pictures;
    bool anyRight = false;
    for (size_t option = 1; option < elements.size(); ++option) {
      anyRight = anyRight || elements[option]["right"].AsBool();
      if (kPictures.contains(play)) {
        EXPECT_TRUE(pictures.insert(elements[option]["picture"].AsString()).second)
            << at << " shows one picture for two options";
      } else {
        EXPECT_TRUE(texts.insert(Folded(elements[option])).second)
            << at << " offers \"" << elements[option]["text"].AsString() << "\" twice";
      }
    }
    EXPECT_TRUE(anyRight) << at << " has no right option";
    const std::string filler = step["filler"].AsString();
    if (filler.empty()) continue;
    for (const Json& spare : banks[filler].Items()) {
      const Json& element = spare["elements"][0];
      EXPECT_FALSE(pictures.contains(element["picture"].AsString()))
          << at << " may be dealt the spare \"" << element["text"].AsString() << "\"";
    }
  }
}

// Each language writes its own rows, so each is checked on its own; and the rows keep their ids in
// every language, since the answers are counted on them.
TEST(LessonRows, EveryRoundCanBeWonInEachLanguageAndKeepsItsId) {
  RegisterFamilies();
  int checked = 0;
  for (const Activity* activity : Activities::All()) {
    if (!IsLesson(activity->slug)) continue;
    std::map<std::string, std::vector<std::string>> firstIds;
    for (const LANGUAGE language : activity->languages) {
      const std::string where = activity->slug + " in " + NameOf(language);
      const Json lesson = Json::Parse(Resources::Load<TextAsset>("Lessons/" + NameOf(language) +
                                                                 "/" + activity->slug)
                                          ->text)
                              .value();
      std::map<std::string, std::vector<std::string>> ids;
      for (const std::string& bank : lesson["banks"].Keys()) {
        for (const Json& row : lesson["banks"][bank].Items())
          ids[bank].push_back(row["id"].AsString());
      }
      if (firstIds.empty()) firstIds = ids;
      EXPECT_EQ(ids, firstIds) << where << " numbers its rows otherwise";
      for (const Json& step : lesson["steps"].Items()) {
        if (step.Has("bank")) ExpectWinnable(where, step, lesson["banks"]);
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace brinko
