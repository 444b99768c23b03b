/*
 * Runs three levels: collect as many stickers as the target word asks for, do the same and also
 * choose singular or plural, and put words into slots to form a phrase. Deal prepares the level's
 * half of the board and disables its buttons; drops then fill objectsPutted or placed and enable
 * them again. Nothing is judged until a button is pressed, when Validate01, Validate02 or
 * Validate03 compares what was gathered with target or currentPhrase. Both outcomes lock the board
 * and lead on, and ClearGame empties the gathered answers.
 */
#include "games/agreement/nouns_plural_singular/nouns_plural_singular.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::nouns_plural_singular {
namespace {

using Game = Challenge_LIN_VIS_Nouns_Plural_Singular;

constexpr std::string_view kGeneral = "companion_play_with_sing_plur";
constexpr std::string_view kInstructions[] = {"companion_drag_amount_sust",
                                              "companion_drag_amount_sust_and_validate",
                                              "companion_drag_drop_shelf_phrase"};
constexpr Color kSingularColor = theme::kSky;
constexpr Color kPluralColor = theme::kLilac;

// An id repeated in a set makes a plural target, and the repeats give the number of stickers asked
// for: "sun" wants one, "shovel" three.
const StickerSet kWords01[] = {
    {"sailboat", "sailboat", "shovel", "shovel", "shovel", "sun"},
    {"leaf", "leaf", "leaf", "leaf", "octopus", "fish"},
    {"sailboat", "sailboat", "shovel", "shovel", "shovel", "fish"},
    {"sailboat", "sailboat", "shovel", "shovel", "shovel", "octopus"},
    {"leaf", "leaf", "leaf", "leaf", "octopus", "fish"},
};

// The ball is the pelota, whose plural the word book writes as pelotas.
const StickerSet kWords02[] = {
    {"star", "ant", "ant", "pineapple", "pineapple", "bill"},
    {"star", "ball_pelota", "ball_pelota", "ant", "ant", "dice"},
    {"star", "ball_pelota", "ball_pelota", "pineapple", "pineapple", "dice"},
    {"star", "ball_pelota", "ball_pelota", "ant", "ant", "bill"},
};

// Each row is a phrase in the wanted order, then its distractors. Rounds reads three of each, so
// neither list may be shorter.
const PhraseOrder kPhrases[] = {
    {{"the_la", "frog", "croak"}, {"the_la", "ship", "sails"}},
    {{"the_los", "dolphin_s", "swims_2"}, {"the", "ship_s", "sails"}},
    {{"the", "dog", "barks"}, {"the_la", "motorcycle_s", "red_f"}},
    {{"the", "rabbit", "jumps"}, {"the_la", "rat", "to_fly"}},
    {{"the_los", "panda_s", "sleeps"}, {"the_la", "bears_f", "eats"}},
    {{"the", "scientific", "researches"}, {"the_las", "teacher", "runs"}},
};

// Turns "leaf_s" into "leaf" and leaves "sun" alone; a singular id must therefore not end in "_s"
// itself.
std::string WithoutPlural(const std::string& id) {
  return id.ends_with("_s") ? id.substr(0, id.size() - 2) : id;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();

  Object& part1 = theme::AddBox(board.area, "Shelves");
  game.part1 = part1;
  game.targetText = theme::AddPill(part1, "Target", {}, {.y = 0.92f, .w = 120, .h = 36},
                                   {.color = kWhite, .size = 20})
                        .object;
  Image& shelf = theme::AddPicture(part1, "Shelf", {}, {.y = 0.66f, .w = -8, .h = 110});
  Object& grid = *theme::AddGrid(*shelf.object, "Stickers", {.w = -12, .h = -8},
                                 {.cell = {50, 48}, .columns = 3, .spacing = 6})
                      .object;
  const theme::Card sticker = theme::AddCaptionedCard(grid, "Sticker", {}, {}, {});
  kit::Piece& piece = kit::MakePiece(sticker.object);
  piece.judgedByLastTouched = true;
  piece.onPress.Bind(game, &Game::PlaySound);
  piece.onDrop.Bind(game, &Game::OnDropSticker);
  game.stickers = kit::AddDealer(sticker.object);
  Image& zone = theme::AddDropZone(part1, "Zone", {.y = 0.34f, .w = 140, .h = 62});
  game.dropZone = zone.object;
  Object& icons =
      *theme::AddGrid(*zone.object, "Dropped", {.w = -8, .h = -8}, {.cell = {22, 22}, .spacing = 3})
           .object;
  game.dropped = kit::AddDealer(*theme::AddPicture(icons, "Icon").object);
  Object& buttons = *theme::AddRow(part1, "Buttons", {.y = 0.11f, .h = 34}, 6).object;
  game.buttonSingular =
      theme::AddButton(buttons, "Singular", Texts::GetTextNameCharacter("singular"),
                       {.w = 56, .h = 30}, kSingularColor)
          .object;
  game.buttonSingular->Get<Button>()->onClick.Bind(game, &Game::ValidateIsSingular02);
  game.buttonPlural = theme::AddButton(buttons, "Plural", Texts::GetTextNameCharacter("plural"),
                                       {.w = 56, .h = 30}, kPluralColor)
                          .object;
  game.buttonPlural->Get<Button>()->onClick.Bind(game, &Game::ValidateIsPlural02);
  game.buttonReady =
      theme::AddButton(buttons, "Ready", Texts::GetTextUI("ui_ready"), {.w = 48, .h = 30}).object;
  game.buttonReady->Get<Button>()->onClick.Bind(game, &Game::ValidateReady);

  Object& part2 = theme::AddBox(board.area, "Phrase");
  game.part2 = part2;
  Image& board2 = theme::AddPicture(part2, "Shelf", {}, {.y = 0.7f, .w = -8, .h = 100});
  Object& pillGrid = *theme::AddGrid(*board2.object, "Pills", {.w = -12, .h = -10},
                                     {.cell = {52, 26}, .columns = 3, .spacing = 6})
                          .object;
  const theme::Pill pill = theme::AddPill(pillGrid, "Pill", {}, {}, {.size = 13});
  kit::Piece& word = kit::MakePiece(pill.object);
  word.judgedByLastTouched = true;
  word.onPress.Bind(game, &Game::PlaySound);
  word.onDrop.Bind(game, &Game::OnDropWord);
  game.pills = kit::AddDealer(pill.object);
  Object& row = *theme::AddRow(part2, "Slots", {.y = 0.38f, .h = 34}, 4).object;
  game.slots = kit::AddDealer(*theme::AddDropZone(row, "Slot", {.w = 54, .h = 30}).object);
  theme::AddLabel(*game.slots->model, "Text", {}, {.w = -4, .h = -2},
                  {.size = 13, .font = Typeface::PrintBold});
  game.buttonConfirm = theme::AddButton(part2, "Confirm", Texts::GetTextUI("ui_ready"),
                                        {.y = 0.12f, .w = 70, .h = 32})
                           .object;
  game.buttonConfirm->Get<Button>()->onClick.Bind(game, &Game::Validate03);
}

}  // namespace

