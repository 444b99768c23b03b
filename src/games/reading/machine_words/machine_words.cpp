/*
 * Runs a claw machine full of word figures, from which the child catches the words with the
 * level's consonant group. Deal turns the words from DropOrder into rows for the machine; then
 * Update passes on the stick's direction and LaunchClaw sends the claw down. The machine reports
 * back through OnCorrect and OnIncorrect, which record the catch, and the last catch needed wins
 * the level. The free functions count levels from 1, while Say indexes with currentLevel, which
 * counts from 0.
 */
#include "games/reading/machine_words/machine_words.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/touch/joystick.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/palette.h"

namespace brinko::machine_words {
namespace {

using Game = Challenge_LIN_KIN_Machine_Words_1;

constexpr std::string_view kSlug = "LIN_KIN_Machine_Words_1";
constexpr CardSet kCards{"CAC_DGC1", {{"UAC_DGC1TL", 6}, {"UAC_DGC1TR", 8}, {"UAC_DGC1TLR"}}};
constexpr std::string_view kBothGroups = "NAME_TL_TR";
constexpr std::string_view kClassify = "companion_help_me_classify_words_with";
constexpr std::string_view kCatch = "companion_move_the_claw_and_catch_words_with_group";
/// The level's letters, as its clips name them.
constexpr std::string_view kTargets[] = {"tr", "tl", "tr_tl"};
// These equal the numbers of words with a group in kWords: four at level 1, four at level 2, and
// four with "tr" plus two with "tl" at level 3. Keep the two tables in step when words are added
// or removed.
constexpr int kCatches[] = {4, 4, 6};
constexpr int kSkins = 10;
/// How far the stick is pushed before the claw moves.
constexpr float kStickDeadZone = 0.3f;

// Each level puts all its words in the machine; those of no group are there to be left alone.
constexpr MachineClawWord kWords[] = {
    {1, "star", "tr"},    {1, "triangle", "tr"},  {1, "train", "tr"},     {1, "sled", "tr"},
    {1, "tiger", ""},     {1, "tree", ""},        {2, "athletics", "tl"}, {2, "athletic", "tl"},
    {2, "atlas", "tl"},   {2, "athlete", "tl"},   {2, "tiger", ""},       {2, "tree", ""},
    {2, "anchor", ""},    {2, "lectern", ""},     {3, "oyster", "tr"},    {3, "letter", "tr"},
    {3, "trumpet", "tr"}, {3, "clover", "tr"},    {3, "atlantic", "tl"},  {3, "atlanta", "tl"},
    {3, "banana", ""},    {3, "pencil_case", ""}, {3, "notebook", ""}};

// Ignores ASCII case, so "TR" and "tr" get the same card. Whatever else comes in, an empty group
// included, gets the "tl" card.
UniqueCard GroupCard(std::string_view group) {
  return AsciiLower(group) == "tr" ? kCards["UAC_DGC1TR"] : kCards["UAC_DGC1TL"];
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.machine = kit::AddClawMachine(board.area, "Machine", {.h = -66, .dy = 33});
  game.machine->paintedGroups = {"tr"};
  game.machine->paintedColor = theme::kOrange;
  game.machine->boxColor = theme::kSky;
  // The machine judges the catch and calls one of these two handlers; the game compares no words
  // itself.
  game.machine->onCorrect.Bind(game, &Game::OnCorrect);
  game.machine->onIncorrect.Bind(game, &Game::OnIncorrect);
  game.stick = AddStick(board.area, {.x = 0.28f, .y = 0, .w = 58, .h = 58, .dy = 31});
  Button& launch = theme::AddIconButton(
      board.area, "Launch", "down", {.x = 0.72f, .y = 0, .w = 54, .h = 54, .dy = 31}, theme::kRed);
  launch.onClick.Bind(game, &Game::LaunchClaw);
  game.launchButton = launch.object;
}

}  // namespace

std::span<const MachineClawWord> Words() {
  return kWords;
}

std::vector<std::string> TargetGroups(int level) {
  // The level has to be 1 to 3, or this reads outside the table. The joined name "tr_tl" becomes
  // two groups, and their order is the one in which GroupOf tries them.
  const std::string_view target = kTargets[level - 1];
  if (target == "tr_tl") return {"tr", "tl"};
  return {std::string(target)};
}

std::string GroupOf(std::string_view id, int level) {
  // The search runs on the name and not on the id, in lower case like the groups. A name with "tr"
  // gives "tr" at levels 1 and 3 but an empty result at level 2, where "tl" is the one target.
  const Text name = kit::WordGame::Name(id).ToLower();
  for (const std::string& group : TargetGroups(level)) {
    if (name.Contains(group)) return group;
  }
  return "";
}

int CatchesToWin(int level) {
  return kCatches[level - 1];
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (int level = 1; level <= 3; ++level) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{
        .label = fmt::format("level {}", level),
        .needed = CatchesToWin(level),
        .clips = {std::string(kClassify), std::string(kCatch), std::string(kTargets[level - 1])}});
    for (const MachineClawWord& word : kWords) {
      if (word.level != level) continue;
      round.options.emplace_back(word.id);
      round.clips.emplace_back(word.id);
      // The right words come from the names here, while Deal gives the machine the group written
      // in kWords, so the two have to agree for each word.
      if (!GroupOf(word.id, level).empty()) round.right.emplace_back(word.id);
    }
  }
  return rounds;
}

