/*
 * Runs a game of completing a row: the child drags one of the options onto the row, whose end is a
 * question mark. Deal lays out the pattern, hidden copies of the right option and the mark, in
 * that order, and names both the options and the drop zone after their elements. CheckCorrect then
 * only compares names, and on a match reveals the hidden copies in place of the mark. A wrong drop
 * runs AfterWrong, which gives the board back and, once the tries are used up, points the hand at
 * the right option.
 */
#include "games/comparing/create_patterns/create_patterns.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::create_patterns {
namespace {

using Game = Challenge_MAT_VIS_Create_Patterns_Elements_2;
using Elements = std::vector<std::string>;

constexpr CardSet kCards{"CAC_ICDP", {{"UAC_ICDP_CSP", 5}, {"UAC_ICDP_ASP", 12}}};
constexpr std::string_view kPrefix = "mvcpe2_";
// The board's opacity from a wrong drop until AfterWrong restores it.
constexpr float kFadedAlpha = 0.8f;
/// Around an option's elements.
constexpr float kOptionMargin = 8;
constexpr float kOptionsSpacing = 14;
/// Of the row's width, what its elements take once it is whole.
constexpr float kRowShare = 0.94f;

struct NamedColor {
  std::string_view name;
  Color color;
};

// The names are matched, case included, against the second part of an element's id, so a colour
// used in the bank needs an entry here or it shows white.
constexpr NamedColor kColors[] = {
    {"pink", Color{1, 0.5f, 0.77f}},        {"red", Color{1, 0.38f, 0.38f}},
    {"skyBlue", Color{0.39f, 0.8f, 0.95f}}, {"green", Color{0.08f, 0.8f, 0.56f}},
    {"yellow", Color{0.95f, 0.76f, 0}},     {"blue", Color{0.29f, 0.57f, 1}},
    {"purple", Color{0.83f, 0.42f, 1}},
};

// Gives at least one part, even for text without the separator. When none is left, at is npos and
// the length becomes huge, which substr cuts off at the end of the text.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

QuestionData Question(Elements pattern, Elements wrong, Elements correct = {}) {
  QuestionData q{.pattern = std::move(pattern), .wrong = {std::move(wrong)}};
  // Without a separate answer the pattern itself is the answer, as in the first level, where the
  // same row is to be found again. It is read from q because the parameter has already been moved
  // from.
  q.correct = correct.empty() ? q.pattern : std::move(correct);
  return q;
}

const std::vector<std::vector<QuestionData>>& Bank() {
  static const std::vector<std::vector<QuestionData>> bank = [] {
    std::vector<std::vector<QuestionData>> levels(3);
    levels[0] = {
        Question({"gorilla", "giraffe", "zebra"}, {"gorilla", "bear", "zebra"}),
        Question({"giraffe", "bear", "giraffe"}, {"bear", "gorilla", "giraffe"}),
        Question({"lion", "crocodile", "bear"}, {"zebra", "crocodile", "giraffe"}),
        Question({"dog", "cat", "rat"}, {"dog", "cat", "bear"}),
        Question({"dog", "cat", "rat"}, {"crocodile", "cat", "rabbit"}),
        Question({"elephant", "hippopotamus", "giraffe"}, {"elephant", "bear", "giraffe"}),
    };
    const std::pair<std::string, std::string> alternating[] = {
        {"square_purple", "triangle_purple"}, {"circle_yellow", "square_yellow"},
        {"square_pink", "circle_pink"},       {"triangle_green", "circle_green"},
        {"square_blue", "circle_blue"},       {"triangle_skyBlue", "rectangle_skyBlue"},
    };
    // A row a, b, a, b goes on with a, against b as the wrong option.
    for (const auto& [a, b] : alternating) {
      levels[1].push_back(Question({a, b, a, b}, {b}, {a}));
    }
    const std::pair<std::string, std::string> threes[] = {
        {"square_yellow", "triangle_skyBlue_small"}, {"triangle_red_small", "circle_blue"},
        {"square_green", "circle_yellow_small"},     {"triangle_pink", "circle_blue_small"},
        {"circle_green", "square_blue_small"},
    };
    // A row a, b, b, a, b, b goes on with a single a, against the pair b, b.
    for (const auto& [a, b] : threes) {
      levels[2].push_back(Question({a, b, b, a, b, b}, {b, b}, {a}));
    }
    const std::string g = "rectangle_green_small";
    const std::string r = "square_red";
    // The mirrored case: g, g, r twice goes on with the pair g, g, so the longer option is not
    // always the wrong one.
    levels[2].push_back(Question({g, g, r, g, g, r}, {r}, {g, g}));
    return levels;
  }();
  return bank;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  Image& zone = theme::AddDropZone(board.area, "Row", {.y = 0.66f, .w = -4, .h = 70});
  game.dropZone = zone.object;
  game.row = theme::AddRow(*zone.object, "Elements", {}, 0).object;
  RowLayout& area =
      theme::AddRow(board.area, "Options", {.y = 0.28f, .w = -4, .h = 90}, kOptionsSpacing);
  Image& option = theme::AddPanel(*area.object, "Option", {.w = 60, .h = 40});
  theme::AddRow(*option.object, "Elements", {}, 0);
  // The whole option is the piece to drag: pressing it speaks its elements and dropping it has it
  // checked.
  kit::Piece& piece = kit::MakePiece(*option.object);
  piece.onPress.Bind(game, &Game::PlayAudioOnClick);
  piece.onDrop.Bind(game, &Game::CheckCorrect);
  game.options = kit::AddDealer(*option.object);
}

}  // namespace

