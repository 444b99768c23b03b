/*
 * Checks a story and turns it into the app's JSON script and the lines to be spoken. The
 * constructor first collects what the story draws, to learn which spare pictures may not be wrong
 * answers. Read then goes through the keywords before the chapters, since picture questions are
 * checked against the keywords. Script and sounds are tied by clip ids: a keyword's or page's own
 * id, or a number for questions and options. The first mistake throws and ends the reading.
 */
#include "tools/pack/frame/story.h"

#include <fmt/format.h>

#include <set>

#include "platform/base/text.h"

namespace brinko::pack {
namespace {

/// As many as the ordering window has events and cards.
constexpr int kOrderingOptions = 4;

// Good for one Read(), which collects into members; it refers to the source, which has to outlive
// it.
class StoryReader final {
 public:
  StoryReader(const Source& source, const std::map<std::string, std::string>& spares)
      : source(source) {
    const std::set<std::string> drawn = Drawn();
    // With a spare "w1" that shows "cow" and a page that draws "cow", "w1" is noted: options and
    // the script use the spare's id, not its picture.
    for (const auto& [id, picture] : spares) {
      if (drawn.contains(picture)) drawnSpares.insert(id);
    }
  }

  StoryScript Read() {
    source.AllowKeys({"title", "icon", "voice", "cover", "keywords", "chapters"});
    if (!source["title"] || !source["icon"])
      source.Fail("a story needs a \"title\" and an \"icon\"");
    Json keywords = Json::Object();
    for (const auto& [id, entry] : source["keywords"].Fields()) {
      entry.AllowKeys({"text", "picture"});
      // A leading "*" stays in the script's key but not in the clip id: "*cow" is set as "*cow",
      // but spoken and looked up as "cow".
      const std::string bare = id.starts_with('*') ? id.substr(1) : id;
      keywords.Set(id, entry["text"].Text());
      words.insert(bare);
      Say(bare, entry["text"]);
    }
    const std::vector<Source>& chapters = source["chapters"].Items();
    if (chapters.size() < 2) source.Fail("a story needs at least two chapters");
    Json list = Json::Array();
    for (size_t at = 0; at < chapters.size(); ++at) {
      list.Add(ReadChapter(chapters[at], at + 1 == chapters.size()));
    }
    Json spares = Json::Array();
    for (const std::string& id : drawnSpares)
      spares.Add(id);
    story.script =
        Json::Object({{"chapters", list}, {"keywords", keywords}, {"drawnSpares", spares}});
    return story;
  }

 private:
  /// The pictures that the cover, the pages and the keywords draw.
  std::set<std::string> Drawn() const {
    std::set<std::string> drawn;
    // A picture may be one layer or a list of them, each a name or a map with a "picture" name.
    // Other shapes are passed over here without a failure.
    const auto layers = [&](const Source& picture) {
      for (const Source& layer : picture.OneOrMany()) {
        if (layer.IsText())
          drawn.insert(layer.Text());
        else if (layer.IsMap() && layer["picture"] && layer["picture"].IsText())
          drawn.insert(layer["picture"].Text());
      }
    };
    if (source["cover"]) layers(source["cover"]);
    for (const Source& chapter : source["chapters"].Items()) {
      for (const Source& page : chapter["pages"].Items()) {
        if (page["picture"]) layers(page["picture"]);
      }
    }
    for (const auto& [id, entry] : source["keywords"].Fields()) {
      if (entry["picture"]) layers(entry["picture"]);
    }
    return drawn;
  }

  void Say(const std::string& id, const Source& text) {
    // "say" comes first, as the key that picks the maker. A story without a voice gets "narrator".
    story.sounds.emplace(
        id,
        text.MakeMap({{"say", text},
                      {"voice", source["voice"] ? source["voice"] : text.MakeText("narrator")}}));
  }