std::span<const StickerSet> Shelf(int level) {
  if (level == 1) return kWords01;
  return kWords02;
}

std::span<const PhraseOrder> Phrases() {
  return kPhrases;
}

std::vector<std::string> PhraseOrder::GetAllWordsScrambled() const {
  std::vector<std::string> all = sequence;
  all.insert(all.end(), distractors.begin(), distractors.end());
  Random::Shuffle(all);
  return all;
}

std::string Target::Base() const {
  return WithoutPlural(pickedWord);
}

// For a set that begins "star", "ant", "ant", index 0 gives "star" once and index 1 gives "ant_s"
// twice. The count is taken with the bare id, and the ending is added afterwards. The index must
// lie within the set.
Target TargetIn(const StickerSet& set, int index) {
  Target target{.pickedWord = set[index],
                .wordRepeatedTimes = static_cast<int>(std::ranges::count(set, set[index]))};
  if (target.wordRepeatedTimes > 1) target.pickedWord += "_s";
  return target;
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {3, 3, 3};
  words01.assign(std::begin(kWords01), std::end(kWords01));
  words02.assign(std::begin(kWords02), std::end(kWords02));
  phrases.assign(std::begin(kPhrases), std::end(kPhrases));
  Random::Shuffle(phrases);
  // Kept because SetNumber tints the zone with a button's colour and Deal has to put this one
  // back.
  dropBlockColorInitial = dropZone->Get<Image>()->color;
  selected01 = 0;
  levelOfShelf = 0;
  phraseIndex = 0;
  onceInstruction = false;
  for (const Ref<Object>& part : {part1, part2}) {
    part->Find("Shelf")->Get<Image>()->sprite = Picture("wood_shelf_bg");
  }
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // The answers gathered in a turn live in these three fields. Stickers left in objectsPutted
  // would spoil the next count, and an empty setNouns02 means that no number has been chosen.
  objectsPutted.clear();
  setNouns02.clear();
  placed.clear();
}

