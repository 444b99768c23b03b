/*
 * Builds a quiz in which a picture is shown and the child picks the shape or pattern it resembles.
 * The questions are settled ahead in Prepare: for each level it draws options from kOptions, lets
 * ButtonsFor choose the wrong answers, and hands the whole list to SetQuestions. From there on a
 * choice is only a type's name, which IconOf turns into a sprite through kTypes and the member
 * NameOf into a sound.
 */
#include "games/music/identify_patterns/identify_patterns.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "theme/art.h"

namespace brinko::identify_patterns {
namespace {

using Game = VIS_KIN_Identify_Patterns_1;
using enum VisualRecognitionType;
using enum VisualRecognitionTypeBase;

constexpr CardCode kCard{"RCVPR"};
constexpr std::string_view kIntroClip = "companion_help_me_recognize_visual_patterns";
constexpr std::string_view kShapeQuestionClip = "companion_which_shape_similar_to_image";
constexpr std::string_view kPatternQuestionClip = "companion_which_pattern_similar_to_image";
constexpr int kLevels = std::size(Game::buttonsByLevel);

// Four options a level and each type once, so the buttons of a question don't repeat a type. A
// picture name may list several pictures with commas, of which Prepare draws one.
const VisualRecognitionPicture kOptions[] = {
    {0, SHAPE, SQUARE, "picture_shape_square"},
    {0, SHAPE, CIRCLE, "picture_earth_circle"},
    {0, SHAPE, TRIANGLE, "picture_triangle"},
    {0, SHAPE, STAR, "picture_shape_star"},
    {1, PATTERN, ZIGZAG, "picture_lines_zigzag"},
    {1, PATTERN, WAVES, "picture_water_waves"},
    {1, PATTERN, SPIRAL, "picture_spiral,picture_spiral-1"},
    {1, SHAPE, ARC, "picture_shape_arc"},
    {2, SHAPE, CONCENTRIC_CIRCLES, "picture_pencil_circle_concentric"},
    {2, SHAPE, INTERSECTED_CIRCLES, "picture_circles_intersection"},
    {2, SHAPE, DOTTED_LINES, "picture_line_dotted"},
    {2, SHAPE, PERSPECTIVE_LINES, "picture_lines_perspective"},
    {3, SHAPE, PERSON, "picture_people_face_people"},
    {3, SHAPE, GROUP, "picture_circles_grid"},
    {3, SHAPE, PARALLEL_LINES, "picture_line_paralell"},
    {3, SHAPE, PERPENDICULAR_LINES, "picture_perpendicular"},
};

struct TypeRow {
  VisualRecognitionType type;
  std::string_view name;
  std::string_view icon;
};

// Each type used in kOptions needs a row here, since the lookups read the row without testing
// whether one was found. The order of the rows doesn't matter.
constexpr TypeRow kTypes[] = {
    {TRIANGLE, "TRIANGLE", "icon_shape_pattern_triangle"},
    {SQUARE, "SQUARE", "icon_shape_pattern_rectangle"},
    {CIRCLE, "CIRCLE", "icon_shape_pattern_circle"},
    {STAR, "STAR", "icon_shape_pattern_star"},
    {ZIGZAG, "ZIGZAG", "icon_shape_pattern_line_zigzag"},
    {WAVES, "WAVES", "icon_shape_pattern_line_wave"},
    {SPIRAL, "SPIRAL", "icon_shape_pattern_spiral"},
    {ARC, "ARC", "icon_shape_pattern_arc"},
    {CONCENTRIC_CIRCLES, "CONCENTRIC_CIRCLES", "icon_shape_pattern_circle_concentric"},
    {INTERSECTED_CIRCLES, "INTERSECTED_CIRCLES", "icon_shape_pattern_circle_intersection"},
    {DOTTED_LINES, "DOTTED_LINES", "icon_shape_pattern_line_dotted"},
    {PERSPECTIVE_LINES, "PERSPECTIVE_LINES", "icon_shape_pattern_line_perspective_3"},
    {PARALLEL_LINES, "PARALLEL_LINES", "icon_shape_pattern_line_paralell"},
    {PERPENDICULAR_LINES, "PERPENDICULAR_LINES", "icon_shape_pattern_line_perpendicular"},
    {PERSON, "PERSON", "icon_shape_pattern_people"},
    {GROUP, "GROUP", "icon_shape_pattern_group"},
};

const TypeRow& RowOf(VisualRecognitionType type) {
  return *std::ranges::find(kTypes, type, &TypeRow::type);
}

// Gives pointers into kOptions, not copies, so options can be compared by address.
std::vector<const VisualRecognitionPicture*> OfLevel(int level) {
  std::vector<const VisualRecognitionPicture*> options;
  for (const VisualRecognitionPicture& option : kOptions) {
    if (option.level == level) options.push_back(&option);
  }
  return options;
}

/// Options of other levels than `level`, all different.
std::vector<const VisualRecognitionPicture*> GetRandomPictures(int quantity, int level) {
  std::vector<const VisualRecognitionPicture*> chosen;
  // Draws again when the option is of the level itself or already chosen. The other levels hold 12
  // options between them, and a quantity above that would never be reached.
  while (Count(chosen) < quantity) {
    const std::vector<const VisualRecognitionPicture*> other = OfLevel(Random::Range(0, kLevels));
    const VisualRecognitionPicture* option = other[Random::Range(0, Count(other))];
    if (option->level != level && std::ranges::count(chosen, option) == 0) chosen.push_back(option);
  }
  return chosen;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Paper);
  kit::BuildPictureQuizBoard(board, board.Add<Game>());
}

}  // namespace

