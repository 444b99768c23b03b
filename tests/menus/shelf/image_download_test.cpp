/*
 * Loads a cover through UIImageDownload while an interceptor plays the server, counting requests
 * and returning `answer`, which a test may change between loads. The outcomes arrive through
 * onDoneLoad and are kept in order in `results`.
 */
#include <gtest/gtest.h>

#include "core/local_files.h"
#include "menus/shelf/ui_image_download.h"
#include "platform/net/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

class ImageDownload : public testing::Test {
 protected:
  ImageDownload() {
    DataFolder::Set(folder.Path());
    view =
        UIImageDownload::AddTo(theme::AddPicture(*Canvas::CreateOverlay("Canvas").object, "Cover"));
    view->onDoneLoad = [this](bool obtained) { results.push_back(obtained); };
  }

  void Load(ImageRequest request = {.nameFile = "cover.jpg"}) {
    request.url = "http://127.0.0.1/cover.jpg";
    view->LoadImgByUrl(request);
    driver.Wait(0.2f);
  }

  // Members are destroyed in reverse order, so the interceptor goes before the `answer` and
  // `requests` it uses, and the folder goes last.
  TempFolder folder;
  drive::Driver driver;
  HttpResponse answer{.status = 200, .body = Texture(4, 2, kWhite).EncodeJpeg()};
  int requests = 0;
  Http::Interceptor server{[this](HttpRequest&) {
    ++requests;
    return answer;
  }};
  Ref<UIImageDownload> view;
  std::vector<bool> results;
};

TEST_F(ImageDownload, DownloadsOnceAndStoresAPng) {
  Load();
  Load();
  Load({.nameFile = "cover.jpg", .passInController = true});
  // The second and third loads are served without a request, yet each still reports its success.
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(results, std::vector(3, true));
  EXPECT_EQ(view->imageView->PictureSize(), Vec2(4, 2));
  // The stored file keeps its .jpg name although the content is now PNG, whose signature has these
  // letters from the second byte on.
  EXPECT_EQ(ReadFile(LocalFiles::ResourcesFolder() / "cover.jpg")->substr(1, 3), "PNG");
}

TEST_F(ImageDownload, AFailureHidesTheSpinnerAndIsRetriedOnActivation) {
  answer.status = 404;
  Load();
  EXPECT_FALSE(view->loader->IsActive());
  answer.status = 200;
  // Switching the object off and on starts the second try by itself; Load is not called again.
  view->object->SetActive(false);
  view->object->SetActive(true);
  driver.Wait(0.2f);
  EXPECT_EQ(results, std::vector({false, true}));
}

TEST_F(ImageDownload, RefusesANameThatLeavesTheFolder) {
  // The name is refused before a request is sent, and the caller still hears of it as a failed
  // load.
  Load({.nameFile = "../cover.jpg"});
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(results, std::vector({false}));
}

}  // namespace
}  // namespace brinko
