/*
 * Lets the child pick a picture from a grid, then colour it and the others with as many syllables,
 * choosing each colour by the button that bears the word's syllable count. MakeReady loads the
 * definition and builds the grid; SelectObject forms the group and PlayPicked starts it. For each
 * picture, NextObject sets up the buttons, EvaluationCR judges the press and opens the painting,
 * and the finished painting leads through NextObjectCR to the next picture or back to the grid.
 * The judging and the change of picture run in groupTask and a replay of the word in wordTask,
 * while the flags evaluatingColor and painting keep presses out at the wrong time.
 */
#include "games/syllable_building/coloring_by_count/coloring_by_count.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_pieces/two_pictures.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "core/country.h"
#include "core/texts.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "games/syllable_building/word_levels.h"
#include "platform/base/random.h"
#include "platform/storage/json.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::coloring_by_count {
namespace {

using Game = Challenge_LIN_VIS_Coloring_Syllables_2;
using Challenge_VIS_NAT_1::FillView;

constexpr std::string_view kInstruction = "companion_coloring_syllables_2_intro";
constexpr std::string_view kGridInstruction = "companion_coloring_syllables_2_grid_intro";

// The last value is the variant's hub entry; when it is empty, Register gives the activity neither
// a hub nor a book.
constexpr Variant kVariants[] = {
    {"LIN_VIS_Coloring_Syllables_2", "UAC_SOSC2", "ZUQ2_CNS2"},
    {"LIN_VIS_Coloring_Syllables_3", "UAC_SOSC3", "ZUQ3_CNS3"},
    {"LIN_VIS_Coloring_Syllables_4", "UAC_SOSC4", ""},
};

constexpr Color kRed = Color::Hex(0xE63946);
constexpr Color kOrange = Color::Hex(0xFF8C2B);
constexpr Color kYellow = Color::Hex(0xFFC83D);
constexpr Color kGreen = Color::Hex(0x2DB36F);
constexpr Color kBlue = Color::Hex(0x2F80ED);
constexpr Color kPurple = Color::Hex(0x8E5CE0);
constexpr Color kBrown = Color::Hex(0x8B5A3C);
constexpr Color kPink = Color::Hex(0xF48FB1);
constexpr Color kGray = Color::Hex(0x9AA0A8);

// Each id that a definition lists needs an entry here, as NextObject reads its colour through the
// entry found. The colour name, not the colour value, decides whether two things share a colour;
// there are nine names.
constexpr ObjectDef kObjects[] = {
    {"sun", kYellow, "yellow"},     {"flower", kPink, "pink"},        {"fish", kOrange, "orange"},
    {"house", kRed, "red"},         {"duck", kYellow, "yellow"},      {"tree", kGreen, "green"},
    {"cloud", kGray, "gray"},       {"apple", kRed, "red"},           {"rocket", kBlue, "blue"},
    {"mushroom", kBrown, "brown"},  {"butterfly", kPurple, "purple"}, {"dinosaur", kGreen, "green"},
    {"cat", kOrange, "orange"},     {"cow", kBrown, "brown"},         {"frog", kGreen, "green"},
    {"octopus", kPurple, "purple"}, {"pig", kPink, "pink"},           {"mouse", kGray, "gray"},
    {"turtle", kGreen, "green"},    {"whale", kBlue, "blue"},         {"bee", kYellow, "yellow"},
    {"snail", kBrown, "brown"},     {"elephant", kGray, "gray"},      {"bread", kBrown, "brown"},
    {"pear", kGreen, "green"},      {"grape", kPurple, "purple"},     {"lemon", kYellow, "yellow"},
    {"cheese", kYellow, "yellow"},  {"avocado", kGreen, "green"},     {"tomato", kRed, "red"},
    {"watermelon", kRed, "red"},    {"orange", kOrange, "orange"},    {"strawberry", kRed, "red"},
    {"carrot", kOrange, "orange"},  {"eggplant", kPurple, "purple"},
};

// Gives a pointer into the constant table, or null for an unknown id. As the entries never move,
// NextObject can find the right one among the buttons by comparing pointers.
const ObjectDef* DefOf(std::string_view id) {
  const auto found = std::ranges::find(kObjects, id, &ObjectDef::id);
  return found == std::end(kObjects) ? nullptr : &*found;
}

// With the aspect not preserved, the picture is stretched to fill its box.
Image& AddLayer(Object& sheet, std::string name) {
  Image& image = theme::AddPicture(sheet, std::move(name));
  image.preserveAspect = false;
  return image;
}

// What belongs to painting goes under one "Play" box, so that playView hides or shows it as a
// whole. The grid is added to the canvas beside that box and can be shown without it.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  Object& play = theme::AddBox(board.area, "Play");
  game.playView = play.Add<CanvasGroup>();

