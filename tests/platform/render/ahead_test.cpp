#include "platform/render/ahead.h"

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/frame.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/render_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"

namespace brinko {
namespace {

using Ahead::Use;

struct Card final : Drawable {
  void DrawOverlay(RenderQueue& queue) override {
    if (picture && (!hidden || queue.HiddenToo()))
      queue.AddList({}).AddQuad({{0, 0}, {200, 200}}, kWhite, {picture});
  }

  Asset<Texture> picture;
  /// As under a group of alpha 0.
  bool hidden = false;
};

/// A screen of 200 pixels square, its camera's background under a card that may cover it all.
class PicturesSentAhead : public testing::Test {
 protected:
  PicturesSentAhead() {
    Screen::SetShape({{200, 200}, 200});
    camera.object->SetPosition({100, 100, -100});
    camera.orthographic = true;
    camera.orthographicSize = 100;
    camera.backgroundColor = kWhite;
    // Nothing is sent before something is drawn.
    Frame::Grab();
  }

  ~PicturesSentAhead() override {
    Ahead::LetGo();
    Screen::SetShape(kTabletScreen);
  }

  void Show(Asset<Texture> picture, Use use) {
    (use == Use::Background ? camera.background : card.picture) = std::move(picture);
  }

  static Color At(int x, int y) { return Frame::Grab()->GetPixel(x, y); }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  Card& card = Object::Create("Card").Add<Card>();
};

TEST_F(PicturesSentAhead, APictureChangedAfterItWasSentShowsItsChange) {
  for (const Use use : {Use::Picture, Use::Background}) {
    const auto picture = MakeAsset<Texture>(8, 8, kGreen);
    picture->mipmaps = true;
    Ahead::ForBoards();
    Ahead::Send(picture, use);
    Ahead::MakeReadyNow();
    picture->Fill(kRed);
    Show(picture, use);
    EXPECT_THAT(At(100, 100), Shows(kRed)) << static_cast<int>(use);
    picture->SetEncoded(MakeAsset<Texture>(8, 8, kBlue)->EncodePng());
    EXPECT_THAT(At(100, 100), Shows(kBlue)) << static_cast<int>(use);
    Show(nullptr, use);
  }
}

TEST_F(PicturesSentAhead, ASeeThroughPictureSentForTheListsKeepsItsOwnColourAsABackground) {
  // Its premultiplied copy is darker; only an opaque picture shares one copy for both.
  for (const Color color : {kRed.WithAlpha(0.5f), kBlue}) {
    const auto picture = MakeAsset<Texture>(8, 8, color);
    Ahead::ForBoards();
    Ahead::Send(picture);
    Ahead::MakeReadyNow();
    Show(picture, Use::Background);
    EXPECT_THAT(At(100, 100), Shows(color.WithAlpha(1)));
  }
}

TEST_F(PicturesSentAhead, WhatIsLetGoBeforeItIsSentIsNotKept) {
  auto asked = MakeAsset<Texture>(8, 8, kGreen);
  const std::weak_ptr<Texture> askedLeft = asked.Shared();
  Ahead::ForBoards();
  Ahead::Send(asked);
  asked = nullptr;
  // The scene that asked let go of it before it was built.
  EXPECT_TRUE(askedLeft.expired());
  Ahead::MakeReadyNow();
}

TEST_F(PicturesSentAhead, NothingIsAskedForAScene) {
  const auto picture = MakeAsset<Texture>(8, 8, kGreen);
  Ahead::LetGo();
  Ahead::Send(picture);
  world.Step();
  EXPECT_EQ(gl::TextureStore::Content(*picture, gl::Alpha::Premultiplied), 0u);
}

// A board dealt hidden, under a group of alpha 0, has what it shows made ready at its build.
TEST_F(PicturesSentAhead, AHiddenBoardIsMadeReadyAtItsBuild) {
  const auto picture = MakeAsset<Texture>(8, 8, kGreen);
  card.picture = picture;
  card.hidden = true;
  Ahead::ForBoards();
  Ahead::MakeReadyNow();
  EXPECT_NE(gl::TextureStore::Content(*picture, gl::Alpha::Premultiplied), 0u);
}

TEST_F(PicturesSentAhead, WhatALaterRoundAsksForIsSentOnePictureAFrameBeforeItShows) {
  Ahead::ForBoards();
  std::vector<Asset<Texture>> round;
  for (const Color color : {kRed, kGreen, kBlue}) {
    round.push_back(MakeAsset<Texture>(8, 8, color));
    Ahead::Send(round.back());
  }
  const auto sent = [&] {
    return std::ranges::count_if(round, [](const Asset<Texture>& picture) {
      return gl::TextureStore::Content(*picture, gl::Alpha::Premultiplied) != 0;
    });
  };
  for (int frame = 1; frame <= 4; ++frame) {
    world.Step();
    EXPECT_EQ(sent(), std::min(frame, 3)) << "frame " << frame;
  }
  for (const Asset<Texture>& picture : round) {
    Show(picture, Use::Picture);
    EXPECT_THAT(At(100, 100), Shows(picture->GetPixel(0, 0)));
  }
}

/// A file of pictures with every alpha, some of them opaque all through, of a size whose levels
/// round down.
std::string PictureFile(bool opaque) {
  Texture picture(37, 20);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      picture.EditPixels()[x + y * picture.Width()] = {
          static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13),
          static_cast<uint8_t>(x * y % 256), static_cast<uint8_t>(opaque ? 255 : (x + y) * 9)};
    }
  }
  return picture.EncodePng();
}