void Game::DealShelf(std::vector<StickerSet>& sets) {
  // selected01 serves both lists, so it restarts when the level changes. If it stood at 3, the
  // second list would otherwise begin with its fourth set.
  if (levelOfShelf != currentLevel) selected01 = 0;
  levelOfShelf = currentLevel;
  StickerSet set = At(sets, selected01);
  // The index moves on at each deal, whether or not the answer turns out right. After the last set
  // the list is shuffled and starts over, which keeps the index in range; set is a copy, so this
  // does not disturb it.
  if (++selected01 == Count(sets)) {
    Random::Shuffle(sets);
    selected01 = 0;
  }
  // The draw is over positions, not over distinct words: in a set with four "leaf" the target is
  // "leaf_s" four times in six.
  target = TargetIn(set, Random::Range(0, Count(set)));
  Random::Shuffle(set);
  kit::SetText(*targetText, Texts::GetTextNameCharacter(target.pickedWord));
  for (const std::string& id : set) {
    stickers->Deal(id, [&](Object& sticker) {
      kit::SetPicture(sticker, Picture("sticker_" + id + "_1"));
      kit::SetText(sticker, kit::WordText(id));
    });
  }
}

void Game::Deal() {
  part1->SetActive(currentLevel < 2);
  part2->SetActive(currentLevel == 2);
  if (currentLevel < 2) {
    dropZone->Get<Image>()->color = dropBlockColorInitial;
    // On the second level Ready stays hidden until SetNumber shows it, so a number is chosen
    // before the answer is judged.
    buttonReady->SetActive(currentLevel == 0);
    buttonReady->Get<Button>()->interactable = false;
    buttonSingular->SetActive(currentLevel == 1);
    buttonPlural->SetActive(currentLevel == 1);
    buttonSingular->Get<Button>()->interactable = false;
    buttonPlural->Get<Button>()->interactable = false;
    DealShelf(currentLevel == 0 ? words01 : words02);
  } else {
    // Each turn asks the next phrase, and after the last one the first comes again.
    currentPhrase = At(phrases, phraseIndex % Count(phrases));
    ++phraseIndex;
    for (const std::string& id : currentPhrase.GetAllWordsScrambled()) {
      kit::SetText(pills->Deal(id), kit::WordText(id));
    }
    for (size_t i = 0; i < currentPhrase.sequence.size(); ++i) {
      kit::SetText(slots->Deal(fmt::format("Slot{}", i)), {});
    }
    // An empty string marks a free slot, so no word id may be empty.
    placed.assign(currentPhrase.sequence.size(), "");
    buttonConfirm->Get<Button>()->interactable = false;
  }
}

Task Game::Ask() {
  ShowBoard();
  float general = 0;
  // The general instruction is given once after each Prepare; in later turns general stays 0 and
  // adds no wait.
  if (!std::exchange(onceInstruction, true)) general = Instruct(kGeneral);
  co_await Seconds(0.1f);
  (currentLevel < 2 ? stickers : pills)->Freeze();
  if (currentLevel == 2) slots->Freeze();
  Unlock();
  co_await Seconds(general);
  co_await Seconds(Instruct(kInstructions[currentLevel]));
}

void Game::OnDropSticker(kit::Piece& sticker, Object& zone) {
  if (zone.name != "Zone") return;
  const std::string& id = sticker.object->name;
  dropped->Deal(id,
                [&](Object& icon) { icon.Get<Image>()->sprite = Picture("sticker_" + id + "_1"); });
  // Stickers are only collected here, with no check of kind or amount. Nothing takes one out again
  // within the turn, and the checks do not depend on their order.
  objectsPutted.push_back(id);
  sticker.Retire();
  sticker.object->SetActive(false);
  if (currentLevel == 0) {
    buttonReady->Get<Button>()->interactable = true;
  } else {
    buttonSingular->Get<Button>()->interactable = true;
    buttonPlural->Get<Button>()->interactable = true;
  }
}

void Game::OnDropWord(kit::Piece& pill, Object& slot) {
  const std::vector<Ref<Object>> all = slots->Dealt();
  // The slot's position among the dealt slots is its position in the phrase. For an object that is
  // no slot the search ends at the list's size, which the range test turns away, as it does slots
  // already filled.
  const int index = static_cast<int>(std::ranges::find(all, Ref<Object>(slot)) - all.begin());
  if (index >= Count(placed) || !placed[index].empty()) return;
  placed[index] = pill.object->name;
  kit::SetText(slot, kit::WordText(pill.object->name));
  pill.object->Destroy();
  // Confirm opens once no slot is free. A placed word stays, since its pill is gone and the slot
  // refuses another.
  if (std::ranges::count(placed, "") == 0) buttonConfirm->Get<Button>()->interactable = true;
}

