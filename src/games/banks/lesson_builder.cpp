/*
 * Turns a packed lesson, held as JSON, into template components. BuildLesson first reads every
 * bank into three typed forms, then gives each step a box of its own and looks up its "play" name
 * in kTemplates. The function found there adds the template, hands it the form of the bank that it
 * draws from and, for nearly all templates, builds it. The instruction is set afterwards through
 * the common base class. PicturesOf walks the same JSON on its own and shares no state with the
 * building.
 */
#include "games/banks/lesson_builder.h"

#include <map>

#include "challenges/templates/narration/narration.h"
#include "challenges/templates/numbers/number_dynamics.h"
#include "challenges/templates/pairs/drag_dynamics.h"
#include "challenges/templates/pairs/memory_dynamic.h"
#include "challenges/templates/pairs/relation_dynamic.h"
#include "challenges/templates/runner/option_bank.h"
#include "challenges/templates/selection/image_selection.h"
#include "challenges/templates/selection/text_selection.h"
#include "challenges/templates/speaking/sound_playback.h"
#include "challenges/templates/writing/nouns_write_dynamic.h"
#include "challenges/templates/writing/word_search_dynamic.h"

namespace brinko {
namespace {

// The fields are filled by position. Audio, picture and text are all strings, so swapping two of
// them would still compile.
Choice ReadElement(const Json& element) {
  return {{element["audio"].AsString(), element["picture"].AsString(), element["text"].AsString()},
          element["right"].AsBool(),
          element["picture2"].AsString()};
}

/// A bank of the lesson, in each of the forms in which templates draw from one.
struct Bank {
  Banks<Question> questions;
  Banks<PairData> pairs;
  Banks<Choice> choices;
};

// Wraps the options as a list of one bank, the form that the templates' bank fields take. The
// shared pointer keeps the bank alive after BuildLesson's own map is gone, and steps that name the
// same bank share one object.
template <class T>
Banks<T> OneBank(std::vector<T> options) {
  return {std::make_shared<ChallengeOptionBank<T>>(std::move(options))};
}

// Reads each row three ways. With elements A, B and C, the question asks A with the options B and
// C, the pair joins A to B under the text of C, and the choice is A alone.
Bank ReadBank(const Json& rows, const std::string& card) {
  std::vector<Question> questions;
  std::vector<PairData> pairs;
  std::vector<Choice> choices;
  for (const Json& row : rows.Items()) {
    const Json& elements = row["elements"];
    const OptionData option{card, row["id"].AsString()};
    Question question{ReadElement(elements[0]), option, {}};
    // Element 0 is the question itself, so the options start at 1. A row with a single element
    // makes a question without options.
    for (int element = 1; element < elements.Count(); ++element) {
      question.options.push_back(ReadElement(elements[element]));
    }
    questions.push_back(std::move(question));
    // The third element is optional and gives the pair its text. Without it the row's id serves: a
    // row "cat" with two elements yields "cat".
    pairs.push_back({option,
                     elements[2].IsNull() ? option.optionId : elements[2]["text"].AsString(),
                     ReadElement(elements[0]), ReadElement(elements[1])});
    choices.push_back(ReadElement(elements[0]));
  }
  return {OneBank(questions), OneBank(pairs), OneBank(choices)};
}

// It holds references only and lives for one call from BuildLesson. A template must copy what it
// needs, as the assignments below do, and never keep the step.
struct Step {
  const Json& json;
  Object& stage;
  const Bank& bank;
  const Bank& filler;
  const std::string& card;

