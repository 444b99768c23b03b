#pragma once

#include <functional>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brinko {

struct ImageRequest {
  std::string url;
  /// Its name in the cache folder.
  std::string nameFile;
  bool preserveAspect = true;
  /// Shows the loader for a stored file too.
  bool needAlwaysShowLoader = false;
  /// Neither reads nor fills the pictures that are kept in memory.
  bool passInController = false;
  /// Downloads whenever there is a network, even when the file is stored.
  bool refreshAlwaysInternet = false;
  /// Only makes sure that the file is stored: one that is already is not shown.
  bool skipStored = false;
};

/// Shows a picture of the content server: from memory, from the data folder, or else downloaded.
/// An unfinished request is repeated whenever the object becomes active.
class UIImageDownload final : public Component {
 public:
  /// Either may be absent.
  Ref<Object> loader;
  Ref<Image> imageView;
  /// Whether the picture was obtained. Not called offline, nor for a skipped file.
  std::function<void(bool)> onDoneLoad;

  /// Makes a picture slot download into itself, under a spinner.
  static UIImageDownload& AddTo(Image& picture);
  static bool FileInCache(const std::string& nameFile);
  /// Absent when the file is not stored or is damaged.
  static Asset<Sprite> GetSpriteFromFile(const std::string& nameFile);
  /// Among the pictures in memory; absent when it has not been shown in this run.
  static Asset<Sprite> FoundImageInController(const std::string& nameFile);

  /// Takes the place of a request that is still under way.
  void LoadImgByUrl(ImageRequest request);
  void CleanImage();
  bool IsDone() const { return done; }

  void OnEnable() override;

 private:
  Task GoLoad();
  Task Download();
  void Show(Asset<Sprite> sprite);
  void Finish(bool obtained);
  void ShowLoader(bool shown);

  ImageRequest last;
  TaskHandle loading;
  bool done = false;
};

}  // namespace brinko
