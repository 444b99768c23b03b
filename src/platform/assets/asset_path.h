#pragma once

#include <string>
#include <string_view>

namespace brinko {

/// What an asset is, as its extension tells.
enum class AssetKind {
  Picture,     ///< .png, .jpg
  Sound,       ///< .ogg, .wav
  Speech,      ///< .speech: a line stored as its text and voice
  Model,       ///< .glb, .gltf
  Controller,  ///< .controller: an animator's state machine
  Material,    ///< .material
  Template,    ///< .template: the name of a builder
  Font,        ///< .ttf, .otf, .woff
  Text,        ///< .txt, .json, .xml, .csv
  Data,        ///< anything else
};

AssetKind KindOfPath(std::string_view path);

/// The form in which paths are compared: lower case (Latin accents too), no doubled slashes.
std::string FoldPath(std::string_view path);

std::string_view WithoutExtension(std::string_view path);

/// What follows the last slash.
std::string_view LastPathPart(std::string_view path);

}  // namespace brinko
