/*
 * Builds seven questions that pair a picture of a thing with the solid it resembles, and hands
 * them to the shared picture quiz. Prepare shuffles the picture table, then walks the levels; for
 * each question ButtonsFor adds wrong solids drawn from the distinct ones that Shapes collects.
 * The table is the single source: the buttons and the card count in Register both follow from it.
 */
#include "games/music/identify_volumes/identify_volumes.h"

#include <numeric>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "theme/art.h"

namespace brinko::identify_volumes {
namespace {

using Game = Challenge_VIS_KIN_Identify_Volumes_1;

constexpr CardCode kCard{"RCVPRV"};
constexpr std::string_view kIntroClip = "companion_help_me_recognize_volumes";
constexpr std::string_view kQuestionClip = "companion_which_volume_similar_to_image";
// Wrong solids per level; with the right one they make 3, 4 and 6 buttons. Each number must stay
// within the eight solids left once the answer is removed, or resize would pad the list with empty
// names.
constexpr int kOtherSolids[] = {2, 3, 5};

const VolumePicture kPictures[] = {
    {"bowl", "hemisphere"},
    {"building", "cube"},
    {"donut", "torus"},
    {"house", "prysm"},
    {"icecream_cone", "cone"},
    {"moon", "sphere"},
    {"desert_pyramid", "pyramid"},
    {"silos", "cylinder"},
    {"truck", "cuboid"},
    {"water_tank", "cylinder"},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Town);
  kit::BuildPictureQuizBoard(board, board.Add<Game>());
}

}  // namespace

std::span<const VolumePicture> Pictures() {
  return kPictures;
}

// The cylinder serves two pictures, so ten pictures give nine solids.
std::vector<std::string> Shapes() {
  std::vector<std::string> shapes;
  for (const VolumePicture& picture : kPictures) {
    if (std::ranges::count(shapes, picture.solid) == 0) shapes.emplace_back(picture.solid);
  }
  return shapes;
}

std::vector<std::string> ButtonsFor(int level, std::string_view solid) {
  std::vector<std::string> others = Shapes();
  std::erase(others, solid);
  Random::Shuffle(others);
  others.resize(kOtherSolids[level]);
  others.insert(others.begin(), std::string(solid));
  return others;
}

void Game::Prepare() {
  Banner().SetBannerWhite();
  std::vector<const VolumePicture*> queue;
  for (const VolumePicture& picture : kPictures)
    queue.push_back(&picture);
  Random::Shuffle(queue);
  // The pictures come in the shuffled order, and again from the first once all have come.
  std::vector<kit::QuizQuestion> questions;
  for (int level = 0; level < Count(questionsByLevel); ++level) {
    for (int repeat = 0; repeat < questionsByLevel[level]; ++repeat) {
      // The index is the number of questions made so far, so seven questions take the first seven
      // of ten pictures and none repeats.
      const VolumePicture& shown = *queue[Count(questions) % Count(queue)];
      questions.push_back({.picture = std::string(shown.picture),
                           .answer = std::string(shown.solid),
                           .choices = ButtonsFor(level, shown.solid),
                           .instruction = kQuestionClip});
    }
  }
  SetQuestions(std::move(questions), kCard.Unique(), kIntroClip);
}

Asset<Sprite> Game::IconOf(const std::string& shape) const {
  return Picture("solid_" + shape);
}

void Register() {
  Activities::Register({.slug = "VIS_KIN_Identify_Volumes_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(Shapes()))});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::identify_volumes
