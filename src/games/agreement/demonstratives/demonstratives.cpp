/*
 * Runs a game about demonstratives in three levels: choosing a picture for a phrase, choosing a
 * phrase for a picture, and typing the word missing from a sentence. BuildScene makes the controls
 * of all levels at once, and Deal picks a word and shows only those of the current level. Ask
 * speaks and then opens the answers, which reach OnDropCorrect or OnDropWrong from a button or
 * from the text field. The current word is what dealing, speech and judging share, and StartGame
 * leads on to the next turn.
 */
#include "games/agreement/demonstratives/demonstratives.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::demonstratives {
namespace {

using Game = Challenge_LIN_VIS_Select_Demonstrative_Adjectives;

constexpr std::string_view kGreeting = "companion_lets_play_with_adj";
constexpr std::string_view kInstructions[] = {"companion_read_and_select_image_adj",
                                              "companion_look_image_select_phrase_adj",
                                              "companion_look_image_complete_sentence"};
constexpr std::string_view kRemember = "companion_remember_write_correct";

// Levels count from 1 here, while the game's current level counts from 0. The first level has two
// distances to choose from and the second has three; the third has none, because its answer is
// typed.
const DemoAdjWord kWords[] = {
    {1, "flower", "aquella", {{"far", true}, {"near", false}}},
    {1, "pencils", "esos", {{"med", true}, {"near", false}}},
    {1, "house", "esta", {{"near", true}, {"med", false}}},
    {1, "friends", "aquellos", {{"far", true}, {"near", false}}},
    {2, "ball", "esta", {{"near", true}, {"med", false}, {"far", false}}},
    {2, "scooter", "ese", {{"near", false}, {"med", true}, {"far", false}}},
    {2, "sneakers", "estas", {{"near", true}, {"med", false}, {"far", false}}},
    {2, "airplane", "aquel", {{"near", false}, {"med", false}, {"far", true}}},
    {2, "notebooks", "esos", {{"near", false}, {"med", true}, {"far", false}}},
    {3, "hair_color", "este", {}},
    {3, "bus", "ese", {}},
    {3, "spaceship", "aquel", {}},
    {3, "guitar", "esta", {}},
    {3, "brush", "este", {}},
    {3, "glass", "ese", {}},
    {3, "airplane", "aquel", {}},
};

// The level is part of the key because a word may return in another one: "2 airplane aquel" and "3
// airplane aquel" are different sentences.
std::string KeyOf(const DemoAdjWord& word) {
  return fmt::format("{} {} {}", word.level, word.id, word.adj);
}

/// A button of the board, named after its distance.
class DemoOption final : public Component {
 public:
  Ref<Game> game;

  void OnPress() { game->CheckButtonResponse(*object); }
};

// The component is added before the button, whose click is bound to it.
void AddOption(Game& game, Object& button) {
  button.Add<DemoOption>().game = game;
  button.Add<Button>().onClick.Bind(*button.Get<DemoOption>(), &DemoOption::OnPress);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();

  Object& level1 = theme::AddBox(board.area, "Level1");
  game.uiTextPhrase = board.DropText({.y = 0.86f, .w = -16, .h = 44}, 17);
  // The text is created on the board, so its frame is moved into the level's box to be shown and
  // hidden along with it.
  game.uiTextPhrase->object->Parent()->SetParent(level1, Keep::Local);
  Object& answers = theme::AddBox(board.area, "Answers");
  // One group covers the cards, the pills and the text field, so a single alpha and one pair of
  // flags hide and block the answers of every level.
  game.answers = answers.Add<CanvasGroup>();
  Object& row = *theme::AddRow(answers, "Cards", {.y = 0.42f, .h = 110}, 10).object;
  const theme::Card card = theme::AddCard(row, "Card", {.w = 84, .h = 104});
  AddOption(game, card.object);
  game.cards = kit::AddDealer(card.object);

  Object& level2 = theme::AddBox(board.area, "Level2");
  game.uiImageCard = theme::AddCard(level2, "Picture", {.y = 0.78f, .w = 110, .h = 110}).object;
  Object& column = *theme::AddColumn(answers, "Pills", {.y = 0.25f, .h = 130}, 8).object;
  const theme::Pill pill =
      theme::AddPill(column, "Pill", {}, {.w = 170, .h = 34}, {.color = kWhite, .size = 13});
  AddOption(game, pill.object);
  game.pills = kit::AddDealer(pill.object);

  Object& level3 = theme::AddBox(board.area, "Level3");
  game.uiImagePhrase = theme::AddCard(level3, "Picture", {.y = 0.8f, .w = 96, .h = 96}).object;
  game.uiTextPhraseToComplete = board.DropText({.y = 0.5f, .w = -16, .h = 48}, 16);
  game.uiTextPhraseToComplete->object->Parent()->SetParent(level3, Keep::Local);
  game.uiInput = theme::AddField(answers, "Input", Texts::GetTextActivities("adj_dem_write_here"),
                                 {.y = 0.28f, .w = 120, .h = 34});
  game.uiInput->onValueChanged.Bind(game, &Game::CheckInputField);
  game.reminder = theme::AddPill(level3, "Reminder", {}, {.y = 0.12f, .w = 100, .h = 34},
                                 {.color = theme::kYellow, .size = 16})
                      .object;
  // The order matters: Deal shows the panel whose index equals the current level.
  game.panels = {level1, level2, level3};
}

}  // namespace