// The zone takes the chosen button's colour. Pressing the other button replaces the choice, and
// stickers may still be added before Ready is pressed.
void Game::SetNumber(const std::string& number, Object& button) {
  PlaySound(number);
  dropZone->Get<Image>()->color = button.Get<Image>()->color;
  buttonReady->SetActive(true);
  buttonReady->Get<Button>()->interactable = true;
  setNouns02 = number;
}

void Game::ValidateIsSingular02() {
  SetNumber("singular", *buttonSingular);
}

void Game::ValidateIsPlural02() {
  SetNumber("plural", *buttonPlural);
}

void Game::ValidateReady() {
  if (currentLevel == 0) return Validate01();
  Validate02();
}

// For "leaf_s" in a set with four leaves, those four are right; three leaves, or four and a fish,
// are wrong.
void Game::Validate01() {
  if (!IsAsking()) return;
  const bool others = std::ranges::any_of(
      objectsPutted, [&](const std::string& id) { return id != target.Base(); });
  if (others || Count(objectsPutted) != target.wordRepeatedTimes) return OnDropWrong();
  OnDropCorrect();
}

void Game::Validate02() {
  if (!IsAsking()) return;
  const int count = Count(objectsPutted);
  const bool others = std::ranges::any_of(
      objectsPutted, [&](const std::string& id) { return id != target.Base(); });
  // The amount has to match the target, and the number chosen has to match the amount. For
  // "ant_s", two ants with "plural" pass, while two ants with "singular" or one ant with "plural"
  // fail.
  if (others || count != target.wordRepeatedTimes || (setNouns02 == "singular" && count != 1) ||
      (setNouns02 == "plural" && count < 2) || setNouns02.empty())
    return OnDropWrong();
  OnDropCorrect();
}

void Game::Validate03() {
  if (!IsAsking()) return;
  // Words are compared by id and position, so in the phrase with two "the_la" pills either one
  // fits the first slot.
  if (placed != currentPhrase.sequence) return OnDropWrong();
  OnDropCorrect();
}

void Game::OnDropCorrect() {
  Lock();
  // This activity keeps no cards.
  Record(currentLevel == 2 ? "phrase" : target.pickedWord, true, kNoCard);
  std::vector<kit::Clip> clips;
  // Only the phrase level fills the list, with its words in order; the shelf levels pass it on
  // empty.
  if (currentLevel == 2) {
    for (const std::string& id : currentPhrase.sequence)
      clips.push_back(Sound(id));
  }
  Win(PlayRight(clips) + 0.3f);
}

void Game::OnDropWrong() {
  Lock();
  Record(currentLevel == 2 ? "phrase" : target.pickedWord, false, kNoCard);
  PlayWrong();
  // A wrong answer costs the item: the next turn brings another.
  StartGame(3);
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const int level : {1, 2}) {
    for (const StickerSet& set : Shelf(level)) {
      // Every position gets a round, so a repeated word gives several with the same label: four
      // leaves yield "level 1 leaf_s" four times. The nine sets of six make 54 rounds.
      for (int index = 0; index < Count(set); ++index) {
        const Target target = TargetIn(set, index);
        kit::WordRound& round = rounds.emplace_back(
            kit::WordRound{.label = fmt::format("level {} {}", level, target.pickedWord)});
        // The position is added to keep equal stickers apart: "leaf 0" to "leaf 3" are four
        // options, all of them right and needed for "leaf_s".
        for (int each = 0; each < Count(set); ++each)
          round.options.push_back(fmt::format("{} {}", set[each], each));
        for (int each = 0; each < Count(set); ++each)
          if (set[each] == set[index]) round.right.push_back(fmt::format("{} {}", set[each], each));
        round.needed = target.wordRepeatedTimes;
        for (const std::string& id : set)
          round.pictures.push_back("sticker_" + id + "_1");
        round.clips = {set.begin(), set.end()};
        round.clips.push_back(target.pickedWord);
      }
    }
  }
  for (const PhraseOrder& phrase : kPhrases) {
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("{}", fmt::join(phrase.sequence, " "))});
    for (int each = 0; each < 6; ++each) {
      // Indices 0 to 2 read the phrase and 3 to 5 the distractors, so 4 reads distractors[1].
      const std::string& id = each < 3 ? phrase.sequence[each] : phrase.distractors[each - 3];
      round.options.push_back(fmt::format("{} {}", id, each));
      if (each < 3) round.right.push_back(round.options.back());
      round.clips.push_back(id);
    }
    round.needed = 3;
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Nouns_Plural_Singular", Rounds);
  // The recordsNoAnswers flag goes with the kNoCard that both outcomes pass to Record.
  Activities::Register({.slug = "LIN_VIS_Nouns_Plural_Singular",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::nouns_plural_singular