// The right option is placed last and then shuffled in, so its position tells nothing;
// CheckCorrect goes by name.
std::vector<std::vector<std::string>> QuestionData::GetOptions() const {
  std::vector<std::vector<std::string>> all = wrong;
  all.push_back(correct);
  Random::Shuffle(all);
  return all;
}

// Elements are joined by a hyphen and their own parts by an underscore, which lets GetObjsAudio
// take the name apart again. An id must therefore contain no hyphen.
std::string QuestionData::NameOf(const std::vector<std::string>& elements) {
  return fmt::format("{}", fmt::join(elements, "-"));
}

std::string QuestionData::QuestionId() const {
  return fmt::format("{}", fmt::join(pattern, ","));
}

std::span<const QuestionData> Questions(int level) {
  return At(Bank(), level);
}

// For triangle_skyBlue_small the second part, skyBlue, is looked up. An id without a second part,
// or with an unknown one, gives white.
Color GetColorFromObj(const std::string& id) {
  const std::vector<std::string> parts = Split(id, '_');
  if (parts.size() < 2) return kWhite;
  for (const NamedColor& named : kColors) {
    if (named.name == parts[1]) return named.color;
  }
  return kWhite;
}

bool GetIsSmall(const std::string& id) {
  const std::vector<std::string> parts = Split(id, '_');
  return parts.size() > 2 && parts[2] == "small";
}

// Each part of each element becomes a clip, in reading order: triangle_red_small gives
// mvcpe2_triangle, mvcpe2_red and mvcpe2_small.
std::vector<std::string> GetObjsAudio(const std::string& name) {
  std::vector<std::string> clips;
  for (const std::string& element : Split(name, '-')) {
    for (const std::string& part : Split(element, '_')) {
      clips.push_back(fmt::format("{}{}", kPrefix, part));
    }
  }
  return clips;
}

std::vector<kit::Clip> Game::Clips(const std::string& name) const {
  std::vector<kit::Clip> clips;
  for (const std::string& id : GetObjsAudio(name))
    clips.push_back(Sound(id));
  return clips;
}

