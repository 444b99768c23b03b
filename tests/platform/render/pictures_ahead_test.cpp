/*
 * Hands pictures to PicturesAhead before anything draws them, then checks what a grabbed frame
 * shows, who still holds a picture, or how many copies the texture store has. The fixture offers
 * two places to show a picture, the camera's background and a card's quad as large as the screen,
 * and Show picks between them by Use. PicturesAhead is reached through static calls, so what one
 * test sends would outlast it if the destructor did not let go of it. Tests read the middle pixel,
 * where a picture of one colour needs no exact placing.
 */
#include "platform/render/pictures_ahead.h"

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

using PicturesAhead::Use;

struct Card final : Drawable {
  void DrawOverlay(RenderQueue& queue) override {
    if (picture) queue.AddList({}).AddQuad({{0, 0}, {200, 200}}, kWhite, {picture});
  }

  Asset<Texture> picture;
};

/// A screen of 200 pixels square, its camera's background under a card that may cover it all.
class PicturesSentAhead : public testing::Test {
 protected:
  PicturesSentAhead() {
    Screen::SetShape({{200, 200}, 200});
    camera.object->SetPosition({100, 100, -100});
    camera.orthographic = true;
    camera.orthographicSize = 100;
    // White is none of the colours that the tests look for, so a picture that fails to appear
    // can't pass for one that did.
    camera.backgroundColor = kWhite;
    // Nothing is sent before something is drawn.
    Frame::Grab();
  }

  ~PicturesSentAhead() override {
    PicturesAhead::LetGo();
    Screen::SetShape(kTabletScreen);
  }

  // Passing nullptr empties the place again, so that the next use starts with neither place
  // filled.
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
    PicturesAhead::ForBoards({});
    PicturesAhead::Send(picture, use);
    PicturesAhead::SendNow();
    // The copy already sent is green, so green on the screen would mean that the change made after
    // sending was missed.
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
  const auto picture = MakeAsset<Texture>(8, 8, kRed.WithAlpha(0.5f));
  PicturesAhead::ForBoards({picture});
  PicturesAhead::SendNow();
  Show(picture, Use::Background);
  // Premultiplied by its alpha of 0.5, the red would be 0.5, far outside the 0.02 that Shows
  // allows.
  EXPECT_THAT(At(100, 100), Shows(kRed));
  const auto opaque = MakeAsset<Texture>(8, 8, kBlue);
  PicturesAhead::ForBoards({opaque});
  PicturesAhead::SendNow();
  Show(opaque, Use::Background);
  EXPECT_THAT(At(100, 100), Shows(kBlue));
}

TEST_F(PicturesSentAhead, WhatIsNeverShownIsLetGo) {
  auto kept = MakeAsset<Texture>(8, 8, kGreen);
  auto asked = MakeAsset<Texture>(8, 8, kGreen);
  // Weak pointers don't keep a picture alive, so once the test drops its own two they tell whether
  // anything else still holds it.
  const std::weak_ptr<Texture> keptLeft = kept.Shared();
  const std::weak_ptr<Texture> askedLeft = asked.Shared();
  PicturesAhead::ForBoards({kept});
  PicturesAhead::Send(asked, Use::Picture);
  kept = nullptr;
  asked = nullptr;
  // The scene that asked let go of it before it was built; what the loader kept waits for it.
  EXPECT_TRUE(askedLeft.expired());
  PicturesAhead::SendNow();
  EXPECT_FALSE(keptLeft.expired());
  PicturesAhead::LetGo();
  EXPECT_TRUE(keptLeft.expired());
}

TEST_F(PicturesSentAhead, WhatALaterRoundAsksForIsSentOnePictureAFrameBeforeItShows) {
  PicturesAhead::ForBoards({});
  std::vector<Asset<Texture>> round;
  for (const Color color : {kRed, kGreen, kBlue}) {
    round.push_back(MakeAsset<Texture>(8, 8, color));
    PicturesAhead::Send(round.back(), Use::Picture);
  }
  const auto sent = [&] {
    return std::ranges::count_if(round, [](const Asset<Texture>& picture) {
      return gl::TextureStore::Content(*picture, gl::Alpha::Premultiplied) != 0;
    });
  };
  // Three pictures over four steps should count 1, 2, 3, 3: the last step checks that the count
  // then stays.
  for (int frame = 1; frame <= 4; ++frame) {
    world.Step();
    EXPECT_EQ(sent(), std::min(frame, 3)) << "frame " << frame;
  }
  for (const Asset<Texture>& picture : round) {
    Show(picture, Use::Picture);
    EXPECT_THAT(At(100, 100), Shows(picture->GetPixel(0, 0)));
  }
}

}  // namespace
}  // namespace brinko
