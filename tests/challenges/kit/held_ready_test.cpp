#include "challenges/kit/held_ready.h"

#include <gmock/gmock.h>

#include "platform/render/ahead.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "tests/platform/render/pixels.h"

namespace brinko::kit {
namespace {

bool OnTheGpu(const Asset<Texture>& picture) {
  return gl::TextureStore::Content(*picture, gl::Alpha::Premultiplied) != 0;
}

/// The pictures held under an owner, as the framework finds them.
std::vector<Asset<Texture>> Held(Object& owner) {
  std::vector<Asset<Texture>> held;
  for (const Ref<Image>& image : owner.GetAllInChildren<Image>(Search::All)) {
    if (image->sprite) held.push_back(image->sprite->texture);
    if (image->texture) held.push_back(image->texture);
  }
  return held;
}

// What a board will show later is held as it is dealt, asked for at once, sent with the board and
// drawn by nothing; held again, the new pictures take the place of the old, which are let go.
TEST(HoldPictures, SendsWhatALaterMomentShowsWithTheDealtBoardAndKeepsOnlyTheLastHeld) {
  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  camera.orthographic = true;
  // Nothing is sent before something is drawn.
  Frame::Grab();
  Ahead::ForBoards();
  Object& board = Object::Create("Board");
  const std::vector<Asset<Texture>> later = {MakeAsset<Texture>(8, 8, kRed),
                                             MakeAsset<Texture>(8, 8, kGreen)};
  HoldPictures(board, later);
  EXPECT_TRUE(Ahead::Sending());
  Ahead::SendNow();
  EXPECT_TRUE(OnTheGpu(later[0]));
  EXPECT_TRUE(OnTheGpu(later[1]));
  EXPECT_FALSE(HeldReady(board).IsActiveSelf());

  // A sprite is held whole, so that looking it up again as it shows finds it.
  const auto next = MakeAsset<Sprite>(MakeAsset<Texture>(8, 8, kBlue));
  HoldPictures(board, std::vector{next});
  EXPECT_THAT(Held(board), testing::ElementsAre(next->texture));
  Ahead::SendNow();
  EXPECT_TRUE(OnTheGpu(next->texture));
  HoldPictures(board, std::vector<Asset<Texture>>{});
  EXPECT_THAT(Held(board), testing::IsEmpty());
  Ahead::LetGo();
}

}  // namespace
}  // namespace brinko::kit