void Game::Prepare() {
  Banner().SetCompanionBanner();
  levels = {3, 3, 3};
  firstDelay = 1;
  // The game shuffles and marks its own copy. Each level is shuffled within itself, since the
  // level is the index.
  questions = Bank();
  for (std::vector<QuestionData>& level : questions)
    Random::Shuffle(level);
}

// The first level shows a sticker for the whole id; later ones show the plain shape of the first
// part, tinted by the second.
void Game::AddElement(Object& parent, const std::string& id, float size, bool shown) {
  Image& image = currentLevel == 0 ? theme::AddPicture(parent, id, Picture("sticker_" + id + "_1"))
                                   : theme::AddPicture(parent, id, Picture(Split(id, '_')[0]));
  if (currentLevel > 0) image.color = GetColorFromObj(id);
  const float side = currentLevel == 2 && GetIsSmall(id) ? size / 2 : size;
  theme::PlaceAt(*image.object, {.w = side, .h = side});
  // A small element keeps the place of a whole one, so that the rows line up.
  if (side < size) {
    // The picture moves from the parent into the holder, so a small element still counts as one
    // child of the row. CheckCorrect relies on that when it reveals children by index.
    Object& holder = theme::AddBox(parent, id, {.w = size, .h = size});
    image.object->SetParent(holder, Keep::Local);
    image.object->name = "Element";
    theme::PlaceAt(*image.object, {.w = side, .h = side});
    holder.SetActive(shown);
    return;
  }
  image.object->SetActive(shown);
}

void Game::Deal() {
  std::vector<QuestionData>& level = questions[currentLevel];
  currentIndex = 0;
  // Searches from the end for a question not yet won. If all were picked, index 0 would be dealt
  // again.
  for (int i = Count(level) - 1; i >= 0; --i) {
    if (!level[i].picked) {
      currentIndex = i;
      break;
    }
  }
  current = level[currentIndex];
  // The measured size is divided by the size of one theme unit, because the places below are given
  // in those units.
  const float width = board->object->Rect().Size().x / theme::Units(1);
  // Counts the answer too, so that nothing has to be resized when it appears. While the question
  // is open, the mark takes the place of one or more answer elements, so the row fits then as
  // well.
  const float count = static_cast<float>(current.pattern.size() + current.correct.size());
  // The row ends whole, the question mark gone: its elements fill most of its width.
  const float size = std::floor((currentLevel == 2 ? width : width * kRowShare) / count);
  // The options stand side by side, each as big as in the row where they all fit.
  const std::vector<std::vector<std::string>> choices = current.GetOptions();
  float inOptions = 0;
  for (const std::vector<std::string>& elements : choices)
    inOptions += static_cast<float>(elements.size());
  // What is left after the gaps between options and the margin around each. At a width of 200 with
  // two options of three elements, 188 less 14 and 16 leaves 158, so an option element is 26 while
  // one in the row is 31.
  const float optionsRoom = width * kRowShare -
                            kOptionsSpacing * static_cast<float>(choices.size() - 1) -
                            kOptionMargin * static_cast<float>(choices.size());
  const float optionSize = std::min(size, std::floor(optionsRoom / std::max(inOptions, 1.0f)));
  for (const std::string& id : current.pattern)
    AddElement(*row, id, size, true);
  // These hidden copies must come after the pattern and before the mark, because CheckCorrect
  // shows every child but the last.
  for (const std::string& id : current.correct)
    AddElement(*row, id, size, false);
  Image& mark = theme::AddPicture(*row, "question", Picture("question"), {.w = size, .h = size});
  mark.color = kBlack;
  for (const std::vector<std::string>& elements : choices) {
    options->Deal(QuestionData::NameOf(elements), [&](Object& option) {
      theme::PlaceAt(option, {.w = optionSize * Count(elements) + kOptionMargin,
                              .h = optionSize + kOptionMargin});
      // From the second level on the panel is made clear, so that just the shapes show.
      if (currentLevel > 0) option.Get<Image>()->color = kClear;
      Object& inside = *option.Find("Elements");
      for (const std::string& id : elements)
        AddElement(inside, id, optionSize, true);
    });
  }
  // The zone carries the right answer's name, which CheckCorrect compares with the dropped
  // option's.
  dropZone->name = current.GetCorrectString();
  tries = 2;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  options->Freeze();
  ShowBoard();
  co_await Seconds(Instruct(fmt::format("{}instruction_{}", kPrefix, currentLevel == 0 ? 0 : 1)));
  // Reads the flag and clears it in one step, so the hand demonstrates once and returns after
  // OnLevelWon sets it again.
  if (std::exchange(handHint, false)) hand.Show(options->object, dropZone);
  Unlock();
}

