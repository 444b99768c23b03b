#include <cstring>
#include <map>

#include "platform/render/ahead.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"

namespace brinko {
namespace {

/// A board as the capture games have one: a picture backdrop on the screen, two toys far apart
/// whose edges are smoothed, and a hidden one still to come.
class BoardBuild : public testing::Test {
 protected:
  BoardBuild() {
    Screen::SetShape({{256, 256}, 256});
    camera.object->SetPosition({0, 0, -10});
    // Stripes, so that the backdrop has edges of its own to smooth.
    std::vector<Pixel> stripes(64 * 64, Pixel::From(kBlue));
    for (size_t index = 0; index < stripes.size(); ++index) {
      if (index / 64 % 4 < 2) stripes[index] = Pixel::From(kWhite);
    }
    camera.background = MakeAsset<Texture>(64, 64, std::move(stripes));
    camera.background->mipmaps = true;
    Object::Create("Lamp").Add<Light>().object->SetEuler({50, -30, 0});
    for (const float x : {-3.0f, 3.0f})
      AddToy({x, x, 0}, kRed);
    AddToy({0, 0, 0}, kGreen).SetActive(false);
  }

  ~BoardBuild() override {
    Ahead::LetGo();
    Screen::SetShape(kTabletScreen);
  }

  Object& AddToy(Vec3 position, Color color) {
    Object& toy = Object::Create("Toy");
    toy.SetPosition(position);
    toy.SetLocalEuler({20, 30, 0});
    toy.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Material::Lit(color));
    return toy;
  }

  /// Builds the scene again, as the scene loader does, for a board or for another scene.
  static void Build(bool board) {
    Frame::LetGoOfScene();
    if (board) {
      Ahead::ForBoards();
    } else {
      Ahead::LetGo();
    }
    Scenes::Loaded().Emit("Board");
    if (board) Ahead::MakeReadyNow();
  }

  /// How many pixels of the two pictures differ.
  static int Differing(const Texture& one, const Texture& other) {
    int differing = 0;
    for (size_t index = 0; index < one.Pixels().size(); ++index)
      differing += std::memcmp(&one.Pixels()[index], &other.Pixels()[index], sizeof(Pixel)) != 0;
    return differing;
  }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(BoardBuild, FirstFrameIsTheSameWhateverWasMadeAtTheBuild) {
  // Made in the frame: the kept backdrop and its smoothed copy.
  const Asset<Texture> drawn = Frame::Grab();
  std::map<bool, int> calls;
  for (const bool board : {false, true}) {
    Build(board);
    EXPECT_EQ(Differing(*Frame::Grab(), *drawn), 0) << board;
    calls[board] = Frame::LastStats().drawCalls;
  }
  // A board's smoothed backdrop is made at its build, the main scene's in its first frame.
  EXPECT_LT(calls[true], calls[false]);
}

TEST_F(BoardBuild, ModelsSentAheadStayUnseenUntilShown) {
  const Asset<Texture> drawn = Frame::Grab();
  Build(true);
  Object& toy = AddToy({0, 2, 0}, kBlue);
  toy.SetActive(false);
  Ahead::Send(toy);
  EXPECT_EQ(Differing(*Frame::Grab(), *drawn), 0);
  EXPECT_EQ(Differing(*Frame::Grab(), *drawn), 0);
}

TEST_F(BoardBuild, AModelMadeAfterTheBuildFindsTheProgramsOfMostModelsMade) {
  Frame::Grab();
  Build(true);
  const size_t made = gl::Device::Get().ProgramsMade();
  // As a model's own picture: with its levels, and repeating.
  Asset<Texture> picture = MakeAsset<Texture>(8, 8, kGreen);
  picture->mipmaps = true;
  picture->wrap = Texture::Wrap::Repeat;
  // Near, and so far away that its light is reckoned at its corners.
  for (const Vec3& place : {Vec3(0, 2, 0), Vec3(0, -2, 400)}) {
    Object& toy = Object::Create("Toy");
    toy.SetPosition(place);
    toy.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere), Material::Lit(kWhite, picture));
  }
  Frame::Grab();
  EXPECT_EQ(gl::Device::Get().ProgramsMade(), made);
}

// The pictures, masks and sparks that boards show only later are made ready for a board alone: a
// scene over the camera, as a cube face's, never shows them and would hold their programs.
TEST_F(BoardBuild, OnlyABoardIsMadeReadyForWhatBoardsShowLater) {
  Frame::Grab();
  gl::Device& device = gl::Device::Get();
  std::map<bool, size_t> made;
  for (const bool board : {false, true}) {
    Frame::LetGoOfScene();
    if (board) {
      Ahead::ForBoards();
    } else {
      Ahead::LetGo();
    }
    device.ForgetPrograms();
    const size_t before = device.ProgramsMade();
    Ahead::MakeReadyNow();
    made[board] = device.ProgramsMade() - before;
  }
  EXPECT_LT(made[false], made[true]);
}

// Under something opaque that covers the whole screen, as the level overlay, a camera draws none
// of what it sees; but a board dealt meanwhile is still made ready through it, so that once it is
// uncovered it draws that board with nothing new.
TEST_F(BoardBuild, ACoveredCameraDrawsNothingYetWhatIsSentMeanwhileIsMadeReadyThroughIt) {
  Frame::Grab();
  Build(true);
  camera.covered = true;
  const Asset<Texture> covered = Frame::Grab();
  Object& toy = AddToy({0, 2, 0}, kBlue.WithAlpha(0.5f));
  toy.Get<MeshRenderer>()->GetMaterial()->blend = BlendMode::Fade;
  toy.SetActive(false);
  const size_t before = gl::Device::Get().ProgramsMade();
  Ahead::Send(toy);
  for (int frame = 0; frame < 4; ++frame)
    world.Step();
  EXPECT_FALSE(Ahead::Sending());
  EXPECT_GT(gl::Device::Get().ProgramsMade(), before) << "a faded toy needs programs of its own";
  toy.SetActive(true);
  EXPECT_EQ(Differing(*Frame::Grab(), *covered), 0) << "nothing that the camera sees is drawn";

  const size_t made = gl::Device::Get().ProgramsMade();
  camera.covered = false;
  const Asset<Texture> uncovered = Frame::Grab();
  EXPECT_GT(Differing(*uncovered, *covered), 0);
  EXPECT_EQ(gl::Device::Get().ProgramsMade(), made);
}

// A board that turns the fog on later, as the sea's does, or that starts in the sea and leaves it,
// draws its models with other programs then: they are made at its build when its scene says so,
// and only then.
TEST_F(BoardBuild, TheProgramsOfAFogThatComesOrGoesLaterAreMadeAtTheBuild) {
  for (const bool fogged : {false, true}) {
    for (const bool later : {false, true}) {
      Environment& environment = Environment::Current();
      environment.fog = fogged;
      environment.fogChangesLater = later;
      Frame::Grab();
      Build(true);
      const size_t made = gl::Device::Get().ProgramsMade();
      environment.fog = !fogged;
      Frame::Grab();
      EXPECT_EQ(gl::Device::Get().ProgramsMade() == made, later)
          << (fogged ? "fog going" : "fog coming") << ", said: " << later;
      gl::Device::Get().ForgetPrograms();
    }
  }
}

}  // namespace
}  // namespace brinko
