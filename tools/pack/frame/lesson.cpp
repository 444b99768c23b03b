/*
 * Turns a lesson's description into the script that plays it, together with the sounds, pictures
 * and models it needs and the number of its questions. LessonReader first reads the banks, whose
 * rows are split into elements, and then the levels, whose steps name a template and mostly a
 * bank. kTemplates holds what each template demands, and the rows are checked against it when a
 * step uses their bank, not when the bank is read. One reader gathers everything in its members,
 * so it serves for a single lesson.
 */
#include "tools/pack/frame/lesson.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/base/errors.h"
#include "platform/base/strings.h"
#include "platform/base/text.h"

namespace brinko::pack {
namespace {

// Stands for "no limit" but still works as a number: a "road" step may have a "count" of 99 and no
// more.
constexpr int kAny = 99;

/// What a template asks of its bank's rows and of its step.
struct Template {
  /// Of a row; 0 for a template without a bank.
  int fewestElements = 0;
  int mostElements = 0;
  /// The elements that need a picture.
  int firstPicture = 0;
  // The default lies below firstPicture, so the loop in CheckShape does not run and no picture is
  // asked for.
  int lastPicture = -1;
  /// The rows that it takes at a time.
  int largestCount = 1;
  /// Its cards are laid out before a row is drawn.
  bool equalRows = false;
  bool needsInstruction = true;
  // Whether a step gives the child something to answer. A level needs at least one such step, and
  // only these add to the questions.
  bool asks = true;
};

// The values follow the order of the members. "drag" takes rows of 2 or 3 elements, wants a
// picture on element 1 alone, and uses up to 4 rows at a time.
const std::map<std::string, Template> kTemplates = {
    {"add", {}},
    {"captions", {3, 5, 0, 0, 1, true, false}},
    {"companion", {.asks = false}},
    {"count", {3, 3, 1, 2}},
    {"drag", {2, 3, 1, 1, 4}},
    {"find", {2, kAny, 0, 0}},
    {"fusion", {2, 7, 0, kAny, 6, false, false}},
    {"gaps", {3, 4, 0, -1, 2, true}},
    {"join", {2, 3, 0, -1, 5}},
    {"join_3d", {2, 3, 0, -1, 5}},
    {"memory", {2, 3, 0, -1, 6}},
    {"microphone", {.needsInstruction = false, .asks = false}},
    {"paragraph", {3, 4, 0, 0, 1, true}},
    {"pictures", {2, 7, 0, kAny, 6, false, false}},
    {"read", {1, 1}},
    {"repeat", {1, 1, 0, 0, kAny}},
    {"road", {3, 6, 0, -1, kAny}},
    {"search", {2, 2, 0, -1, 4}},
    {"subtract", {}},
    {"tell", {1, kAny, 0, 0, 1, false, false, false}},
    {"write", {1, 3, 0, 0, kAny}}};

bool HasWholeWord(const Text& text, const Text& word) {
  // The spaces give even a word at either end a neighbour to look at. For "sol" in "girasol sol"
  // the first match follows an "a" and is passed over; the second stands between spaces and
  // counts.
  const Text padded = " " + text + " ";
  for (int at = padded.IndexOf(word); at > 0; at = padded.IndexOf(word, at + 1)) {
    if (!padded[at - 1].IsLetter() && !padded[at + word.Length()].IsLetter()) return true;
  }
  return false;
}

std::string OneOf(const Source& value, std::initializer_list<std::string_view> names) {
  // The first name is also the default, so the order of the list matters to callers.
  const std::string name = value.Text(*names.begin());
  if (std::ranges::count(names, name) == 0)
    value.Fail("\"" + name + "\" is not one of those that can stand here");
  return name;
}

class LessonReader final {
 public:
  LessonReader(const Source& source, const Project& project) : source(source), project(project) {}

  Lesson Read() {
    source.AllowKeys({"title", "icon", "card", "backdrop", "companion", "levels", "banks"});
    lesson.script.Set("card", source["card"].Text());
    lesson.script.Set("backdrop",
                      OneOf(source["backdrop"], {"classroom", "beach", "farm", "forest", "home",
                                                 "library", "meadow", "party", "sky", "town"}));
    lesson.script.Set("companion", OneOf(source["companion"], {"brinko", "quelu", "pumbi"}));
    // The banks come before the levels, because a step looks up its rows at once.
    for (const auto& [name, rows] : source["banks"].Fields()) {
      ReadBank(name, rows);
    }
    if (source["levels"].Items().empty()) source.Fail("a lesson needs \"levels\"");
    for (const Source& level : source["levels"].Items()) {
      ReadLevel(level);
    }
    for (const auto& [bank, drawn] : draws) {
      // A bank gives no more questions than it has rows: if the steps draw 3 and 4 rows from a
      // bank of 5, it counts 5. That is why the sum waits until all levels are read.
      lesson.questions += std::min(drawn, Count(banks.at(bank)));
    }
    lesson.script.Set("steps", Json::Array(steps));
    return lesson;
  }

