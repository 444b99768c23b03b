/*
 * Plays three kinds of round: dragging a verb into a trade's phrase, ordering the segments of an
 * animal's phrase, and choosing the tense of a phrase. BuildScene makes a panel for each and binds
 * its input; Deal then shows one panel and fills it from the item drawn, and Ask gives the
 * instruction before it unlocks the round. The drop and click handlers judge by object names,
 * which must therefore stay equal to the ids, segments and tenses dealt. A finished round goes
 * through NextLevel.
 */
#include "games/grammar/verbs/verb_time.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::verbs {
namespace {

using Game = Challenge_LIN_VIS_Identify_Verb_Time;

// OnArrowDrop counts up to this number and not to the arrows dealt, so every level 2 phrase text
// has to split into exactly three parts.
constexpr int kSegments = 3;
constexpr std::string_view kInstructions[] = {"companion_look_drag_verb",
                                              "companion_sort_verb_subject",
                                              "companion_read_and_select_verb_time"};

// Levels count from 1 here. The third column is the missing verb in level 1 and the tense in level
// 3; level 2 needs none, as its answer is the order of the segments in the text. Each id is also
// the tail of its text and sound keys.
const VerbItem kItems[] = {
    {1, "fireman", "turn_off", {"investigate", "cut", "run", "paint", "dance"}},
    {1, "detective", "investigate", {"turn_off", "cut", "run", "paint", "dance"}},
    {1, "gardener", "cut", {"turn_off", "investigate", "run", "paint", "dance"}},
    {1, "athlete", "run", {"turn_off", "investigate", "cut", "paint", "dance"}},
    {1, "artist", "paint", {"walk", "explore", "cook", "mount", "run"}},
    {1, "skater", "mount", {"walk", "explore", "cook", "paint", "run"}},
    {1, "explorer", "explore", {"walk", "mount", "cook", "paint", "run"}},
    {1, "chef", "cook", {"walk", "mount", "explore", "paint", "run"}},
    {2, "bee"},
    {2, "worm"},
    {2, "koala"},
    {2, "butterfly"},
    {2, "panda"},
    {2, "ant"},
    {2, "giraffe"},
    {3, "vacationers", "past"},
    {3, "kids", "present"},
    {3, "planet", "future"},
    {3, "kids_group", "present"},
    {3, "classmates", "past"},
    {3, "neighbors", "future"},
    {3, "teacher", "present"},
    {3, "cleaned", "past"},
};

const std::map<std::string, std::string> kTradePictures{
    {"athlete", "acrobat"}, {"chef", "baker"}, {"fireman", "firefighter"}};

// The label sits inside another object, so it is that parent which has to move under the panel.
Label& AddText(const kit::Board& board, Object& panel, const theme::Place& place, float size) {
  Label& label = board.DropText(place, size);
  label.object->Parent()->SetParent(panel, Keep::Local);
  return label;
}

// Builds one arrow as the model of a dealer; BuildScene then makes one dealer's arrows targets and
// the other's draggable. Three rows of 30 with two gaps of 5 take 100 of the grid's 102 units of
// height.
kit::Dealer& AddArrows(Object& panel, float y, Color color) {
  Object& grid = *theme::AddGrid(panel, "Arrows", {.y = y, .h = 102},
                                 {.cell = {140, 30}, .columns = 1, .spacing = 5})
                      .object;
  const theme::Pill arrow =
      theme::AddPill(grid, "Arrow", {}, {}, {.color = color, .size = 13, .radius = 6});
  arrow.face.radii = {theme::Units(4), theme::Units(15), theme::Units(15), theme::Units(4)};
  theme::AddIcon(arrow.object, "next", {.x = 1, .w = 10, .h = 10, .dx = -9}, theme::kSoftInk);
  theme::PlaceAt(*arrow.label.object, {.w = -24, .h = -2, .dx = -5});
  return kit::AddDealer(arrow.object);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Farm);
  Game& game = board.Add<Game>();
  for (const char* name : {"Verb", "Order", "Time"}) {
    game.panels.emplace_back(theme::AddBox(board.area, name));
  }

