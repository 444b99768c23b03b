#pragma once

#include <string>

#include "games/art/painting/template_option.h"
#include "platform/render/texture.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::art {

class PaintingFrame;

/// An option of a template selector: a blank page, a template, or a folder of templates.
class UITemplateDrawOption : public Component {
 public:
  TypeTemplateOption type = TypeTemplateOption::NEW;
  Ref<Image> image;
  std::string idImage;
  Ref<PaintingFrame> mainScript;
  /// The template to paint on.
  Asset<Texture> texture;

  /// The picture "Images/" + `idImage` of the game's lookup.
  void SetTemplateSingle();
  /// The same in the folder's pictures; nothing for `NA`.
  void SetTemplateSingleFromFolder(FolderDrawOption folder);
  /// Bound to the option's button.
  virtual void Touch();
  void BeginPaint();

 private:
  void SetPicture(const std::string& path);
};

/// A place of the sticker stories: choosing it is recorded, and its name is said.
class UITemplateDrawOption_Stickers final : public UITemplateDrawOption {
 public:
  /// Recorded as the question.
  std::string slugEnvironment;

  void Touch() override;
};

/// A folder's option: its cover, and a bar with its name.
class UITemplateDrawOptionFolder : public UITemplateDrawOption {
 public:
  Color colorBarName = kWhite;
  Ref<Label> textBarName;
  Ref<Image> imgBarName;
  int numOptions = 0;
  FolderDrawOption folder = FolderDrawOption::NA;

  /// An HTML colour, "#RRGGBB"; the bar keeps its colour when the text is none.
  void SetColorBar(std::string_view hex);
};

/// A folder of the brand's painting game: touching it names the folder and opens the window that
/// mails, prints or opens its templates.
class UITemplateDrawOptionFolder_Morvi final : public UITemplateDrawOptionFolder {
 public:
  /// "#RRGGBB".
  std::string colorHex;

  /// The bar takes `colorHex`.
  void SetEnabled() { SetColorBar(colorHex); }
  void Touch() override;

 private:
  Task ContinueDisplay();
};

}  // namespace brinko::art