 private:
  // A row keeps its source so that a check made later, when a step uses the bank, can still fail
  // at the right place.
  struct Row {
    Source source;
    std::string id;
    Json elements;
  };

  void ReadBank(const std::string& name, const Source& list) {
    std::vector<Source::Field> named;
    if (list.IsMap()) {
      named = list.Fields();
    } else {
      for (const Source& row : list.Items()) {
        // Rows of a plain list are numbered from 1: the second row of "animals" is "animals_2".
        // Moving a row in such a list therefore changes its id, while rows in a map keep their own
        // names.
        named.emplace_back(fmt::format("{}_{}", name, named.size() + 1), row);
      }
    }
    // UseBank takes the first row of a bank without looking, so an empty one must not get through.
    if (named.empty()) list.Fail("a bank needs rows");
    for (const auto& [id, row] : named) {
      Json elements = Json::Array();
      for (const Text& piece : Text(row.Text()).Split("|")) {
        // The first element takes the row's id and the others add their place: "animals_2",
        // "animals_2_1", "animals_2_2". These ids name the sounds.
        const int place = elements.Count();
        Json& element = elements.Add(
            ReadElement(row, piece.Trim(), place == 0 ? id : fmt::format("{}_{}", id, place)));
        // The first option is right without saying so.
        if (place == 1) element.Set("right", true);
      }
      lesson.script.Edit("banks").Edit(name).Add(
          Json::Object({{"id", id}, {"elements", elements}}));
      banks[name].push_back({row, id, elements});
    }
  }

  /// "+EN/text <picture>", of which only the text is needed.
  Json ReadElement(const Source& row, Text text, const std::string& id) {
    // The marks are taken off in this order, "+" before "EN/". From "+EN/cow <cow>" come a right
    // answer, an English voice, the text "cow" and one picture.
    Json element = Json::Object({{"audio", id}, {"right", text.StartsWith("+")}});
    if (text.StartsWith("+")) text = text.Substring(1);
    const bool english = text.StartsWith("EN/");
    if (english) text = text.Substring(3);
    // One picture, or two: "vaca <cow>", "dos vacas <cow> <cow>".
    std::vector<std::string> pictures;
    // Pictures are taken from the end and put in front of those found before, which keeps their
    // written order. "dos vacas <cow> <cow>" goes round twice and leaves "dos vacas"; with three
    // pictures the loop stops after two, and the ">" that remains is refused below.
    for (int open = text.LastIndexOf("<"); open >= 0 && pictures.size() < 2;
         open = text.LastIndexOf("<")) {
      if (!text.EndsWith(">")) row.Fail("a picture goes last, as in \"vaca <cow>\"");
      pictures.insert(pictures.begin(),
                      AddPicture(row.MakeText(text.Substring(open + 1, text.Length() - open - 2))));
      text = text.Substring(0, open).Trim();
      if (!text.EndsWith(">")) break;
    }
    if (text.EndsWith(">")) row.Fail("an element has two pictures at the most");
    if (!pictures.empty()) element.Set("picture", pictures[0]);
    if (pictures.size() > 1) element.Set("picture2", pictures[1]);
    if (text.IsEmpty()) row.Fail("an element has no text");
    // A gap is written "___", shown as "<word>" and spoken as "…". CheckContent looks for the
    // shown form.
    element.Set("text", text.Replace("___", "<word>").Utf8());
    lesson.sounds[id] = {row.MakeMap({{"say", row.MakeText(text.Replace("___", "…"))}}),
                         english ? "en" : ""};
    return element;
  }

  std::string AddPicture(const Source& name) {
    const std::string id = "picture_" + ReplaceAll(name.Text(), ":", "_");
    // A name in the word book stands for that word's picture; any other is passed on as it is. The
    // id depends on the name alone, so a picture used twice is entered once.
    const Source picture = project.Word(name.Text()) ? name.MakeText("word:" + name.Text()) : name;
    lesson.pictures[id] = name.MakeMap({{"picture", picture}, {"size", name.MakeText("384")}});
    return id;
  }