std::span<const DemoAdjWord> Words() {
  return kWords;
}

Text DemoAdjWord::GetPhrase() const {
  return Texts::GetTextActivities("p_" + id + "_" + adj);
}

Text DemoAdjWord::GetAdjective() const {
  return Texts::GetTextNameCharacter(adj).Capitalized();
}

Text DemoAdjWord::GetPhraseToComplete() const {
  const Text demonstrative = Texts::GetTextNameCharacter(adj).ToLower();
  // One underscore stands for each letter, so "este" leaves four, which FillBlanks then replaces
  // one by one.
  const std::string blanks(demonstrative.Length(), '_');
  // Only the demonstrative as a whole word: "este" in "celeste" stays.
  return kit::WithGap(GetPhrase().ToLower(), demonstrative, Text(blanks)).Capitalized();
}

// The result is empty when no option is right, as for the words of the third level, which have no
// options.
std::string DemoAdjWord::GetCorrectDistance() const {
  const auto right = std::ranges::find(options, true, &DemoAdjOption::correct);
  return right == options.end() ? "" : right->id;
}

// Puts each typed letter in the first blank left: "____ lápiz" with "es" becomes "es__ lápiz".
// Letters beyond the last blank are dropped, so a full sentence does not prove that the typed word
// has the right length.
Text FillBlanks(const Text& toComplete, const Text& typed) {
  Text filled = toComplete;
  for (int each = 0; each < typed.Length(); ++each) {
    const int blank = filled.IndexOf("_");
    if (blank < 0) break;
    filled = filled.Substring(0, blank) + typed.Substring(each, 1) + filled.Substring(blank + 1);
  }
  return filled;
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {3, 3, 3};
  words.assign(std::begin(kWords), std::end(kWords));
  // Deal takes the first unused word of a level, so this one shuffle decides the order of the
  // sentences.
  Random::Shuffle(words);
  picked.clear();
  last.clear();
  firstTime = true;
}

// Takes away the reminder that a wrong word in the third level leaves on the board.
void Game::ClearGame() {
  TurnGame::ClearGame();
  reminder->SetActive(false);
}