void Game::ClearGame() {
  // Stopped before the clearing, so that a waiting AfterWrong cannot unlock the board or show the
  // hand afterwards.
  afterWrong.Stop();
  hand.Hide();
  TurnGame::ClearGame();
  row->DestroyChildren();
  dropZone->name = "";
}

Task Game::OnLevelWon() {
  handHint = true;
  if (currentLevel < levels.Count()) co_return;
  co_await Seconds(Instruct(fmt::format("{}congratulations", kPrefix), true));
}

void Game::PlayAudioOnClick(const std::string& name) {
  Say(Clips(name), 0);
}

void Game::CheckCorrect(kit::Piece& option, Object& target) {
  if (!IsAsking()) return;
  hand.Hide();
  const std::string name = option.object->name;
  const UniqueCard card = currentLevel == 0 ? kCards["UAC_ICDP_CSP"] : kCards["UAC_ICDP_ASP"];
  if (name != target.name) {
    Lock();
    board->alpha = kFadedAlpha;
    --tries;
    Record(current.QuestionId(), false, card);
    std::vector<kit::Clip> clips = Clips(name);
    // The effect goes in front and the phrase at the end, with the names of the option's elements
    // between them. The length that Say returns sets how long AfterWrong waits.
    clips.insert(clips.begin(), kit::Effect("Touch/card_wrong"));
    clips.push_back(Congratulations::GetAudioClipTryAgain());
    afterWrong = Run(AfterWrong(Say(clips, 0)));
    return;
  }
  Lock();
  // The options go, as the row itself now shows the answer.
  for (const Ref<Object>& dealt : options->Dealt())
    dealt->SetActive(false);
  // The copies of the right option, and not the question mark, now end the row.
  for (int i = 0; i < row->ChildCount(); ++i) {
    // For a pattern of six and an answer of one, the row has eight children: 0 to 6 are shown and
    // 7, the mark, is hidden.
    row->Child(i).SetActive(i < row->ChildCount() - 1);
  }
  Record(current.QuestionId(), true, card);
  // Set in questions and not in current, which is a copy that the next deal replaces.
  questions[currentLevel][currentIndex].picked = true;
  std::vector<kit::Clip> clips = Clips(name);
  clips.insert(clips.begin(), kit::Effect("Touch/card_success"));
  clips.push_back(Congratulations::GetAudioClipRandomCongratulation());
  Win(Say(clips, 0) + 1);
}

Task Game::AfterWrong(float delay) {
  co_await Seconds(delay);
  // Reached with the second mistake, as tries starts at 2, and it holds for any further one. The
  // board is unlocked in either case.
  if (tries < 1) {
    Ref<Object> right;
    for (const Ref<Object>& option : options->Dealt()) {
      if (option->name == current.GetCorrectString()) right = option;
    }
    if (right) {
      hand.Show(right, dropZone);
    } else {
      hand.Hide();
    }
  }
  board->alpha = 1;
  Unlock();
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Create_Patterns_Elements_2", .build = BuildScene, .cards = kCards});
}

// Hooks Register in during static initialisation.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::create_patterns