  const theme::Place sheetPlace{.y = 0.66f, .w = -16, .spanY = 0.46f};
  const kit::PaintingSheet sheet = kit::AddPaintingSheet(play, sheetPlace);
  game.over_image = sheet.picture;
  game.fillView = sheet.fillView;
  // The picture alone, over the painting, until its colour is chosen.
  Image& cover = theme::AddPanel(sheet.paper, "Choosing", {}, {.radius = 14});
  game.fillOverlay = cover.object;
  game.image = AddLayer(theme::AddBox(*cover.object, "Sheet", {.w = -14, .h = -14}), "Shown");

  WordSyllabeView& word = AddWordSyllabeView(play, {.y = 0.29f, .h = 42});
  game.syllabeView = word;
  // The clear image has nothing to show; it takes the touches for the button that replays the
  // word.
  word.object->Add<Image>(kClear).takesTouches = true;
  word.object->Add<Button>().onClick.Bind(game, &Game::OnWordClick);
  // The bar shows while the picture is painted, in the place of the colours, which are gone by
  // then: above them, it came under the word on the tablet's shorter board.
  game.progressBar = AddLinearProgressBar(play, "Progress", {.y = 0.09f, .w = -60, .h = 16});
  game.progressBar->speed = 80;

  Object& row = *theme::AddRow(play, "Colours", {.y = 0.09f, .h = 36}, 5).object;
  game.colorItemContainer = row;
  const theme::Pill button =
      theme::AddPill(row, "Colour", "1", {.w = 28, .h = 28}, {.size = 17, .radius = theme::kRound});
  button.object.Add<theme::PressEffect>();
  button.object.Add<Button>();
  game.colorItems = kit::AddDealer(button.object);

