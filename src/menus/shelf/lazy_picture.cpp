/*
 * Loads a picture when its object comes into sight and clears it when the object leaves.
 * LateUpdate detects the change and calls Load; the callback set in AddTo calls Load again after a
 * failure.
 */
#include "menus/shelf/lazy_picture.h"

#include "menus/shelf/ui_image_download.h"
#include "platform/net/url.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"

namespace brinko {

LazyPicture& LazyPicture::AddTo(Image& picture, const std::string& folderUrl,
                                std::string nameFile) {
  LazyPicture& lazy = picture.object->Add<LazyPicture>();
  lazy.download = UIImageDownload::AddTo(picture);
  lazy.url = folderUrl + Url::Escape(nameFile);
  lazy.nameFile = std::move(nameFile);
  lazy.download->onDoneLoad = [lazy = Ref(lazy)](bool obtained) {
    // With retries at 3, failures passes the test as 0, 1 and 2: three further loads, four in all.
    if (!obtained && lazy->failures++ < lazy->retries) lazy->After(0, [lazy] { lazy->Load(); });
  };
  return lazy;
}

void LazyPicture::LateUpdate() {
  // Until its list has been laid out, every new card lies in the middle of it.
  if (!std::exchange(placed, true)) return;
  const bool now = Ui::VisibleRect(*object).has_value();
  // exchange stores the new state and returns the old one, so just a change goes on.
  if (std::exchange(inSight, now) == now) return;
  failures = 0;
  if (inSight) {
    Load();
  } else {
    download->CleanImage();
  }
}

void LazyPicture::Load() {
  download->LoadImgByUrl({.url = url, .nameFile = nameFile, .passInController = true});
}

}  // namespace brinko