void Game::Prepare() {
  // The same numbers that OnCorrect counts up to, one step for each right catch.
  levels = {kCatches[0], kCatches[1], kCatches[2]};
  PlayMusic("POL-chubby-cat-short");
  for (int i = 1; i <= kSkins; ++i) {
    skins.push_back(vfs.Require<Texture>(fmt::format("textures/page-{}", i)));
  }
  Random::Shuffle(skins);
  // Every skin is ready before its figure drops in, whichever round that is.
  std::vector<kit::ClawPrizeRow> kinds;
  for (const Asset<Texture>& skin : skins)
    kinds.push_back({.skin = skin});
  machine->Stock(kinds);
}

Asset<Texture> Game::NextSkin() {
  // Steps first and reads afterwards, so the first skin given out is skins[1], and skins[0]
  // follows skins[9]. The index runs on between deals: if six words take 1 to 6, the next eight
  // take 7, 8, 9 and then 0 to 4. No level has more than nine words, so the ten places don't
  // repeat within a deal. With no skins the result is an empty asset.
  skinIndex = skinIndex < Count(skins) - 1 ? skinIndex + 1 : 0;
  return skins.empty() ? Asset<Texture>() : skins[skinIndex];
}

std::vector<MachineClawWord> DropOrder(int level) {
  std::vector<MachineClawWord> words;
  for (const MachineClawWord& word : kWords) {
    if (word.level == level) words.push_back(word);
  }
  Random::Shuffle(words);
  // The stable partition keeps the shuffled order inside both parts. At level 3 the three words of
  // no group come first, then the other six with "tr" and "tl" mixed.
  std::ranges::stable_partition(words,
                                [](const MachineClawWord& word) { return word.group.empty(); });
  return words;
}

void Game::Deal() {
  // Starts over with each new filling of the machine, so catches don't carry over to the next
  // level.
  count = 0;
  current.clear();
  std::vector<kit::ClawPrizeRow> rows;
  for (const MachineClawWord& word : DropOrder(LevelNumber())) {
    current.push_back(word);
    rows.push_back({.id = std::string(word.id),
                    .word = Name(word.id),
                    .group = std::string(word.group),
                    .skin = NextSkin()});
  }
  machine->NewGame(std::move(rows));
}

float Game::Say(std::string_view id, bool hideWhenDone) {
  const std::string_view target = kTargets[currentLevel];
  // The text spells out both groups at level 3, ending in "TR y TL.", and ends in "TR." at level
  // 1. The clip is still looked up by the joined name "tr_tl".
  const Text letters = target == "tr_tl" ? Text("TR y TL") : Text(AsciiUpper(target));
  return Banner().ShowMessageWithAudio(Texts::GetTextActivities(id) + " " + letters + ".",
                                       {Sound(id), Sound(target)}, hideWhenDone);
}

Task Game::Ask() {
  ShowBoard();
  // Play opens before the lines are spoken, so the child can steer meanwhile. The first line hides
  // when it is done; the second is asked to stay on the banner.
  Unlock();
  co_await Seconds(Say(kClassify, true));
  Say(kCatch, false);
}

void Game::Update() {
  kit::WordGame::Update();
  // While IsAsking is false the stick counts as centred, so a moving claw gets Move(0) even if the
  // stick is still pushed.
  const float x = IsAsking() ? stick->X() : 0;
  const int direction = x > kStickDeadZone ? 1 : x < -kStickDeadZone ? -1 : 0;
  // The machine hears of changes of direction, not of every frame. A push of 0.3 still gives 0,
  // 0.31 gives 1 and -0.5 gives -1.
  if (direction == steering) return;
  steering = direction;
  machine->Move(direction);
}

void Game::LaunchClaw() {
  machine->Launch();
}

void Game::OnCorrect(const std::string& id, const std::string& group) {
  // A right catch makes two records: the word on its group's card, and kBothGroups on the card for
  // the two groups together.
  Record(AsciiLower(id), true, GroupCard(group));
  Record(kBothGroups, true, kCards["UAC_DGC1TLR"]);
  // The base class has to be named, because Game::Say hides the Say that takes a list of sounds.
  kit::TurnGame::Say({kit::Effect("Touch/card_success"), Sound(id),
                      Congratulations::GetAudioClipRandomCongratulation()});
  // count goes up before the test. At level 1 the first three catches call CountWin and play goes
  // on; the fourth locks the board and wins.
  if (++count < CatchesToWin(LevelNumber())) {
    CountWin();
    return;
  }
  Lock();
  Win(3);
}

// A wrong catch counts against the group card alone: the word caught last time was right.
void Game::OnIncorrect(const std::string& /*id*/, const std::string& /*group*/) {
  // The caught word itself isn't recorded, and count stays as it was, so a wrong catch costs no
  // progress.
  Record(kBothGroups, false, kCards["UAC_DGC1TLR"]);
  kit::TurnGame::Say({kit::Effect("Touch/card_wrong")});
}

void Register() {
  Activities::Register({.slug = std::string(kSlug),
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = kCards,
                        .hubs = {{CatalogueList::hubsWYJ20, std::string(kSlug)}},
                        .books = {TQMODE::WYJ20}});
  kit::WordRounds::Register(std::string(kSlug), Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::machine_words