  Json ReadChapter(const Source& chapter, bool last) {
    chapter.AllowKeys({"pages", "questions"});
    Json pages = Json::Array();
    for (const Source& page : chapter["pages"].Items()) {
      page.AllowKeys({"id", "text", "title", "image", "picture"});
      if (!page["id"] || !page["text"]) page.Fail("a page needs \"id\" and \"text\"");
      // Ids are compared across the whole story, not within a chapter, as each names a clip.
      if (!pageIds.insert(page["id"].Text()).second) page.Fail("two pages have this id");
      Json json = Json::Object({{"title", page["title"].Flag()},
                                {"text", page["text"].Text()},
                                {"id", page["id"].Text()}});
      if (page["image"]) json.Set("image", page["image"].Text());
      pages.Add(json);
      Say(page["id"].Text(), page["text"]);
    }
    if (pages.Count() == 0) chapter.Fail("a chapter needs pages");
    Json questions = Json::Array();
    for (const Source& question : chapter["questions"].Items()) {
      questions.Add(ReadQuestion(question, questions.Count()));
    }
    if (!last && questions.Count() == 0) chapter.Fail("every chapter but the last asks something");
    if (last && questions.Count() > 0) chapter.Fail("the last chapter asks nothing");
    return Json::Object({{"pages", pages}, {"questions", questions}});
  }

  Json ReadQuestion(const Source& question, int setid) {
    question.AllowKeys({"type", "text", "options"});
    const std::string type = question["type"].Text();
    // Numbered through the whole story, unlike `setid`, which starts from 0 in each chapter: if
    // the first chapter asks two questions, the next one asked has setid 0 and id "q3".
    const std::string id = fmt::format("q{}", ++questionCount);
    Json options = Json::Array();
    int right = 0;
    for (const Source& option : question["options"].Items()) {
      Text text = option.Text();
      // "+cow" is a right option with the text "cow".
      const bool correct = text.StartsWith("+");
      if (correct) text = text.Substring(1);
      right += correct ? 1 : 0;
      // Counted before the option is added, so the third option of "q2" gets "q2_3".
      const std::string audio = fmt::format("{}_{}", id, options.Count() + 1);
      if (type == "image") {
        // A right picture has to be a keyword; a wrong one may be anything except a noted spare,
        // whose picture appears in the story and could pass as right.
        if (!words.contains(text.Utf8()) && correct)
          option.Fail("a right picture is one of the story's keywords");
        if (!correct && drawnSpares.contains(text.Utf8()))
          option.Fail("a wrong picture shows a thing that the story draws");
        options.Add(
            Json::Object({{"imageId", text.Utf8()}, {"correct", correct}, {"audioId", audio}}));
        continue;
      }
      Json json = Json::Object({{"text", text.Utf8()}, {"audioId", audio}});
      // An ordering question carries no such mark: its options are written in the right order.
      if (type == "text") json.Set("correct", correct);
      options.Add(json);
      Say(audio, option.MakeText(text.Utf8()));
    }
    Json data = Json::Object({{"options", options}});
    // The type is checked here, after the options, so an unknown one reaches the last branch.
    if (type == "text") {
      if (!question["text"]) question.Fail("a text question needs its \"text\"");
      if (right == 0) question.Fail("mark the right options with \"+\"");
      data.Set("text", question["text"].Text());
      data.Set("audioId", id);
      Say(id, question["text"]);
    } else if (type == "ordering") {
      if (options.Count() != kOrderingOptions)
        question.Fail(
            fmt::format("an ordering question has {} events, in order", kOrderingOptions));
    } else if (type == "image") {
      if (right == 0 || options.Count() != 4)
        question.Fail("a picture question has four pictures, one or two of them right");
    } else {
      question.Fail("the question types are text, image and ordering");
    }
    return Json::Object({{"setid", setid}, {"type", type}, {"data", data}});
  }

  const Source& source;
  StoryScript story;
  std::set<std::string> words;
  std::set<std::string> pageIds;
  /// The spare wrong pictures that show a thing the story draws.
  std::set<std::string> drawnSpares;
  int questionCount = 0;
};

}  // namespace

StoryScript ReadStory(const Source& source, const std::map<std::string, std::string>& spares) {
  return StoryReader(source, spares).Read();
}

}  // namespace brinko::pack
