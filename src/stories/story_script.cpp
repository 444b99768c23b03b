/*
 * Turns a story's JSON text into a Script and readies it for use. ParseScript checks the required
 * keys and builds chapters, pages, questions and keywords, leaving nested parts to the Parse
 * methods of WordList and Question2; content it rejects ends in a StoryScriptError. PrepareScript
 * then changes the finished Script in place: it may add the picture question, groups and numbers
 * the questions, measures the longest page and sorts the keywords. It has to run before
 * MarkKeywords, which counts on lowercase keywords with the longest first.
 */
#include <algorithm>
#include <map>

#include "platform/base/log.h"
#include "stories/story.h"

namespace brinko {
namespace {

const Json& Required(const Json& node, std::string_view key, std::string_view where) {
  if (!node.Has(key)) throw StoryScriptError(fmt::format("a {} needs \"{}\"", where, key));
  return node[key];
}

template <class Record>
Record Mapped(const Json& node) {
  if (!node.IsObject()) throw StoryScriptError("a question's \"data\" is not an object");
  return FromJson<Record>(node);
}

}  // namespace

void Story::Page::Fields(JsonFields& field) {
  field("title", title);
  field("text", text);
  field("id", id);
  field("image", image);
}

void Story::TextQuestion::Option::Fields(JsonFields& field) {
  field("audioId", audioId);
  field("text", text);
  field("correct", correct);
}

void Story::TextQuestion::Fields(JsonFields& field) {
  field("text", text);
  field("audioId", audioId);
  field("options", options);
}

void Story::ImageQuestion::Option::Fields(JsonFields& field) {
  field("audioId", audioId);
  field("imageId", imageId);
  field("correct", correct);
}

void Story::ImageQuestion::Fields(JsonFields& field) {
  field("random", random);
  field("options", options);
}

void Story::OrderingQuestion::Option::Fields(JsonFields& field) {
  field("audioId", audioId);
  field("text", text);
}

void Story::OrderingQuestion::Fields(JsonFields& field) {
  field("options", options);
}

// Each key is a keyword's id and its value the word itself. A leading asterisk is a flag and not
// part of the id: "*sun" gives the id "sun" with descriptive off, and a lone "*" is refused
// because nothing is left.
void Story::WordList::Parse(const Json& node) {
  words.clear();
  for (int at = 0; at < node.Count(); ++at) {
    Word word{.word = node[at].AsString(), .id = node.Keys()[at]};
    if (word.id.starts_with('*')) {
      word.id.erase(0, 1);
      word.descriptive = false;
    }
    if (word.id.empty()) throw StoryScriptError("a keyword needs an id");
    words.push_back(std::move(word));
  }
}

void Story::WordList::Shuffle() {
  MathUtils::Shuffle(words);
  // Rotating by one from the found word carries it to the end and keeps the shuffled order of the
  // rest: A, X, B, C becomes A, B, C, X when X is the one sought.
  const auto all = std::ranges::find(words, kAllThePrevious, &Word::id);
  if (all != words.end()) std::rotate(all, all + 1, words.end());
}

void Story::Question2::Parse(const Json& node) {
  setid = node["setid"].AsInt();
  type = node["type"].AsString();
  // A question without a type is in the old format, where options maps ids to texts and answer
  // names the right id; it is rebuilt here as a TextQuestion with one flag per option.
  if (type.empty()) {
    LogWarning("<story> - Question uses a deprecated format");
    TextQuestion question{.text = node["text"].AsString(), .audioId = node["id"].AsString()};
    const Json& options = node["options"];
    for (int at = 0; at < options.Count(); ++at) {
      const std::string& key = options.Keys()[at];
      question.options.push_back({{key}, options[at].AsString(), key == node["answer"].AsString()});
    }
    type = "simple";
    LogInfo("<story> - {}", ToJson(question).Dump());
    data = std::move(question);
  } else if (type == "text") {
    const Json& json = Required(node, "data", "text question");
    Required(json, "options", "text question");
    TextQuestion question = Mapped<TextQuestion>(json);
    // Exactly one correct option makes the question simple; two or more, and also none, make it
    // multi.
    type = std::ranges::count(question.options, true, &TextQuestion::Option::correct) == 1
               ? "simple"
               : "multi";
    data = std::move(question);
  } else if (type == "image") {
    data = Mapped<ImageQuestion>(Required(node, "data", "picture question"));
  } else if (type == "ordering") {
    data = Mapped<OrderingQuestion>(Required(node, "data", "ordering question"));
  } else {
    throw StoryScriptError("error parsing file, type unsuported: " + type);
  }
}

// Negative when x is the longer word, so an ascending sort puts long words first: 9 letters
// against 3 gives 3 - 9 = -6.
int Story::KeywordLengthCompare::Compare(const Word& x, const Word& y) {
  return Text(y.word).Length() - Text(x.word).Length();
}

Story::Script Story::ParseScript(std::string_view json) {
  const std::optional<Json> root = Json::Parse(json);
  if (!root || !root->IsObject()) throw StoryScriptError("a script is a JSON object");
  Script script;
  const Json& chapters = Required(*root, "chapters", "script");
  script.keywords.Parse(Required(*root, "keywords", "script"));
  for (const Json& node : chapters.Items()) {
    Chapter& chapter = script.chapters.emplace_back();
    for (const Json& page : node["pages"].Items()) {
      Required(page, "text", "page");
      Required(page, "id", "page");
      chapter.pages.push_back(FromJson<Page>(page));
    }
    for (const Json& old : node["questions2"].Items()) {
      Question question{.text = old["text"].AsString(),
                        .id = old["id"].AsString(),
                        .setid = old["setid"].AsInt(),
                        .answer = old["answer"].AsString(),
                        .index = old["index"].AsInt()};
      question.options.Parse(old["options"]);
      chapter.questions2.push_back(std::move(question));
    }
    for (const Json& question : node["questions"].Items()) {
      chapter.questions.emplace_back().Parse(question);
    }
  }
  for (const Json& spare : (*root)["drawnSpares"].Items())
    script.drawnSpares.push_back(spare.AsString());
  return script;
}

int Story::PrepareScript(Script& script) {
  if (addImageQuestion) {
    if (Count(script.chapters) < 2)
      throw StoryScriptError("a story with the picture question needs two chapters");
    Question2 pictures{.setid = 666, .type = "image", .data = ImageQuestion{.random = true}};
    // The picture question goes last in the chapter before the final one, and it goes in before
    // the check below, so it can be the one question that chapter needs.
    script.chapters[script.chapters.size() - 2].questions.push_back(std::move(pictures));
  }
  for (int chapter = 0; chapter + 1 < Count(script.chapters); ++chapter) {
    if (script.chapters[chapter].questions.empty())
      throw StoryScriptError("every chapter but the last needs a question");
  }

  int longest = 0;
  int pages = 0;
  int number = 0;
  for (Chapter& chapter : script.chapters) {
    pages += Count(chapter.pages);
    for (const Page& page : chapter.pages) {
      longest = std::max(longest, Text(page.text).Length());
    }
    chapter.questionSets.clear();
    // Questions sharing a setid form one set, and sets keep the order in which their first
    // question appears. They hold positions within the chapter, while index counts on through the
    // whole script: setids 5, 7, 5 give the sets {0, 2} and {1}.
    std::map<int, int> setOf;
    for (int at = 0; at < Count(chapter.questions); ++at) {
      Question2& question = chapter.questions[at];
      const auto [found, fresh] = setOf.try_emplace(question.setid, Count(chapter.questionSets));
      if (fresh) chapter.questionSets.emplace_back();
      question.index = number++;
      chapter.questionSets[found->second].push_back(at);
    }
  }
  // The page's font size is chosen from it.
  maxtTextLength = longest + textLengthSafetyThreshold;

  for (Word& word : script.keywords.words) {
    word.word = Text(word.word).ToLower();
  }
  // Longest first, so that MarkKeywords claims a long keyword before a shorter one inside it; ties
  // keep their order. A word's place in this list is also its link number, so the order must not
  // change while marked text is in use.
  std::ranges::stable_sort(script.keywords.words, [](const Word& x, const Word& y) {
    return KeywordLengthCompare::Compare(x, y) < 0;
  });
  return pages;
}

}  // namespace brinko