  Object& verb = *game.panels[0];
  game.card = theme::AddCard(verb, "Card", {.y = 0.83f, .w = 76, .h = 76}).object;
  game.question = AddText(board, verb, {.y = 0.6f, .w = -20, .h = 28}, 12);
  game.targetPhrase = AddText(board, verb, {.y = 0.45f, .w = -20, .h = 38}, 12);
  // Six verbs are dealt, one right and five wrong: two columns by three rows, 82 units high with
  // the gaps, inside 84.
  kit::Dealer& verbs = board.Pills({.y = 0.18f, .h = 84},
                                   {.cell = {76, 24}, .columns = 2, .spacing = 5}, {.size = 12});
  verbs.object->SetParent(verb, Keep::Local);
  game.verbOptions = verbs;
  kit::Piece& option = kit::MakePiece(*verbs.model);
  option.onPress.Bind(game, &Game::PlayVerb);
  option.onDrop.Bind(game, &Game::OnVerbDrop);

  game.arrowDrops = AddArrows(*game.panels[1], 0.76f, kWhite);
  game.arrowDrops->model->Add<BoxCollider2D>();
  game.arrowDrags = AddArrows(*game.panels[1], 0.25f, theme::kYellow);
  kit::MakePiece(*game.arrowDrags->model).onDrop.Bind(game, &Game::OnArrowDrop);

  Object& time = *game.panels[2];
  game.uiTextPhrasePPF = AddText(board, time, {.y = 0.75f, .w = -20, .h = 80}, 14);
  float y = 0.44f;
  // The tense serves as button name, text key and click argument at once, so OnClickTime can
  // compare it with the item and find the button by it.
  for (const std::string tense : {"past", "present", "future"}) {
    theme::AddButton(time, tense, Texts::GetTextNameCharacter(tense).Capitalized(),
                     {.y = y, .w = 100, .h = 28}, theme::kBlue)
        .button.onClick.Bind(game, &Game::OnClickTime, tense);
    y -= 0.14f;
  }
}

}  // namespace

std::span<const VerbItem> TimeItems() {
  return kItems;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {3, 3, 3};
  items = kit::Deck<VerbItem>(kItems);
}

// currentLevel counts from 0 and the items from 1: with currentLevel 1 the second panel shows and
// a level 2 item such as "bee" is taken.
void Game::Deal() {
  for (int level = 0; level < Count(panels); ++level) {
    panels[level]->SetActive(level == currentLevel);
  }
  current = items.Take(currentLevel + 1);
  if (currentLevel == 0) DealVerbs();
  if (currentLevel == 1) DealArrows();
  if (currentLevel == 2) uiTextPhrasePPF->text = Texts::GetTextActivities("p_" + current.id);
}

// Unlock comes last, after the wait for the spoken instruction, so the round opens only once the
// child has heard what to do.
Task Game::Ask() {
  ShowBoard(1);
  co_await Seconds(Instruct(kInstructions[currentLevel]));

  if (currentLevel == 0) {
    verbOptions->Freeze();
    Say({Sound("ivt_q_" + current.id)});
    ShowHand(verbOptions->Find(current.correct), targetPhrase->object);
  } else if (currentLevel == 1) {
    arrowDrags->Freeze();
    // An arrow and its slot share the segment as their name, so the first slot's name finds the
    // arrow that the hand should drag there.
    const Ref<Object> first = arrowDrops->Dealt().front();
    ShowHand(arrowDrags->Find(first->name), first);
  } else {
    Say({Sound("p_" + current.id)});
  }
  Unlock();
}

