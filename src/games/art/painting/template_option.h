#pragma once

#include <string>
#include <string_view>

namespace brinko::art {

/// What an option of a template selector opens.
enum class TypeTemplateOption { NEW = 0, SINGLE_DRAW = 1, FOLDER_DRAW = 2 };

/// A folder of templates. Its name is the folder of its pictures; lower-cased, it names the
/// folder's clip and its question on the brand's card.
enum class FolderDrawOption {
  NA = 0,
  TOLVIN = 1,
  MASTERPIECES = 2,
  MORVI_ANIMALS = 3,
  MORVI_DINOSAURS = 4,
  MORVI_FARM = 5,
  MORVI_ORIGINPEOPLE = 6,
  FreeMode = 7,
};

/// "MASTERPIECES"; empty for `NA`.
std::string_view FolderName(FolderDrawOption folder);
/// "morvi_animals".
std::string FolderId(FolderDrawOption folder);

/// One option of a selector.
struct TemplateInfo {
  TemplateInfo(TypeTemplateOption type, std::string id) : idImg(std::move(id)), type(type) {}
  TemplateInfo(TypeTemplateOption type, std::string id, std::string environment)
      : idImg(std::move(id)), type(type), slugEnvironment(std::move(environment)) {}
  TemplateInfo(TypeTemplateOption type, std::string id, FolderDrawOption folder, int num)
      : idImg(std::move(id)), type(type), folderOption(folder), numOptionsFolder(num) {}

  /// Under "Images/", or under "Images/" + the folder's name + "/" in a folder. Empty for `NEW`.
  std::string idImg;
  TypeTemplateOption type;
  FolderDrawOption folderOption = FolderDrawOption::NA;
  int numOptionsFolder = 0;
  /// The place of a sticker story, recorded on its card.
  std::string slugEnvironment;
};

}  // namespace brinko::art