void Game::Deal() {
  // Finds the first word of this level that has not been asked. It is called again after the keys
  // are erased, so it must read the list of picked keys afresh.
  const auto next = [&] {
    return std::ranges::find_if(words, [&](const DemoAdjWord& word) {
      return word.level == LevelNumber() && std::ranges::count(picked, KeyOf(word)) == 0;
    });
  };
  auto found = next();
  // Wrong turns in the third level use up sentences without a win, so a level can run out of them
  // before it is passed.
  if (found == words.end() || KeyOf(*found) == last) {
    // Every sentence of the level has been asked: they come again, from the first.
    std::erase_if(picked, [&](const std::string& key) {
      // Only the keys of this level are forgotten. The space ends the number, so that "1 " would
      // not match a level 10.
      return key.starts_with(std::to_string(LevelNumber()) + " ");
    });
    found = next();
  }
  // This relies on the table having at least one word for each level; otherwise there would be
  // nothing to copy.
  current = *found;
  picked.push_back(KeyOf(current));
  last = KeyOf(current);
  for (int each = 0; each < Count(panels); ++each) {
    panels[each]->SetActive(each == currentLevel);
  }
  answers->alpha = 0;
  // Being invisible does not stop touches, so the group is also closed to them until Ask opens it.
  answers->interactable = answers->blocksTouches = false;
  cards->object->SetActive(currentLevel == 0);
  pills->object->SetActive(currentLevel == 1);
  uiInput->object->SetActive(currentLevel == 2);
  // A copy is shuffled. The right option is found by its flag, so its place does not matter.
  std::vector<DemoAdjOption> options = current.options;
  Random::Shuffle(options);
  if (currentLevel == 0) {
    uiTextPhrase->text = current.GetPhrase();
    for (const DemoAdjOption& option : options) {
      // The picture is named by distance and word, such as "opt_far_flower".
      kit::SetPicture(cards->Deal(option.id), Picture("opt_" + option.id + "_" + current.id));
    }
  } else if (currentLevel == 1) {
    kit::SetPicture(*uiImageCard, Picture(current.id + "_" + current.adj));
    for (const DemoAdjOption& option : options) {
      kit::SetText(pills->Deal(option.id),
                   Texts::GetTextActivities("p_" + current.id + "_" + option.id));
    }
  } else {
    uiTextPhraseToComplete->text = current.GetPhraseToComplete();
    kit::SetPicture(*uiImagePhrase, Picture(current.id + "_" + current.adj));
    // The letters of the last turn are cleared, and the field is opened again because an answer
    // closes it.
    uiInput->SetText({});
    uiInput->interactable = true;
  }
}

Task Game::Ask() {
  if (currentLevel == 2) Instruct(kInstructions[2]);
  // The greeting is heard only when play begins in the first level. The flag is cleared on the
  // next line for the other levels too, so it cannot come later.
  if (currentLevel == 0 && std::exchange(firstTime, false)) co_await Seconds(Instruct(kGreeting));
  firstTime = false;
  float said = 0;
  if (currentLevel < 2) said = Instruct(kInstructions[currentLevel]);
  ShowBoard(1);
  // The turn is unlocked while the voice is still speaking, but the answer group stays closed
  // until the speech is over. That is why CheckButtonResponse tests both.
  Unlock();
  if (currentLevel < 2) {
    // In the first two levels the instruction ends before the phrase is read out. The third level
    // leaves the phrase unsaid, since it contains the word to be typed.
    co_await Seconds(said + 0.2f);
    co_await Seconds(Say({Sound("p_" + current.id + "_" + current.adj)}));
  } else {
    co_await Seconds(1);
  }
  // Answers are accepted from the start of the fade, not from its end a second later.
  answers->interactable = answers->blocksTouches = true;
  Tween::To(
      answers->object, [this] { return answers->alpha; }, 1.0f, 1,
      [this](float alpha) { answers->alpha = alpha; });
  if (currentLevel == 2) uiInput->Focus();
}

void Game::CheckButtonResponse(Object& option) {
  if (!IsAsking() || !answers->interactable) return;
  // Buttons carry their distance as their name, so the name alone decides the answer.
  if (option.name == current.GetCorrectDistance()) return OnDropCorrect(option.name);
  OnDropWrong(option.name);
}

void Game::CheckInputField(Text typed) {
  if (currentLevel != 2 || !IsAsking()) return;
  // The field passes its whole text on each change, so the sentence is filled from its blanks
  // every time, and deleting a letter brings its blank back.
  const Text toComplete = current.GetPhraseToComplete();
  const Text filled = FillBlanks(toComplete, typed);
  uiTextPhraseToComplete->text = filled;
  // Nothing is judged until the last blank is filled, so a half-written word is not counted as a
  // mistake.
  if (filled.Contains("_") || typed.IsEmpty()) return;
  if (typed == current.GetAdjective()) {
    uiInput->interactable = false;
    return OnDropCorrect(current.adj);
  }
  uiInput->SetText({});
  uiTextPhraseToComplete->text = toComplete;
  // The right demonstrative is passed on, not what was typed, because it is both the key of the
  // record and the text of the reminder.
  OnDropWrong(current.adj);
}