// For "fireman" the picture is "firefighter_1", the phrase is "ivt_ai_fireman" with its verb
// blanked out, and the pills are "turn_off" and the five distractors in random order. Pills are
// named by the bare verb id, which OnVerbDrop compares.
void Game::DealVerbs() {
  const auto picture = kTradePictures.find(current.id);
  kit::SetPicture(*card,
                  Picture((picture == kTradePictures.end() ? current.id : picture->second) + "_1"));
  question->text = Texts::GetTextActivities("ivt_q_" + current.id);
  targetPhrase->text = kit::WithMarkedGap(Texts::GetTextActivities("ivt_ai_" + current.id));
  std::vector<std::string> verbs = current.distractors;
  verbs.push_back(current.correct);
  Random::Shuffle(verbs);
  for (const std::string& id : verbs) {
    kit::SetText(verbOptions->Deal(id), Texts::GetTextNameCharacter("to_" + id));
  }
}

void Game::DealArrows() {
  const std::vector<Text> segments = Texts::GetTextActivities("ivt_p_" + current.id).Split("/");
  std::vector<Text> mixed = segments;
  Random::Shuffle(mixed);
  // A shuffle can return the original order, which would give the answer away. Swapping the ends
  // turns a, b, c into c, b, a.
  if (mixed == segments) std::swap(mixed.front(), mixed.back());
  for (int index = 0; index < Count(segments); ++index) {
    arrowDrops->Deal(segments[index]);
    kit::SetText(arrowDrags->Deal(mixed[index]), mixed[index]);
  }
}

// Storing the level while reading the old value limits the hint to one showing per level;
// hintedLevel starts at -1, so level 0 gets its hint too.
void Game::ShowHand(Ref<Object> from, Ref<Object> to) {
  if (std::exchange(hintedLevel, currentLevel) == currentLevel) return;
  levelHand = UIViewsController::ShowHandHint(from, to, 2, 25, true, HHMode::DRAG);
}

void Game::HideHand() {
  if (levelHand) UIViewsController::HideHandHint(levelHand);
}

void Game::PlayVerb(const std::string& id) {
  PlaySound("to_" + id);
}

// The drop is judged by the pill alone, whatever box it lands in. A wrong pill survives for
// another try.
void Game::OnVerbDrop(kit::Piece& option, Object&) {
  if (option.object->name != current.correct) {
    theme::Wobble(*option.object);
    PlayWrong();
    return;
  }
  HideHand();
  option.object->Destroy();
  targetPhrase->text = kit::WithoutMarks(Texts::GetTextActivities("ivt_ai_" + current.id));
  NextLevel(PlayRight({Sound("ivt_ai_" + current.id)}));
}

void Game::OnArrowDrop(kit::Piece& arrow, Object& target) {
  if (!arrow.Fits(target)) {
    theme::Wobble(*arrow.object);
    PlayWrong();
    return;
  }
  HideHand();
  arrow.object->Destroy();
  // A filled slot stops taking drops, so no second arrow can be counted for it.
  target.Get<BoxCollider2D>()->SetEnabled(false);
  kit::SetColor(target, theme::kMint);
  kit::SetText(target, target.name);
  if (++countCorrect < kSegments) {
    PlayRight();
    return;
  }
  // The count runs across drops, so it must return to zero before the next phrase is dealt.
  countCorrect = 0;
  NextLevel(PlayRight({Sound("ivt_p_" + current.id)}));
}

void Game::OnClickTime(const std::string& time) {
  PlaySound(time);
  if (time == current.correct) {
    NextLevel(PlayRight());
  } else {
    if (const Ref<Object> pressed = panels[2]->Find(time)) theme::Wobble(*pressed);
    PlayWrong();
  }
}

// Locks before the praise plays, so no further answer can count while it lasts; 2 seconds of
// praise give a wait of 3.
void Game::NextLevel(float seconds) {
  Lock();
  Win(seconds + 1);
}

void RegisterVerbTime() {
  Activities::Register(
      {.slug = "LIN_VIS_Identify_Verb_Time", .build = BuildScene, .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(RegisterVerbTime);

}  // namespace brinko::verbs
