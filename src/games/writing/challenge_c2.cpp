/*
 * Runs the writing of letters, numbers and shapes, telling them apart by words in the activity's
 * slug. Cube play has no grid and goes through the templates that CubeLevels names; other play
 * deals a grid, and the option picked there starts the level. MakeReady comes before Start and
 * leaves it either the dealt grid's options in gridChosen or a first level already built.
 * CreateLevel takes over a level built ahead when its name matches, and otherwise builds one on
 * the spot. The bar's list of levels must be set before SetLevel, which points into it.
 */
#include "games/writing/challenge_c2.h"

#include "ar/brinko_data_trackable.h"
#include "ar/target_tables.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/writing/levels.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "shell/brinko_reminder_play_challenge.h"

namespace brinko {
namespace {

// The first list is taken by value and extended, so a shared list such as kVowels stays as it was.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kVowels = {"A", "E", "I", "O", "U"};

// A table entry with no name never matches, even when no target has been found and both strings
// are empty.
bool TargetIs(std::string_view table, int entry) {
  const std::string name = TargetTables::ReviewTQ(table, entry);
  return !name.empty() && name == BrinkoDataTrackable::Instance().trackableFound;
}

bool IsBook(TQMODE book) {
  return AppModes::Instance().tqMode == book;
}

constexpr char kLevelsFolder[] = "Prefabs/Challenges/C2/";

// Each list has four names, one for each level in order. Numbers use one template for both the
// third and the fourth level, and shapes have a fourth of their own.
std::vector<std::string> CubeLevels(std::string_view slug) {
  if (Challenge_C2::WritesNumbers(slug)) {
    const char* twoDigits = BrinkoInfo::IsTablet() ? "Level3_4NT" : "Level3_4N";
    return {"Level1", "Level2", twoDigits, twoDigits};
  }
  if (Challenge_C2::WritesShapes(slug)) return {"Level1", "Level2", "Level3", "Level4S"};
  return {"Level1", "Level2", "Level3", "Level4"};
}

/// The level's place under the shell: all of it.
void PlaceLevel(Object& level) {
  // Anchored to its parent's corners with no offsets, the level takes the size of whichever parent
  // it has: the holder while it is built ahead, the game's own object later.
  level.Rect().SetAnchors({0, 0}, {1, 1});
  level.Rect().SetOffsets({0, 0}, {0, 0});
  level.SetLocalScale(1);
}

}  // namespace

// Both ends are included: Numbers(1, 3) gives "1", "2", "3". A start above the end gives an empty
// list.
std::vector<std::string> Challenge_C2::Numbers(int from, int to) {
  std::vector<std::string> numbers;
  for (int n = from; n <= to; ++n)
    numbers.push_back(std::to_string(n));
  return numbers;
}

// `nn` is the spelling put in after N, and an empty one leaves it out. With "NN" the whole
// alphabet has 27 entries; with consonantsOnly it has 22.
std::vector<std::string> Challenge_C2::Alphabet(std::string_view nn, bool consonantsOnly) {
  std::vector<std::string> letters;
  for (char c = 'A'; c <= 'Z'; ++c) {
    const bool vowel = std::string_view("AEIOU").find(c) != std::string_view::npos;
    if (!(consonantsOnly && vowel)) letters.emplace_back(1, c);
    if (c == 'N' && !nn.empty()) letters.emplace_back(nn);
  }
  return letters;
}

bool Challenge_C2::WritesNumbers(std::string_view slug) {
  return Contains(slug, "Numbers");
}

bool Challenge_C2::WritesShapes(std::string_view slug) {
  return Contains(slug, "Shapes");
}

bool Challenge_C2::WritesLowercase(std::string_view slug) {
  return !WritesNumbers(slug) && !WritesShapes(slug) && Contains(slug, "Lower");
}

// Uppercase is what remains: a slug with none of "Numbers", "Shapes" and "Lower" in it counts as
// uppercase, even if it does not say so.
bool Challenge_C2::WritesUppercase(std::string_view slug) {
  return !WritesNumbers(slug) && !WritesShapes(slug) && !WritesLowercase(slug);
}

// This and InSchoolPlay never hold together. In an app other than BRINKO neither holds, and the
// grid follows the book and the target found.
bool Challenge_C2::InCubePlay() {
  return AppModes::Instance().appType == APPTYPE::BRINKO && !DataController::IsASchool();
}

bool Challenge_C2::InSchoolPlay() {
  return AppModes::Instance().appType == APPTYPE::BRINKO && DataController::IsASchool();
}

// NN is the form used in answers and card names. Ñ is changed only in Spanish; other letters pass
// through as they are.
std::string Challenge_C2::ReviewNN(const std::string& l) {
  return Language::Is(LANGUAGE::ES) && (l == "Ñ" || l == "ñ") ? "NN" : l;
}

// Pairs an answer with its card. Letters are put in upper case first, so "a" in a lowercase
// activity answers "A" with the card ID_LL + "A"; the prefix alone tells the two cases apart.
Challenge_C2::CardAnswer Challenge_C2::AnswerFor(const std::string& item) {
  const std::string& slug = Slug();
  if (WritesNumbers(slug)) {
    const bool kvy3 = AppModes::IsBook(TQMODE::KVY3);
    return {item, (kvy3 ? ID_L3 : ID_N) + item};
  }
  if (WritesShapes(slug)) {
    // Text that is not a number becomes 0 here. The shapes are numbered from 1, so none is found
    // and the item itself is the answer.
    const std::optional<ShapeInfo> shape = GetShapeInfo(std::atoi(item.c_str()));
    return {shape ? shape->ac : item, ID_S + item};
  }
  const std::string letter = ReviewNN(Text(item).ToUpper().Utf8());
  return {letter, (WritesUppercase(slug) ? ID_UL : ID_LL) + letter};
}

// Fills the table on first use, so it can be called before anything else has done so. A number
// outside the table gives no value.
std::optional<ShapeInfo> Challenge_C2::GetShapeInfo(int n) {
  if (nameQuestionsShapes.empty()) SetDiccionaryShapesNames();
  const auto found = nameQuestionsShapes.find(n);
  if (found == nameQuestionsShapes.end()) return std::nullopt;
  return found->second;
}

// Empties the table before filling it, so it may run in both MakeReady and Start, and the clip
// names follow the language of the moment.
void Challenge_C2::SetDiccionaryShapesNames() {
  LogInfo("<challenge> SetDiccionaryShapesNames()");
  nameQuestionsShapes.clear();
  // Only the clip's name depends on the language; the answer stays "Ellipse".
  const std::string ellipse = Language::Is(LANGUAGE::EN) ? "oval" : "ellipse";
  const std::pair<const char*, std::string> rows[] = {
      {"Circle", "circle"},
      {"Triangle", "triangle"},
      {"Square", "square"},
      {"Rectangle", "rectangle"},
      {"Trapezium", "trapezium"},
      {"Pentagon", "pentagon"},
      {"Ellipse", ellipse},
      {"Parallelogram", "parallelogram"},
      {"Rhombus", "rhombus"},
      {"Arrow", "arrow"},
      {"Heart", "heart"},
      {"Hexagon", "hexagon"},
      {"Octagon", "octagon"},
      {"Star Five Points", "star"},
      {"Heptagon", "heptagon"},
      {"Nonagon", "nonagon"},
      {"Decagon", "decagon"},
      {"Isosceles Triangle", "isosceles_triangle"},
      {"Right Triangle", "right_triangle"},
      {"Star Four Points", "star"},
  };
  // Numbers come from the order of the rows: 1 is the circle, 3 the square, 20 the star with four
  // points. The grid's options and the cards use these numbers, so a row put in the middle would
  // shift the meaning of those after it.
  int id = 1;
  for (const auto& [ac, audio] : rows)
    nameQuestionsShapes.emplace(id++, ShapeInfo(ac, audio));
}

void Challenge_C2::AddAudioChallenge() {
  AddAudioSources(*object, 2);
  sounds = object->GetAll<AudioSource>();
  // The order is fixed: the first source carries the voice and the second the buttons.
  SetAudioMixer(*sounds[0], "Challenges", "Voice");
  SetAudioMixer(*sounds[1], "Challenges", "Buttons");
}

void Challenge_C2::ShowCompanionInCamera(bool s) {
  if (companionInCamera) companionInCamera->SetActive(s);
}

void Challenge_C2::SetCompanionInCenter() {
  if (!companionInCamera) return;
  companionInCamera->SetLocalPosition({0, -3, 10});
  companionInCamera->SetLocalRotation(kNoRotation);
}

void Challenge_C2::MakeReady() {
  if (!InCubePlay()) {
    // The grid is the first board.
    PrepareGrid();
    // Kept for Start, which says the instruction for these options without choosing or dealing
    // again.
    gridChosen = ChooseOptions();
    DealGrid(gridChosen);
    return;
  }
  const std::string& slug = Slug();
  levels = CubeLevels(slug);
  if (WritesShapes(slug)) SetDiccionaryShapesNames();
  // Start's SetLevel reaches CreateLevel, which takes this level over because the name is the
  // same.
  BuildLevelAhead(LevelName(0), 0, {});
}

// In cube play an index past the list throws, as at() checks it. Elsewhere the index is ignored
// and the template depends on whether the card holds two objects.
std::string Challenge_C2::LevelName(int index) const {
  if (InCubePlay()) return levels.at(static_cast<size_t>(index));
  if (!UIGridGenericCard::cardTwoObjects) return "Level1";
  return BrinkoInfo::IsTablet() ? "Level3_4NT" : "Level3_4N";
}

void Challenge_C2::BuildLevelAhead(const std::string& name, int index,
                                   const std::vector<std::string>& picked) {
  // Whatever it draws as it is built is drawn again after, as the run would have drawn it.
  const Random::Kept chance;
  // At most one level waits. The old one goes even if the new template is not found, and
  // CreateLevel then has nothing to take over and looks for the template itself.
  if (levelAhead) levelAhead->Destroy();
  levelAhead = {};
  const Asset<ObjectTemplate> prefab = Templates::Find(kLevelsFolder + name);
  if (!prefab) return;
  Ref<Object> holder = object->Find("Level Ahead");
  if (!holder) {
    holder = object->AddRectChild("Level Ahead");
    holder->Rect().Stretch(0);
    // Inactive, so that a level built under it does not wake until CreateLevel moves it out.
    holder->SetActive(false);
  }
  Object& built = prefab->Instantiate(holder);
  PlaceLevel(built);
  // The instancers load before the canvases are searched for, so that canvases which loading adds
  // are made ready too.
  for (const Ref<Instancer>& instancer : built.GetAllInChildren<Instancer>(Search::All))
    instancer->Load();
  for (const Ref<LetterCanvas>& canvas : built.GetAllInChildren<LetterCanvas>(Search::All))
    canvas->MakeReady();
  levelAhead = built;
  levelAheadName = name;
  const VoicesForTheBoard voices;
  LevelLooks looks = Challenge_C2_Level::LooksOf(name, index, picked);
  picturesNext = std::move(looks.pictures);
  voicesNext = std::move(looks.voices);
  // The pictures of the level being played stay in the list beside those of the next, since both
  // are needed until the change.
  std::vector<Asset<Texture>> held = picturesNow;
  held.insert(held.end(), picturesNext.begin(), picturesNext.end());
  DealAhead(*object, held);
}

void Challenge_C2::Start() {
  BrinkoReminderPlayChallenge::Shared().TIME_LAPSE = 180;
  soundsVfs = kit::SoundLookup();
  complexity = Complexity::Moderate;
  ChallengeSession::PlayTimer();
  GetSizesCanvas(*object);
  ChallengeSession::ShowUICanvas();
  const std::string& slug = Slug();

  if (AppModes::Instance().appType == APPTYPE::BRINKO) {
    LogInfo("<grid><challenge><letter> BRINKO MODE");
    if (!DataController::IsASchool()) {
      BeginPlay();
      // Set before SetLevel below, which is given the first entry of the bar's list.
      LevelBar().SetLevelInfo(challengeLevels, 0, false);
      levels = CubeLevels(slug);
      if (WritesShapes(slug)) {
        SetDiccionaryShapesNames();
      } else if (!WritesNumbers(slug) && containerButtonFoneticSound) {
        containerButtonFoneticSound->SetActive(true);
      }
      AddAudioChallenge();
      SetLevel(LevelBar().infoLevels[0]);
      // Cube play ends here, as it has no grid to speak for.
      return;
    }
  } else {
    LogInfo("<grid><challenge><letter> TQ MODE");
    if (containerButtonFoneticSound) containerButtonFoneticSound->SetActive(false);
    LogWarning("<challenge> - Trackable: {} {}", BrinkoDataTrackable::Instance().trackableFound,
               NameOf(AppModes::Instance().tqMode));
  }
  // The shared exit button stays: it leads back from a level to the grid, and from the grid out.
  SayGrid(gridChosen);
}

void Challenge_C2::PrepareGrid() {
  if (gridGeneric) gridGeneric->ShowGrid(true);
  if (const Ref<Object> character = object->Root().FindDeep("Character"))
    companionInCamera = character;
  ShowCompanionInCamera(false);
}

// The tests run in order and the first that holds decides: school play, then the target found,
// then the slug, with vowels or numbers as the last resort. It does more than choose: for shapes
// it sets isShape and fills the table of names, and one target also moves the companion.
Challenge_C2::GridOptions Challenge_C2::ChooseOptions() {
  const std::string& slug = Slug();
  const bool spanish = Language::Is(LANGUAGE::ES);
  const auto numbers = [](std::vector<std::string> options, const char* prefix = ID_N) {
    return GridOptions{"choose_number_to_trace", std::move(options), prefix,
                       TYPE_GRID::TracingNumbers, CATEGORY_ACTIVITY::NUMBER};
  };
  const auto shapes = [&](std::vector<std::string> options) {
    isShape = true;
    SetDiccionaryShapesNames();
    return GridOptions{spanish ? "choose_geometric_shape_to_trace" : "", std::move(options), ID_S,
                       TYPE_GRID::TracingShapes, CATEGORY_ACTIVITY::SHAPE};
  };
  const auto letters = [&](std::vector<std::string> options) {
    const bool lower = WritesLowercase(slug);
    return GridOptions{"choose_letter_to_draw", std::move(options), lower ? ID_LL : ID_UL,
                       lower ? TYPE_GRID::TracingLow : TYPE_GRID::TracingUp,
                       lower ? CATEGORY_ACTIVITY::LOWER : CATEGORY_ACTIVITY::UPPER};
  };

  if (InSchoolPlay()) {
    if (WritesNumbers(slug)) return numbers(Numbers(0, 20));
    if (WritesShapes(slug)) {
      return shapes(Concat(Numbers(1, 13), {"15", "13", "14", "16", "17", "18", "19", "20"}));
    }
    // NN follows N in each language except English.
    return letters(Alphabet(Language::Is(LANGUAGE::EN) ? "" : "NN"));
  }

  const std::string& target = BrinkoDataTrackable::Instance().trackableFound;
  if (TargetIs("DXQ1", 7)) {
    if (IsBook(TQMODE::DXQ1)) {
      return letters(AppModes::IsCOTQ() ? Concat(kVowels, {"M", "P", "S", "L"}) : kVowels);
    }
    if (IsBook(TQMODE::DXQ2)) {
      std::vector<std::string> options = Concat(kVowels, {"M", "P", "S", "L", "T"});
      if (AppModes::IsCOTQ()) options = Concat(options, {"N", "F", "V", "B", "R", "D"});
      return letters(options);
    }
    if (IsBook(TQMODE::JQV1)) {
      return letters(
          Concat(kVowels, {"M", "P", "S", "T", "L", "D", "N",  "B", "R", "F",  "V",  "J",
                           "C", "G", "H", "Y", "Z", "K", "LL", "W", "X", "CH", "NN", "Q"}));
    }
    return letters(kVowels);
  }
  if (TargetIs("KVY1", 6)) {
    // Twenty options, 0 to 9 and 90 to 99. AnswerFor gives the same card prefix to numbers in this
    // book, so the two must change together.
    if (IsBook(TQMODE::KVY3)) return numbers(Concat(Numbers(0, 9), Numbers(90, 99)), ID_L3);
    if (IsBook(TQMODE::YWP3)) return numbers(Numbers(1, 5));
    return numbers(Numbers(0, 10));
  }
  if (Contains(target, "number")) {
    if (IsBook(TQMODE::KVY2)) return numbers(Numbers(0, 20));
    if (IsBook(TQMODE::YWP3)) return numbers(Numbers(1, 5));
    return numbers(Numbers(0, 5));
  }
  if (TargetIs("KVY1", 3)) {
    SetCompanionInCenter();
    if (IsBook(TQMODE::KVY1)) return shapes({"1", "2", "3"});
    if (IsBook(TQMODE::KVY2)) return shapes({"1", "2", "3", "4"});
    return shapes({"1", "3", "2"});
  }
  // Either the target or the slug leads here, and then the activity's picture decides which shapes
  // are offered.
  if (TargetIs("YWP3", 10) || WritesShapes(slug)) {
    const std::string& picture = ImageChallenge();
    if (picture == "ui_logo_shapes_square_circle_pencil") return shapes({"1", "3"});
    if (picture == "ui_logo_shapes_triangle_square_circle_pencil") {
      return shapes({"1", "2", "3", "4"});
    }
    return shapes({"1", "3", "2"});
  }
  if (slug == "KIN_LIN_1_Uppercase" || slug == "KIN_LIN_2_Lowercase") {
    if (IsBook(TQMODE::DXQ2)) return letters(Concat(kVowels, {"M", "P", "S", "L", "T"}));
    return letters(kVowels);
  }
  // Shapes have returned above, so a slug without "Numbers" means letters here.
  if (!WritesNumbers(slug)) return letters(kVowels);
  if (IsBook(TQMODE::YWP3)) return numbers(Numbers(1, 5));
  return numbers(Numbers(0, 10));
}

void Challenge_C2::SetShape() {
  GridOptions chosen = ChooseOptions();
  BuildGrid(chosen);
}

void Challenge_C2::BuildGrid(const GridOptions& chosen) {
  SayGrid(chosen);
  DealGrid(chosen);
}

void Challenge_C2::SayGrid(const GridOptions& chosen) {
  // An empty instruction makes a silent grid with no banner, as ChooseOptions asks for shapes
  // outside Spanish.
  if (!gridGeneric || chosen.instruction.empty()) return;
  const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(chosen.instruction);
  gridGeneric->PlayInstruction(clip);
  // The banner shows what is said, over the grid.
  Banner().SetLinesByLeght(Texts::GetTextActivities(chosen.instruction));
  // The banner outlasts the clip by one: a length of 4 gives 5. With no clip it stays for 3.
  Banner().ShowMessage(clip ? clip->Length() + 1 : 3);
}

void Challenge_C2::DealGrid(const GridOptions& chosen) {
  if (!gridGeneric) return;
  // Stored before the category is compared, so it holds the choice even when no grid is dealt.
  optionsGrid = chosen.options;
  if (Controller().currentAccessInfo.categoryActivity != chosen.category) {
    LogWarning("<grid><challenge> - the options do not match the activity's category");
    return;
  }
  // No pictures: the grid shows the textures of its kind of option.
  gridGeneric->typeGrid = chosen.type;
  gridGeneric->DealPicks({.options = optionsGrid, .cardPrefix = chosen.prefix},
                         [this](const std::string& option) { HandleAction(option); });
}

void Challenge_C2::HandleAction(const std::string& option) {
  LogInfo("<grid><challenge> - OptionSelected() {}", option);
  const std::string& slug = Slug();
  Asset<AudioClip> clip;
  if (WritesShapes(slug)) {
    // The option is a shape's number and the clip needs its name: "3" leads to "square".
    const std::optional<ShapeInfo> shape = GetShapeInfo(std::atoi(option.c_str()));
    clip = UIGridGeneric::GetOptionSelect(std::nullopt, shape ? shape->nameAudio : option, "SHAPE");
  } else if (AppModes::IsCubeMode() || !Clips::IsAConsonant(Text(option))) {
    clip = WritesNumbers(slug) ? Clips::GetAudioClipTeacherNumber(option)
                               : Clips::GetAudioClipTeacherLetter(option);
  } else {
    clip = Clips::GetAudioClipAlphabetPhonetic(
        Clips::ReviewConsonantString(Text(option).ToLower()).Utf8());
  }
  LogInfo("<grid><challenge><letter> - EnableChallenge()");
  // The option first chosen is written: a second choice before its level starts is ignored.
  if (!IsPicking()) BuildLevelAhead(LevelName(0), 0, {option});
  Picked(*gridGeneric, option, std::move(clip), Repick::Ignored);
}

void Challenge_C2::PlayPicked(const std::string& /*option*/) {
  const CATEGORY_ACTIVITY category = Controller().currentAccessInfo.categoryActivity;
  if (InSchoolPlay() && containerButtonFoneticSound &&
      (category == CATEGORY_ACTIVITY::UPPER || category == CATEGORY_ACTIVITY::LOWER)) {
    containerButtonFoneticSound->SetActive(true);
  }
  ShowCompanionInCamera(true);
  const int items = InSchoolPlay() ? OPTIONS_BY_TIME_SCHOOL_BRINKO : OPTIONS_BY_TIME;
  BeginPlay();
  LevelBar().SetLevelInfo(Levels{items}, 0, true);
  // The sources stay on the object from one pick to the next, so they are added only once.
  if (sounds.empty()) AddAudioChallenge();
  SetLevel(LevelBar().infoLevels[0]);
}

void Challenge_C2::SetLevel(Level& lv) {
  numLv = Controller().currentLevel;
  LogInfo("<grid><challenge> - SetLevel() numLv {}", numLv);
  // currentLevel may have gone past the last entry, so the index is held to it: with one level and
  // numLv 1, entry 0 is used. The pointer leads into the bar's own list, not to a copy.
  level = &LevelBar().infoLevels[std::min(numLv, LevelBar().infoLevels.Count() - 1)];
  if (lv.numLevel <= 4) NextLevel();
}

void Challenge_C2::NextLevel() {
  if (gameObjectLevel) gameObjectLevel->Destroy();
  CreateLevel();
}

void Challenge_C2::CreateLevel() {
  LogInfo("<grid><challenge><letter>  - CreateLevel(): {} numLevel: {} levels: {}",
          UIGridGenericCard::cardTwoObjects, level->numLevel, levels.size());
  // numLevel counts from 1 and the list of templates from 0: level 2 is at index 1.
  const int index = InCubePlay() ? level->numLevel - 1 : 0;
  const std::string name = LevelName(index);
  const std::string path = kLevelsFolder + name;
  if (InCubePlay()) LogInfo("<grid><challenge><letter> - pathPrefab{}", path);
  Ref<Object> created;
  if (levelAhead && levelAheadName == name) {
    // Built while the level before played: it wakes and starts now, as a new one would.
    created = std::exchange(levelAhead, {});
    created->SetParent(object, Keep::Local);
    // The lists go along with the level they belong to, replacing those of the level before.
    picturesNow = std::move(picturesNext);
    voicesNow = std::move(voicesNext);
  } else {
    const Asset<ObjectTemplate> prefab = Templates::Find(path);
    // BuildLevelAhead merely returns when a template is missing; here there would be no level to
    // play, so it throws.
    if (!prefab) throw std::runtime_error("no level template " + path);
    created = prefab->Instantiate(object);
  }
  gameObjectLevel = created;
  created->SetActive(true);
  // Later siblings are drawn over earlier ones, so the button is moved to the end again after a
  // level is added.
  if (containerButtonFoneticSound) containerButtonFoneticSound->SetAsLastSibling();
  PlaceLevel(*created);
  // Only cube play knows its next level beforehand; elsewhere HandleAction builds one from the
  // option picked. This must follow the moves above, as it overwrites picturesNext and voicesNext.
  // At the fourth level, 3 + 1 is not below 4 and nothing more is built.
  if (InCubePlay() && index + 1 < static_cast<int>(levels.size()))
    BuildLevelAhead(LevelName(index + 1), index + 1, {});
}

// Takes back what PlayPicked brought up: the sound button, the level, the companion and the bar.
// The audio sources stay for the next pick.
void Challenge_C2::BackToPick() {
  if (containerButtonFoneticSound) containerButtonFoneticSound->SetActive(false);
  if (gameObjectLevel) gameObjectLevel->Destroy();
  ShowCompanionInCamera(false);
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
}

}  // namespace brinko