// The id is a distance in the first two levels and the demonstrative itself in the third. Only the
// first two have a clip and a banner line that explain the distance, such as
// "companion_is_adj_dem_far".
void Game::OnDropCorrect(const std::string& id) {
  Lock();
  // This activity keeps no cards.
  Record(id, true, kNoCard);
  float seconds = 0;
  if (currentLevel < 2) {
    const std::string distance = "companion_is_adj_dem_" + id;
    seconds = Say({kit::Effect("Touch/card_success"), Sound(current.adj), Sound(distance),
                   Congratulations::GetAudioClipRandomCongratulation()});
    Banner().SetLinesByLeght(Text("\"") + current.GetAdjective() + Text("\" ") +
                             Texts::GetTextActivities(distance));
    Banner().ShowMessage(0);
    if (currentLevel == 0) {
      for (const Ref<Object>& card : cards->Dealt()) {
        // The other cards go, so that the right one can grow to one and a half times its size.
        if (card->name != id) card->Destroy();
      }
      Tween::Scale(cards->Find(id), Vec3(1.5f), 0.5f).Easing(Ease::InOutSine);
    }
  } else {
    seconds = Say({kit::Effect("Touch/card_success"), Sound("p_" + current.id + "_" + current.adj),
                   Congratulations::GetAudioClipRandomCongratulation()});
  }
  CountWin();
  // The next turn waits for all the clips to end, and one second more.
  StartGame(seconds + 1);
}

// In the first two levels the board stays open for another try, and the second also reads out the
// phrase that was chosen. In the third a mistake ends the turn.
void Game::OnDropWrong(const std::string& id) {
  Record(id, false, kNoCard);
  if (currentLevel == 0) {
    PlayWrong();
  } else if (currentLevel == 1) {
    PlayWrong({Sound("p_" + current.id + "_" + id)});
  } else {
    Lock();
    uiInput->interactable = false;
    kit::SetText(*reminder, Texts::GetTextNameCharacter(id).Capitalized());
    // The reminder waits until the sound of the mistake has ended.
    Tween::Timer(object, PlayWrong()).Then(*this, [this] { ShowCorrectiveMsg(); });
  }
}

void Game::ShowCorrectiveMsg() {
  reminder->SetActive(true);
  // The next turn brings another sentence, and wins nothing.
  StartGame(Instruct(kRemember) + 1);
}

// Lists the options, right answers, pictures and clips of each word by level. For "flower" the
// options are far and near, the pictures "opt_far_flower" and "opt_near_flower", and the right
// answer far.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const DemoAdjWord& word : kWords) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{.label = KeyOf(word)});
    round.clips = {"p_" + word.id + "_" + word.adj, word.adj};
    // With no distances to choose from, the demonstrative serves as the only option and the right
    // answer.
    if (word.level == 3) {
      round.options = {word.adj};
      round.right = {word.adj};
      round.pictures = {word.id + "_" + word.adj};
    }
    for (const DemoAdjOption& option : word.options) {
      round.options.push_back(option.id);
      if (option.correct) round.right.push_back(option.id);
      round.clips.push_back("companion_is_adj_dem_" + option.id);
      if (word.level == 1) round.pictures.push_back("opt_" + option.id + "_" + word.id);
      if (word.level == 2) round.clips.push_back("p_" + word.id + "_" + option.id);
    }
    if (word.level == 2) round.pictures = {word.id + "_" + word.adj};
    // The table's levels start at 1 and the instructions at 0, hence the subtraction.
    round.clips.emplace_back(kInstructions[word.level - 1]);
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Select_Demonstrative_Adjectives", Rounds);
  Activities::Register({.slug = "LIN_VIS_Select_Demonstrative_Adjectives",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
}

// The word table above holds strings built at start-up, in the order of the file, so this object
// must stay below it.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::demonstratives