/// What GL holds of the picture's blended copy at that level, read through a framebuffer.
std::vector<Pixel> HeldLevel(const Texture& picture, int level) {
  gl::TextureStore::Bind(picture, 0, gl::Alpha::Premultiplied);
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  GLint before = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  const int width = std::max(picture.Width() >> level, 1);
  const int height = std::max(picture.Height() >> level, 1);
  std::vector<Pixel> held(static_cast<size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, held.data());
  glBindFramebuffer(GL_FRAMEBUFFER, before);
  glDeleteFramebuffers(1, &framebuffer);
  return held;
}

// A picture decoded ahead, whose blended copy and its levels a worker made, gives GL what the same
// picture gives it sent as it first shows: each level, and whether it is opaque, which lets its
// straight copy share that one. A change made before it is sent is sent with it.
TEST_F(PicturesSentAhead, APictureMadeReadyOnAWorkerIsSentAsItWouldBeAsItShows) {
  struct Case {
    const char* what;
    bool opaque = false;
    bool mipmaps = true;
    bool changed = false;
    /// Given mipmaps once it was sent without them.
    bool mipmapsLater = false;
  };
  for (const Case& each :
       {Case{"see-through"}, Case{"opaque", true}, Case{"flat", false, false},
        Case{"changed", false, true, true}, Case{"mipmapped later", false, false, false, true}}) {
    const std::string file = PictureFile(each.opaque);
    const Asset<Texture> ahead = Texture::Decode(file, "ahead");
    const Asset<Texture> asItShows = Texture::Decode(file, "as it shows");
    for (const Asset<Texture>& picture : {ahead, asItShows})
      picture->mipmaps = each.mipmaps;
    Ahead::ForBoards();
    Ahead::Send(ahead);
    if (each.changed) {
      for (const Asset<Texture>& picture : {ahead, asItShows})
        picture->SetPixel(3, 4, kBlue);
    }
    world.Step();
    ASSERT_NE(gl::TextureStore::Content(*ahead, gl::Alpha::Premultiplied), 0u) << each.what;
    if (each.mipmapsLater) {
      for (const Asset<Texture>& picture : {ahead, asItShows})
        picture->mipmaps = true;
    }
    const int levels = each.mipmaps || each.mipmapsLater ? 6 : 1;
    for (int level = 0; level < levels; ++level) {
      EXPECT_EQ(HeldLevel(*ahead, level), HeldLevel(*asItShows, level))
          << each.what << ", level " << level;
    }
    EXPECT_EQ(gl::TextureStore::Content(*ahead, gl::Alpha::Straight) != 0, each.opaque)
        << each.what;
  }
}

}  // namespace
}  // namespace brinko