  void ReadLevel(const Source& level) {
    bool asks = false;
    for (const Source& step : level.OneOrMany()) {
      step.AllowKeys({"play", "bank", "filler", "say", "count", "times", "size", "picture"});
      const auto kind = kTemplates.find(step["play"].Text());
      if (kind == kTemplates.end())
        step.Fail("there is no template \"" + step["play"].Text() + "\"");
      asks = asks || kind->second.asks;
      ReadStep(step, kind->first, kind->second);
    }
    // This also refuses a level without steps, so there is a last step to mark below.
    if (!asks) level.Fail("a level needs something to answer");
    steps.back().Set("levelEnd", true);
  }

  void ReadStep(const Source& step, const std::string& play, const Template& kind) {
    const int count = step["count"].Integer(1);
    const int times = step["times"].Integer(1);
    if (count < 1 || count > kind.largestCount || times < 1)
      step.Fail(
          fmt::format("\"count\" goes from 1 to {} here, and \"times\" from 1", kind.largestCount));
    Json json = Json::Object({{"play", play}, {"count", count}});
    if (step["say"] || kind.needsInstruction)
      json.Set("say",
               ReadElement(step, step["say"].Text(), fmt::format("instruction_{}", steps.size())));

    if (play == "add" || play == "subtract") {
      const int largest = step["size"].Integer();
      if (largest < 2 || largest > 10) step.Fail("\"size\" is the largest operand, from 2 to 10");
      json.Set("size", largest);
      json.Set("picture", AddPicture(step["picture"]));
      json.Set("id", fmt::format("{}_{}", play, steps.size()));
      ++lesson.questions;
    } else if (kind.fewestElements > 0) {
      UseBank(step, kind, json);
    }

    if (play == "tell") {
      // Every row of the bank becomes a step of its own, with its elements as the page: four rows
      // give four steps.
      for (const Row& page : BankOf(step["bank"])) {
        json.Set("page", page.elements);
        steps.push_back(json);
      }
    } else {
      steps.insert(steps.end(), times, json);
    }
  }

  // The reference stays valid while steps are read, because no bank is added after the first level
  // begins.
  const std::vector<Row>& BankOf(const Source& name) const {
    const auto bank = banks.find(name.Text());
    if (bank == banks.end()) name.Fail("there is no bank \"" + name.Text() + "\"");
    return bank->second;
  }

  void UseBank(const Source& step, const Template& kind, Json& json) {
    const std::string play = step["play"].Text();
    const bool fillsCards = play == "pictures" || play == "fusion";
    const int count = json["count"].AsInt();
    const std::vector<Row>& rows = BankOf(step["bank"]);
    int widest = 0;
    std::set<std::string> groups;
    for (const Row& row : rows) {
      // The limits belong to the template, so a bank that two steps share is checked for each of
      // them.
      CheckShape(row, kind, rows.front());
      CheckContent(row, play, step);
      widest = std::max(widest, row.elements.Count());
      // Where a third element is optional, its text puts rows into groups, and rows of one group
      // count once. A "join" of 3 needs three groups: rows whose third elements are "farm", "farm"
      // and "sea" make only two, and the step fails.
      groups.insert(kind.fewestElements == 2 && row.elements.Count() == 3
                        ? row.elements[2]["text"].AsString()
                        : row.id);
      if (play == "road") AddRoadWords(row);
      if (play == "road") lesson.models.insert("car");
      if (play == "fusion")
        lesson.sounds[row.id + "_effect"] = {
            row.source.MakeMap({{"sound", row.source.MakeText("pop")}}), ""};
    }
    json.Set("bank", step["bank"].Text());
    // The first element is not an option, hence one less than the widest row.
    json.Set("options", widest - 1);
    json.Set("twoPictures", std::ranges::any_of(rows, [](const Row& row) {
               return std::ranges::any_of(row.elements.Items(), [](const Json& element) {
                 return element.Has("picture2");
               });
             }));
    if (fillsCards) {
      // Here "count" is a number of cards, not of rows. With a count of 4 and at most 3 elements
      // to a row, max(4, 2) asks for 4 different pictures.
      UseFiller(step, rows, std::max(count, widest - 1), json);
    } else if (Count(groups) < count) {
      step.Fail("the bank has too few different rows for this \"count\"");
    }
    if (play == "search") {
      json.Set("size", step["size"].Integer());
      lesson.questions += std::exchange(hasSearch, true) ? 0 : 1;
    } else if (kind.asks) {
      // A step that fills cards draws one row each time, the others "count" rows: 3 times with a
      // count of 2 draws 6 rows, but "pictures" with the same numbers draws 3.
      draws[step["bank"].Text()] += step["times"].Integer(1) * (fillsCards ? 1 : count);
    }
  }

