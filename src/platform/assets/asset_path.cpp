/*
 * Sorts paths into kinds by extension, folds them to the form in which they are compared, and cuts
 * them into parts. The two functions that return views point into the caller's string, which must
 * outlive the result.
 */
#include "platform/assets/asset_path.h"

#include <utility>

namespace brinko {

AssetKind KindOfPath(std::string_view path) {
  using enum AssetKind;
  static constexpr std::pair<std::string_view, AssetKind> kKinds[] = {
      {".png", Picture},       {".jpg", Picture},
      {".ogg", Sound},         {".wav", Sound},
      {".speech", Speech},     {".glb", Model},
      {".gltf", Model},        {".controller", Controller},
      {".material", Material}, {".template", Template},
      {".ttf", Font},          {".otf", Font},
      {".woff", Font},         {".txt", Text},
      {".json", Text},         {".xml", Text},
      {".csv", Text}};
  for (const auto& [extension, kind] : kKinds) {
    // The match is by exact case: "cow.png" is a Picture, "cow.PNG" is Data.
    if (path.ends_with(extension)) return kind;
  }
  return Data;
}

std::string FoldPath(std::string_view path) {
  std::string folded;
  folded.reserve(path.size());
  unsigned char previous = 0;
  for (const unsigned char byte : path) {
    // Skipping leaves `previous` a slash, so a run of any length shrinks to one.
    if (byte == '/' && previous == '/') continue;
    // In UTF-8, the capitals from À to Þ lie 32 below their small letters, just as A to Z do.
    const bool accented = previous == 0xC3 && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
    const bool capital = accented || (byte >= 'A' && byte <= 'Z');
    // É is C3 89 and becomes C3 A9, which is é; the length stays the same.
    folded += static_cast<char>(capital ? byte + 32 : byte);
    previous = byte;
  }
  return folded;
}

std::string_view WithoutExtension(std::string_view path) {
  // Whichever comes last decides: "a.b/cow" stays whole, since its last mark is the slash.
  const size_t last = path.find_last_of("./");
  return last != path.npos && path[last] == '.' ? path.substr(0, last) : path;
}

std::string_view LastPathPart(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is returned.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace brinko