  game.audioSource = play.Add<AudioSource>();
  game.audioSource->playOnWake = false;
  game.gridGeneric = AddGridGeneric(*board.canvas.object);
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

std::span<const ObjectDef> ObjectsColors() {
  return kObjects;
}

// Reads two objects with the same ids as keys: the syllables as written and the names of their
// clips. Gives nothing if there is no such definition. An id needs at least one syllable and one
// clip, because its entries in the maps are made by the first item and are later read with at(),
// which throws for a missing key.
std::optional<SyllablesDefinition> LoadDefinition(std::string_view name) {
  const std::optional<Json> json = syllable_building::DefinitionJson(name);
  if (!json) return std::nullopt;
  SyllablesDefinition definition;
  const Json& text = (*json)["text"];
  const Json& audios = (*json)["audios"];
  for (const std::string& id : text.Keys()) {
    definition.ids.push_back(id);
    for (const Json& syllable : text[id].Items())
      definition.text[id].push_back(syllable.AsString());
    for (const Json& clip : audios[id].Items())
      definition.audios[id].push_back(clip.AsString());
  }
  return definition;
}

// The picked picture comes first and the others with the same number of syllables follow in random
// order. Picking a word of two syllables therefore gives a group of all the words of two, with the
// picked one in it once.
std::vector<std::string> GroupOf(const SyllablesDefinition& definition, const std::string& id) {
  const size_t count = definition.text.at(id).size();
  std::vector<std::string> others;
  for (const std::string& other : definition.ids) {
    if (other != id && definition.text.at(other).size() == count) others.push_back(other);
  }
  Random::Shuffle(others);
  others.insert(others.begin(), id);
  return others;
}

// Gives one number per button, with no repeats: the syllable count at the right button and other
// numbers from 1 to count elsewhere. For 3 buttons, right at index 1 and 2 syllables, the shuffled
// rest may be {3, 1}, which gives {3, 2, 1}. A syllable count above the number of buttons removes
// nothing from the list, and one number is then left unused.
std::vector<int> ButtonNumbers(int count, int right, int syllables) {
  std::vector<int> permutation(count);
  for (int i = 0; i < count; ++i)
    permutation[i] = i + 1;
  Random::Shuffle(permutation);
  std::erase(permutation, syllables);
  std::vector<int> numbers;
  int next = 0;
  for (int i = 0; i < count; ++i)
    numbers.push_back(i == right ? syllables : permutation[next++]);
  return numbers;
}

void Game::MakeReady() {
  complexity = Complexity::Moderate;
  // The result is used without a test, so the slug of an activity built with this scene must be in
  // kVariants.
  variant = &*std::ranges::find(kVariants, Slug(), &Variant::slug);
  vfs = kit::PictureLookup();
  soundsVfs = kit::SoundLookup();
  GetSizesCanvas(*canvas->object);
  Banner().SetBannerBlueColours();
  // If no definition loads, syllableDef stays as it was and the grid is built from its ids.
  if (std::optional<SyllablesDefinition> loaded =
          LoadDefinition(DefinitionName(Slug(), Country::FromChile()))) {
    syllableDef = std::move(*loaded);
  }
  std::vector<Asset<Sprite>> pictures;
  for (const std::string& id : syllableDef.ids)
    pictures.push_back(vfs.Require<Sprite>(fmt::format("Images/{}_line", id)));
  // Any picture of the grid may be painted later: its region and its syllables' voices are made
  // ready with the grid, and held while it plays.
  std::vector<Asset<Texture>> fills;
  for (const std::string& id : syllableDef.ids) {
    fills.push_back(vfs.Require<Texture>(fmt::format("Images/{}_fill", id)));
    const std::vector<std::string>& audios = syllableDef.audios.at(id);
    const std::vector<std::string>& texts = syllableDef.text.at(id);
    Text before;
    // Names the clips as NextObject does, by the syllable's sound and the text before it, so that
    // the voices held here are the ones asked for later. It stops at the shorter of the two lists.
    for (size_t at = 0; at < audios.size() && at < texts.size(); ++at) {
      heldAhead.voices.push_back(kit::WordTable::SyllableClip(Text(audios[at]), before));
      before += Text(texts[at]);
    }
  }
  kit::HoldPictures(*object, fills);
  gridGeneric->SetImgs(pictures);
  // The grid's frame already keeps its list below the banner: room above the first row besides
  // pushed the rows down until the screen's edge cut the pictures of the last one in view.
  gridGeneric->BuildGrid(
      syllableDef.ids, [this](const std::string& id) { SelectObject(id); }, TYPE_GRID::Other,
      std::string(variant->card), true, false, true, false);
  playView->SetShown(false);
}

void Game::Start() {
  BeginPlay();
  ShowGrid();
}

// Used at the start, after a finished group and on leaving one, so it sets the whole view of the
// grid itself and does not count on what was shown before.
void Game::ShowGrid() {
  playView->SetShown(false);
  // The overlay of a finished group hid the bars: the next group shows its level bar.
  ChallengeSession::ShowUICanvas();
  LevelBar().HideLevelBar();
  gridGeneric->ShowPicks(true);
  Banner().ShowMessageByID(kGridInstruction, soundsVfs, false);
}

// Ignores a touch while a pick or a group is under way. The group must be formed before Picked is
// called, since PlayPicked starts from it. The bar gets one level with a step for each picture of
// the group, and NextObjectCR advances it by one per painted picture.
void Game::SelectObject(const std::string& id) {
  if (IsPlaying() || IsPicking()) return;
  levelObjects = GroupOf(syllableDef, id);
  LevelBar().SetLevelInfo(Levels{Count(levelObjects)}, 0, false);
  LevelBar().ResetLevelBarAll();
  Picked(*gridGeneric, id, soundsVfs.Require<AudioClip>(id),
         Step{.repick = Repick::Ignored, .pause = 0.3f, .opensAtPick = true});
}

// The option is not needed, as GroupOf has already put the picked picture at index 0.
void Game::PlayPicked(const std::string& /*option*/) {
  playView->SetShown(true);
  objectIndex = 0;
  NextObject(true);
}

// Resets the round for the picture at objectIndex. The cover goes back over the sheet, and the new
// line picture is shown on it until the right colour is chosen.
void Game::NextObject(bool first) {
  currentOptionId = levelObjects[objectIndex];
  currentDef = DefOf(currentOptionId);
  painting = evaluatingColor = false;
  fillOverlay->SetActive(true);
  image->sprite = vfs.Require<Sprite>(fmt::format("Images/{}_line", currentOptionId));
  pattern = vfs.Require<Texture>(fmt::format("Images/{}_fill", currentOptionId));

  // Collects one thing for each colour other than the right one, so that no two buttons look alike
  // and a single button has the picture's colour. For "sun", which is yellow, duck and bee are
  // passed over, and flower, fish and house bring pink, orange and red.
  std::vector<const ObjectDef*> others;
  for (const ObjectDef& def : kObjects) {
    if (def.id != currentDef->id && def.colorId != currentDef->colorId &&
        std::ranges::none_of(others, [&](const ObjectDef* o) { return o->colorId == def.colorId; }))
      others.push_back(&def);
  }
  Random::Shuffle(others);
  std::vector<const ObjectDef*> shown = {currentDef};
  // Needs colorCount - 1 entries in others. The table has nine colours, so there are eight to
  // choose from and colorCount can be at most 9.
  shown.insert(shown.end(), others.begin(), others.begin() + colorCount - 1);
  Random::Shuffle(shown);
  // The position after the shuffle ties colour and number together: the same index gets the
  // picture's colour here and its syllable count from ButtonNumbers.
  const int right = static_cast<int>(std::ranges::find(shown, currentDef) - shown.begin());
  const std::vector<Text> syllables = [&] {
    std::vector<Text> texts;
    for (const std::string& syllable : syllableDef.text.at(currentOptionId))
      texts.emplace_back(syllable);
    return texts;
  }();
  const std::vector<int> numbers = ButtonNumbers(colorCount, right, Count(syllables));

  colorItems->Clear();
  colorButtons.clear();
  // Kept in button order, so that OnColorButton can say the number of the index it receives.
  colorNumbers = numbers;
  for (int i = 0; i < colorCount; ++i) {
    Object& button = colorItems->Deal(fmt::format("Colour {}", numbers[i]), [&](Object& made) {
      kit::SetColor(made, shown[i]->color);
      kit::SetText(made, std::to_string(numbers[i]));
      made.Get<Button>()->onClick.Bind(*this, &Game::OnColorButton, i);
    });
    colorButtons.emplace_back(button, i == right);
  }

  std::vector<Asset<AudioClip>> clips;
  Text before;
  const std::vector<std::string>& audios = syllableDef.audios.at(currentOptionId);
  // Walks the clips but reads the written syllables at the same index, so a word needs at least as
  // many syllables as clips.
  for (int i = 0; i < Count(audios); ++i) {
    clips.push_back(kit::WordTable::SyllableClip(Text(audios[i]), before));
    before += syllables[i];
  }
  syllabeView->SetWord(syllables, clips);
  mistakes = 0;
  // The colours stay hidden until the word has been played by syllables; the callback given to
  // Play brings them back.
  colorItemContainer->SetActive(false);
  progressBar->SetProgressImmediate(0);
  progressBar->SetProgress(0);
  progressBar->object->SetActive(false);
  groupTask.Stop();
  // The spoken instruction belongs to the first picture of a group; the others begin with the word
  // at once.
  if (first) {
    groupTask = Run(PlayWithInstruction());
  } else {
    syllabeView->Play([this] { colorItemContainer->SetActive(true); });
  }
}

// Returns the clip's length for callers that wait on it, and 0 without a clip, so that they go on
// at once. There is one source, so a new clip takes the place of the one before.
float Game::Say(const Asset<AudioClip>& clip) {
  if (!clip) return 0;
  audioSource->clip = clip;
  audioSource->Play();
  return clip->Length();
}

Task Game::PlayWithInstruction() {
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
  Banner().ShowMessage(0);
  co_await Seconds(Say(soundsVfs.Require<AudioClip>(kInstruction)));
  syllabeView->Play([this] { colorItemContainer->SetActive(true); });
}

// Refuses a press while another is judged or a picture is painted. A replay of the word is stopped
// first, so that it does not go on under the button's number.
void Game::OnColorButton(int index) {
  if (evaluatingColor || painting || index >= Count(colorButtons)) return;
  wordTask.Stop();
  // The button says its number as it is pressed.
  Say(Clips::GetAudioClipTeacherNumber(std::to_string(colorNumbers[index])));
  groupTask.Stop();
  groupTask = Run(EvaluationCR(colorButtons[index].second));
}

// Records the answer, then waits a second in which the button's number can be heard. A right
// answer opens the painting; a wrong one plays the word again and brings the same buttons back.
Task Game::EvaluationCR(bool correct) {
  evaluatingColor = true;
  kit::Record(currentOptionId, correct, kit::CardNamed(variant->card));
  co_await Seconds(1);
  if (correct) {
    Say(kit::Effect("Touch/card_success"));
    colorItemContainer->SetActive(false);
    // The sheet beneath gets the same line picture before the cover is taken away, so the picture
    // stays in view as painting begins.
    over_image->sprite = image->sprite;
    fillOverlay->SetActive(false);
    // StopGroup goes by this flag to know whether the fill has to be stopped.
    painting = true;
    // The progress is scaled by 100 for the bar: 0.25 shows as 25.
    fillView->StartPattern(
        pattern, currentDef->color, [this] { OnDrawingCompleted(); },
        [this](float progress) { progressBar->SetProgress(progress * 100); });
    progressBar->object->SetActive(true);
    evaluatingColor = false;
    co_return;
  }
  ++mistakes;
  Say(kit::Effect("Touch/card_wrong"));
  co_await Seconds(1);
  colorItemContainer->SetActive(false);
  // The first mistake on a picture replays the plain sequence, the second and later ones the
  // enumerated sequence. The count starts again with the next picture. evaluatingColor stays set
  // until the replay ends, which also blocks a touch on the word.
  if (mistakes >= 2) {
    co_await syllabeView->PlayEnumeratedSequence();
  } else {
    co_await syllabeView->PlaySequence();
  }
  colorItemContainer->SetActive(true);
  evaluatingColor = false;
}

// Touching the word replays it, also during painting, but not while an answer is judged. A second
// touch starts the sequence again from the beginning.
void Game::OnWordClick() {
  if (evaluatingColor || !IsPlaying()) return;
  wordTask.Stop();
  wordTask = Run(syllabeView->PlaySequence());
}

void Game::OnDrawingCompleted() {
  Say(kit::Effect("Touch/card_success"));
  groupTask.Stop();
  groupTask = Run(NextObjectCR());
}

// Advances the bar, praises, waits for the praise and one second more, then moves on. In a group
// of four the index runs from 0 to 3, and reaching 4 leads to the level's animation and back to
// the grid.
Task Game::NextObjectCR() {
  co_await Seconds(1);
  LevelBar().IncreaseLevelBar();
  co_await Seconds(Say(Congratulations::GetAudioClipRandomCongratulation()) + 1);
  // Cleared before the branch, so that StopGroup does not stop a fill that is already complete.
  painting = false;
  if (++objectIndex < Count(levelObjects)) {
    NextObject(false);
    co_return;
  }
  ChallengeSession::HideProgressBar();
  Banner().HideMessageNow();
  ChallengeSession::HideUICanvas();
  co_await LevelCompletedAnimation(canvas, 0);
  // Back at the grid, the interface that the overlay hid shows again.
  StopGroup();
  Pick();
  ShowGrid();
}

// Stops both tasks, the word and the current sound, and clears the two flags that would otherwise
// refuse presses in the next group. Shared by the normal end of a group and by leaving it midway.
void Game::StopGroup() {
  groupTask.Stop();
  wordTask.Stop();
  syllabeView->StopCurrent();
  audioSource->Stop();
  if (painting) fillView->Stop();
  painting = evaluatingColor = false;
  colorItemContainer->SetActive(false);
}

void Game::BackToPick() {
  // Leaving mid-group stops its judging and its next picture as well.
  StopGroup();
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
  ShowGrid();
}

void Register() {
  for (const Variant& variant : kVariants) {
    Activity entry{.slug = std::string(variant.slug),
                   .build = BuildScene,
                   .exitFinishes = true,
                   .prepare = kit::WordGame::PlayInSpanish,
                   .cards = syllable_building::CardOf(variant.card, 12)};
    // The start of the hub entry selects the book: "ZUQ2_CNS2" gives ZUQ2 and "ZUQ3_CNS3" gives
    // ZUQ3. Any other entry that is not empty would also get ZUQ3.
    if (!variant.hub.empty()) {
      entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)}};
      entry.books = {variant.hub.starts_with("ZUQ2") ? TQMODE::ZUQ2 : TQMODE::ZUQ3};
    }
    Activities::Register(std::move(entry));
  }
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::coloring_by_count