std::span<const VisualRecognitionPicture> Options() {
  return kOptions;
}

std::string NameOf(VisualRecognitionType type) {
  return std::string(RowOf(type).name);
}

std::string GetButtonIconName(VisualRecognitionType type) {
  return std::string(RowOf(type).icon);
}

std::vector<VisualRecognitionType> ButtonsFor(int level, const VisualRecognitionPicture& option) {
  std::vector<const VisualRecognitionPicture*> others = OfLevel(level);
  // Removes by address, so `option` must be an element of kOptions and not a copy.
  std::erase(others, &option);
  Random::Shuffle(others);
  // Three others are left after the erase, and level 0 keeps two of them. With the answer that
  // makes 3 buttons at level 0 and 4 at level 1; levels 2 and 3 reach 6 with the two from other
  // levels.
  others.resize(level == 0 ? 2 : 3);
  if (level >= 2) std::ranges::copy(GetRandomPictures(2, level), std::back_inserter(others));
  // The answer stands first in the result, and nothing here mixes it in.
  std::vector<VisualRecognitionType> types{option.type};
  for (const VisualRecognitionPicture* other : others)
    types.push_back(other->type);
  return types;
}

void Game::Prepare() {
  Banner().SetBannerWhite();
  // Each level asks of its own options, each once, in a random order.
  std::vector<kit::QuizQuestion> questions;
  for (int level = 0; level < kLevels; ++level) {
    std::vector<const VisualRecognitionPicture*> unplayed = OfLevel(level);
    // Each pass takes an option out of `unplayed`, so timesToRepeatLevels can be at most the 4
    // options a level has.
    for (int repeat = 0; repeat < timesToRepeatLevels; ++repeat) {
      const auto chosen = unplayed.begin() + Random::Range(0, Count(unplayed));
      // Refers to the entry in kOptions, not to the vector's element, so it outlasts the erase.
      const VisualRecognitionPicture& option = **chosen;
      unplayed.erase(chosen);
      const std::vector<std::string> pictures = Split(option.pictureName, ',');
      // The free NameOf is qualified because the member of that name, which returns a clip, hides
      // it here. The reference holds only until the next emplace_back, which may move the
      // questions.
      kit::QuizQuestion& question = questions.emplace_back(kit::QuizQuestion{
          .picture = pictures[Random::Range(0, Count(pictures))],
          .answer = identify_patterns::NameOf(option.type),
          .instruction = option.typeBase == PATTERN ? kPatternQuestionClip : kShapeQuestionClip});
      for (const VisualRecognitionType type : ButtonsFor(level, option))
        question.choices.push_back(identify_patterns::NameOf(type));
    }
  }
  SetQuestions(std::move(questions), kCard.Unique(), kIntroClip);
}

// Expects a name from kTypes, which is what Prepare puts in the choices.
Asset<Sprite> Game::IconOf(const std::string& shape) const {
  const auto* row = std::ranges::find(kTypes, shape, &TypeRow::name);
  return Picture(row->icon);
}

// The clip goes by the name in lower case, so "ZIGZAG" asks for "zigzag".
kit::Clip Game::NameOf(const std::string& shape) const {
  return Sound(AsciiLower(shape));
}

void Register() {
  Activities::Register({.slug = "VIS_KIN_Identify_Patterns_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kOptions))});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::identify_patterns