  /// The road says each of its words by a clip named after the word, with "con" and the
  /// accented letters spelt out: "canción" by "canci_on".
  void AddRoadWords(const Row& row) {
    constexpr std::pair<std::string_view, std::string_view> kSpelling[] = {
        {"con", "_con"}, {"á", "_a"}, {"é", "_e"}, {"í", "_i"},
        {"ó", "_o"},     {"ú", "_u"}, {"ñ", "_n"}};
    // The first element is left out. Among the others, "niño" gets the id "ni_no" and "conejo"
    // gets "_conejo", while the spoken text keeps its spelling.
    for (int place = 1; place < row.elements.Count(); ++place) {
      const Json& element = row.elements[place];
      std::string id = element["text"].AsString();
      for (const auto& [from, to] : kSpelling) {
        id = ReplaceAll(id, from, to);
      }
      lesson.sounds[id] = {
          row.source.MakeMap({{"say", row.source.MakeText(element["text"].AsString())}}), ""};
    }
  }

  void UseFiller(const Source& step, const std::vector<Row>& rows, int cards, Json& json) const {
    for (const Row& row : rows) {
      // A set, because a filler picture that is also an option adds no card. Options cow and dog
      // with fillers cow and pig give three pictures. CheckShape has already made sure that the
      // options have one.
      std::set<std::string> pictures;
      for (int option = 1; option < row.elements.Count(); ++option) {
        pictures.insert(row.elements[option]["picture"].AsString());
      }
      if (step["filler"]) {
        for (const Row& spare : BankOf(step["filler"])) {
          // Of a spare row only the first element is used, so that is the only one that needs a
          // picture.
          CheckShape(spare, {1, kAny, 0, 0}, spare);
          pictures.insert(spare.elements[0]["picture"].AsString());
        }
      }
      if (Count(pictures) < cards)
        row.source.Fail("this row and the filler have too few different pictures for the cards");
    }
    json.Set("filler", step["filler"].Text(""));
  }

  static void CheckShape(const Row& row, const Template& kind, const Row& first) {
    const int elements = row.elements.Count();
    if (elements < kind.fewestElements || elements > kind.mostElements)
      row.source.Fail(fmt::format("this row needs from {} to {} elements", kind.fewestElements,
                                  kind.mostElements));
    if (kind.equalRows && elements != first.elements.Count())
      row.source.Fail("this row needs as many elements as the bank's first");
    // The smaller bound lets kAny mean "to the end of the row", and keeps an optional element that
    // the row does not have from being looked up.
    for (int element = kind.firstPicture; element <= std::min(kind.lastPicture, elements - 1);
         ++element) {
      if (!row.elements[element].Has("picture"))
        row.source.Fail("\"" + row.elements[element]["text"].AsString() + "\" needs a picture");
    }
  }

  static void CheckContent(const Row& row, const std::string& play, const Source& step) {
    const Text first = row.elements[0]["text"].AsString();
    // One gap cuts the sentence into two parts; none leaves one part, and two leave three.
    if (play == "gaps" && first.Split("<word>").size() != 2)
      row.source.Fail("the sentence needs one gap, \"___\"");
    if (play == "search" &&
        (first.Length() > step["size"].Integer() || first != first.ToLower() || !first.IsLetter()))
      row.source.Fail("a hidden word is in lower case, and no longer than the grid's \"size\"");
    for (int option = 1; option < row.elements.Count(); ++option) {
      const std::string& text = row.elements[option]["text"].AsString();
      if (play == "find" && !HasWholeWord(first, text))
        row.source.Fail("\"" + text + "\" is not a word of the text");
      if (play != "count") continue;
      // In "count" the text of an option is itself the number, as in "3 <cow>".
      const int number = row.source.MakeText(text).Integer();
      if (number < 1 || number > 10) row.source.Fail("a row holds from 1 to 10 pictures");
    }
  }

  const Source& source;
  const Project& project;
  Lesson lesson;
  std::map<std::string, std::vector<Row>> banks;
  // The rows that all steps together draw from each bank, by the bank's name.
  std::map<std::string, int> draws;
  std::vector<Json> steps;
  /// All word searches count as one question.
  bool hasSearch = false;
};

}  // namespace

// Each call makes a new reader, which only refers to `source` and `project`; the lesson is
// returned by value.
Lesson ReadLesson(const Source& source, const Project& project) {
  return LessonReader(source, project).Read();
}

}  // namespace brinko::pack