  int Count() const { return json["count"].AsInt(); }
  /// How many options each question of the bank has.
  int Options() const { return json["options"].AsInt(); }
  // Without a "say" entry, the picture and caption templates set optionTextInstruction, so that
  // the option's text takes the place of the instruction.
  bool HasInstruction() const { return json.Has("say"); }
};

template <class Dynamic>
void AddPictureChoice(const Step& step) {
  auto& dynamic = step.stage.Add<Dynamic>();
  dynamic.banks = step.bank.questions;
  dynamic.fillerOptionBank = step.filler.choices;
  dynamic.optionTextInstruction = !step.HasInstruction();
  // The name of a shadow would give the answer away.
  if constexpr (std::same_as<Dynamic, ImageFusionDynamic>) dynamic.useSubtext = false;
  // The larger number wins, so the count never falls below the options of a question: count 2 with
  // options 4 builds 4, and count 6 with options 4 builds 6.
  dynamic.Build(std::max(step.Count(), step.Options()), step.json["twoPictures"].AsBool());
}

// Sized by the options alone: a "count" in such a step has no effect.
void AddCaptions(const Step& step) {
  auto& dynamic = step.stage.Add<ImageTextSelectionDynamic>();
  dynamic.banks = step.bank.questions;
  dynamic.optionTextInstruction = !step.HasInstruction();
  dynamic.Build(step.Options());
}

void AddFind(const Step& step) {
  auto& dynamic = step.stage.Add<TextSelectionDynamic>();
  dynamic.banks = step.bank.questions;
  dynamic.Build();
}

void AddParagraph(const Step& step) {
  auto& dynamic = step.stage.Add<ParagraphWordSelectionDynamic>();
  dynamic.banks = step.bank.questions;
  dynamic.Build(step.Options());
}

void AddGaps(const Step& step) {
  auto& dynamic = step.stage.Add<DragTextCompletionDynamic>();
  dynamic.banks = step.bank.questions;
  dynamic.Build(step.Count(), step.Options());
}

template <class Dynamic>
void AddPairs(const Step& step) {
  auto& dynamic = step.stage.Add<Dynamic>();
  dynamic.banks = step.bank.pairs;
  if constexpr (std::same_as<Dynamic, RelationDynamicJoinObject3D>) dynamic.randomizeColor = true;
  dynamic.Build(step.Count());
}

// Words come from the bank's pairs, but the result is recorded on the template's own optionData,
// which gets the card here and no option id.
void AddSearch(const Step& step) {
  auto& dynamic = step.stage.Add<WordSearchDynamic>();
  dynamic.banks = step.bank.pairs;
  dynamic.optionData.achievementCardId = step.card;
  dynamic.Build(step.Count(), step.json["size"].AsInt());
}

// Here the count is a field, not an argument of Build, so it has to be set before that call.
template <class Dynamic>
void AddRounds(const Step& step) {
  auto& dynamic = step.stage.Add<Dynamic>();
  dynamic.optionsBanks = step.bank.questions;
  dynamic.optionCount = step.Count();
  dynamic.Build();
}

// Uses no bank, so the option's id comes from the step itself. A "size" of 5 gives a maxNumber of
// 5 and a maxOutput of 10, the largest sum of two such numbers.
template <NumberOperationDragDynamic::Operation kOperation>
void AddOperation(const Step& step) {
  auto& dynamic = step.stage.Add<NumberOperationDragDynamic>();
  dynamic.operation = kOperation;
  dynamic.maxNumber = step.json["size"].AsInt();
  dynamic.maxOutput = 2 * dynamic.maxNumber;
  dynamic.appleStickerId = step.json["picture"].AsString();
  dynamic.optionData = {step.card, step.json["id"].AsString()};
}

void AddReading(const Step& step) {
  auto& dynamic = step.stage.Add<SoundPlaybackReadDynamic>();
  dynamic.optionsBanks = step.bank.questions;
  // A whole text takes longer to read than a tongue twister.
  dynamic.recordLimit = 30;
  dynamic.Build();
}

void AddCounting(const Step& step) {
  auto& dynamic = step.stage.Add<NumberSelectionAdditionDynamic>();
  dynamic.optionBanks = step.bank.questions;
  dynamic.Build();
}

// The pages stand in the step itself, not in a bank. There must be at least one, because the first
// gives the screen its image.
void AddTelling(const Step& step) {
  auto& dynamic = step.stage.Add<InfoImageScreenDynamic>();
  for (const Json& element : step.json["page"].Items()) {
    dynamic.steps.push_back(ReadElement(element));
  }
  dynamic.imageId = dynamic.steps.front().spriteId;
  dynamic.Build();
}

template <class Dynamic>
void AddPlain(const Step& step) {
  step.stage.Add<Dynamic>().Build();
}

// The keys are the "play" names that a lesson may use. A new template needs a row here, since the
// lookup throws on an unknown name.
const std::map<std::string, void (*)(const Step&)> kTemplates = {
    {"add", AddOperation<NumberOperationDragDynamic::Operation::Add>},
    {"captions", AddCaptions},
    {"companion", AddPlain<CutScene>},
    {"count", AddCounting},
    {"drag", AddPairs<DragDynamic>},
    {"find", AddFind},
    {"fusion", AddPictureChoice<ImageFusionDynamic>},
    {"gaps", AddGaps},
    {"join", AddPairs<PairRelationDynamic>},
    {"join_3d", AddPairs<RelationDynamicJoinObject3D>},
    {"memory", AddPairs<MemoryDynamic>},
    {"microphone", AddPlain<RequestMic>},
    {"paragraph", AddParagraph},
    {"pictures", AddPictureChoice<ImageImageMultipleSelectionDynamic>},
    {"read", AddReading},
    {"repeat", AddRounds<SoundPlaybackDynamic>},
    {"road", AddRounds<SoundPlaybackRoadDynamic>},
    {"search", AddSearch},
    {"subtract", AddOperation<NumberOperationDragDynamic::Operation::Sub>},
    {"tell", AddTelling},
    {"write", AddRounds<NounsWriteDynamic>}};

}  // namespace

void BuildLesson(const Json& lesson, Object& area) {
  const std::string card = "UAC_" + lesson["card"].AsString();
  std::map<std::string, Bank> banks;
  // All banks are read before any step, so steps can name them in any order and several can share
  // one.
  for (const std::string& name : lesson["banks"].Keys()) {
    banks[name] = ReadBank(lesson["banks"][name], card);
  }
  for (const Json& json : lesson["steps"].Items()) {
    // The box takes the "play" name, which the next statement uses as the key to the template.
    Object& stage = theme::AddBox(area, json["play"].AsString());
    // A step without a bank or filler gets an empty Bank, which operator[] inserts under the
    // missing name. Inserting into a std::map leaves earlier references valid, so the second
    // lookup cannot spoil the first.
    kTemplates.at(stage.name)(
        {json, stage, banks[json["bank"].AsString()], banks[json["filler"].AsString()], card});
    // The template has just been added to the stage. Its Build has already run by now, so it
    // cannot rely on the three fields set below.
    ChallengeDynamic& dynamic = *stage.Get<ChallengeDynamic>();
    dynamic.instructionAudioId = json["say"]["audio"].AsString();
    dynamic.instructionText = json["say"]["text"].AsString();
    dynamic.levelEnd = json["levelEnd"].AsBool();
  }
}

// Walks the whole lesson, banks included, and lists each name once in the order first met. Two
// rows that both show "cat" and "dog" give just those two.
std::vector<std::string> PicturesOf(const Json& lesson) {
  std::vector<std::string> pictures;
  // The lambda takes itself as a parameter because it cannot call itself by name.
  const auto walk = [&](const auto& self, const Json& node) -> void {
    for (size_t at = 0; at < node.Items().size(); ++at) {
      const Json& item = node.Items()[at];
      // Only objects have keys, so IsObject must be tested before Keys() is indexed. Keys and
      // items run in parallel.
      const bool named = node.IsObject() && item.IsString() &&
                         (node.Keys()[at] == "picture" || node.Keys()[at] == "picture2");
      if (named && !item.AsString().empty() && std::ranges::count(pictures, item.AsString()) == 0)
        pictures.push_back(item.AsString());
      // Every item is walked, named or not. The recursion ends at values that hold no items.
      self(self, item);
    }
  };
  walk(walk, lesson);
  return pictures;
}

}  // namespace brinko
