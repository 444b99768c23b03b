/*
 * Obtains a picture by file name: from the pictures kept in memory, from the cache folder or by
 * download, in that order unless the request's flags change it. LoadImgByUrl picks the source,
 * GoLoad and Download run as tasks, and their results end in Finish, which hides the spinner and
 * makes the callback. `last` and `done` describe the latest request, so OnEnable can repeat one
 * that is not done.
 */
#include "menus/shelf/ui_image_download.h"

#include <map>

#include "core/brinko_info.h"
#include "core/local_files.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "theme/theme.h"

namespace brinko {
namespace {

struct LoadedImages final : Service {
  std::map<std::string, Asset<Sprite>> byName;
};

std::filesystem::path CachePath(const std::string& nameFile) {
  return LocalFiles::ResourcesFolder() / nameFile;
}

}  // namespace

UIImageDownload& UIImageDownload::AddTo(Image& picture) {
  UIImageDownload& view = picture.object->Add<UIImageDownload>();
  view.imageView = picture;
  view.loader = theme::AddSpinner(*picture.object, "Loader", {.w = 16, .h = 16});
  view.loader->SetActive(false);
  return view;
}

bool UIImageDownload::FileInCache(const std::string& nameFile) {
  // An unsafe name counts as not stored and is not turned into a path here.
  return IsSafeFileName(nameFile) && FileExists(CachePath(nameFile));
}

Asset<Sprite> UIImageDownload::GetSpriteFromFile(const std::string& nameFile) {
  if (!FileInCache(nameFile)) return {};
  const Asset<Texture> texture =
      Texture::Decode(ReadFile(CachePath(nameFile)).value_or(""), nameFile);
  return texture ? MakeAsset<Sprite>(texture) : Asset<Sprite>();
}

Asset<Sprite> UIImageDownload::FoundImageInController(const std::string& nameFile) {
  const auto& images = World::Get<LoadedImages>().byName;
  const auto found = images.find(nameFile);
  return found == images.end() ? Asset<Sprite>() : found->second;
}

void UIImageDownload::LoadImgByUrl(ImageRequest request) {
  loading.Stop();
  // A stopped task cannot hide its own spinner.
  ShowLoader(false);
  last = std::move(request);
  done = false;
  // Names come from the server's catalogues too.
  if (!IsSafeFileName(last.nameFile)) {
    LogFailure("<img> \"{}\" is no name for a picture", last.nameFile);
    Finish(false);
    return;
  }
  if (const Asset<Sprite> known = FoundImageInController(last.nameFile);
      known && !last.passInController) {
    if (imageView) Show(known);
    return;
  }
  // `done` stays false, so OnEnable takes the request up again.
  if (!object->IsActive()) return;

  const bool stored = FileInCache(last.nameFile);
  const bool refresh = last.refreshAlwaysInternet && !last.passInController;
  // Offline, a file that is not stored starts nothing and gets no callback. A stored one with
  // skipStored as its only flag is left alone too, but if a refresh was asked for and there is no
  // network, it is loaded from disk even with skipStored.
  if ((!stored || refresh) && BrinkoInfo::CheckInternetFast()) {
    loading = Run(Download());
  } else if (stored && (!last.skipStored || refresh || last.passInController)) {
    loading = Run(GoLoad());
  }
}

void UIImageDownload::CleanImage() {
  if (imageView) imageView->sprite = {};
}

void UIImageDownload::OnEnable() {
  if (!done && !last.nameFile.empty()) LoadImgByUrl({.url = last.url, .nameFile = last.nameFile});
}

Task UIImageDownload::GoLoad() {
  ShowLoader(last.needAlwaysShowLoader);
  co_await NextFrame();
  if (const Asset<Sprite> sprite = GetSpriteFromFile(last.nameFile)) {
    Show(sprite);
  } else {
    // Out of the way, so that the next request downloads it again.
    RemovePath(CachePath(last.nameFile));
    Finish(false);
  }
}

Task UIImageDownload::Download() {
  ShowLoader(true);
  const HttpResponse response = co_await Http::Send({.url = last.url});
  const Asset<Texture> texture =
      response.Ok() ? Texture::Decode(response.body, last.nameFile) : Asset<Texture>();
  if (!texture) {
    LogFailure("<img> {} [{}]", response.Describe(), last.url);
    Finish(false);
    co_return;
  }
  // The cache holds PNG data whatever the name's ending: a JPEG body for "a.jpg" is encoded again,
  // a PNG body is stored as it came.
  const bool isPng = response.body.starts_with("\x89PNG");
  LocalFiles::SaveBytesToDisk(CachePath(last.nameFile),
                              isPng ? response.body : texture->EncodePng());
  Show(MakeAsset<Sprite>(texture));
}

void UIImageDownload::Show(Asset<Sprite> sprite) {
  if (!last.passInController) World::Get<LoadedImages>().byName.emplace(last.nameFile, sprite);
  if (imageView) {
    imageView->sprite = sprite;
    imageView->preserveAspect = last.preserveAspect;
  }
  // Must precede Finish: the callback may start another request, which sets `done` to false, and
  // setting it afterwards would mark that one as done.
  done = true;
  Finish(true);
}

void UIImageDownload::Finish(bool obtained) {
  ShowLoader(false);
  // A copy: the callback may set the next one.
  if (const auto callback = onDoneLoad) callback(obtained);
}

void UIImageDownload::ShowLoader(bool shown) {
  if (loader) loader->SetActive(shown);
}

}  // namespace brinko
