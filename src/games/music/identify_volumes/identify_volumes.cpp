#include "games/music/identify_volumes/identify_volumes.h"

#include <numeric>

#include "challenges/framework/activities.h"
#include "challenges/framework/ui_companion_message.h"
#include "platform/base/random.h"

namespace brinko::identify_volumes {
namespace {

using Game = Challenge_VIS_KIN_Identify_Volumes_1;

constexpr CardCode kCard{"RCVPRV"};
constexpr std::string_view kIntroClip = "companion_help_me_recognize_volumes";
constexpr std::string_view kQuestionClip = "companion_which_volume_similar_to_image";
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
  music::BuildShapeQuizBoard(board, board.Add<Game>());
}

}  // namespace

std::span<const VolumePicture> Pictures() {
  return kPictures;
}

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
  levels = {std::accumulate(std::begin(questionsByLevel), std::end(questionsByLevel), 0)};
  Banner().SetBannerWhite();
  for (const VolumePicture& picture : kPictures)
    imageQueue.emplace_back(picture.picture);
  Random::Shuffle(imageQueue);
}

music::ShapeQuestion Game::NextQuestion() {
  const std::string& picture = imageQueue[imageIndex];
  const std::string_view solid =
      std::ranges::find(kPictures, picture, &VolumePicture::picture)->solid;
  return {.picture = picture,
          .answer = std::string(solid),
          .shapes = ButtonsFor(level, solid),
          .instruction = kQuestionClip};
}

void Game::Answered() {
  imageIndex = (imageIndex + 1) % Count(imageQueue);
  if (++currentLevelRepeats < questionsByLevel[level]) return;
  ++level;
  currentLevelRepeats = 0;
}

UniqueCard Game::CardId() const {
  return kCard.Unique();
}

std::string_view Game::IntroId() const {
  return kIntroClip;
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
