/*
 * Turns a touch on a selector's option into a page to paint on or an opened folder, by driving the
 * `PaintingFrame` in `mainScript`. The template setters load the option's picture beforehand and
 * keep its texture, which `Touch` later hands to the frame as the page. The sticker and Morvi
 * subclasses handle one option type themselves and leave the rest to the base `Touch`. The frame's
 * `indexCanvas` decides which selector gets hidden, so the place of `GoDeeper` among the calls
 * matters.
 */
#include "games/art/painting/template_draw_option.h"

#include "challenges/kit/record.h"
#include "games/art/painting/painting_frame.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "theme/palette.h"

namespace brinko::art {

void UITemplateDrawOption::SetTemplateSingle() {
  SetPicture("Images/" + idImage);
}

void UITemplateDrawOption::SetTemplateSingleFromFolder(FolderDrawOption folder) {
  if (folder == FolderDrawOption::NA) return;
  SetPicture(fmt::format("Images/{}/{}", FolderName(folder), idImage));
}

void UITemplateDrawOption::SetPicture(const std::string& path) {
  const Asset<Sprite> sprite = mainScript->vfs.Require<Sprite>(path);
  // A picture that is not found leaves both the shown sprite and `texture` as they were.
  if (!sprite) return;
  if (image) image->sprite = sprite;
  texture = sprite->texture;
}

void UITemplateDrawOption::Touch() {
  PaintingFrame& game = *mainScript;
  switch (type) {
    case TypeTemplateOption::NEW:
      game.SetCurrentTemplate(game.BlankTemplate());
      // `GoDeeper` has to wait: `BeginPaint` hides the first selector only while the depth is
      // still 0, and at 1 it would hide the folder's.
      BeginPaint();
      game.GoDeeper();
      break;
    case TypeTemplateOption::SINGLE_DRAW:
      if (game.indexCanvas == 1) game.GoDeeper();
      game.SetCurrentTemplate(texture);
      BeginPaint();
      break;
    case TypeTemplateOption::FOLDER_DRAW:
      game.folderSelected = object->Get<UITemplateDrawOptionFolder>();
      game.CreateFolderOptionSelector();
      game.ShowTemplateSelector(*game.canvasGroupSelector, false);
      game.ShowTemplateSelector(*game.canvasGroupFolder, true);
      game.GoDeeper();
      break;
  }
  LogInfo("<challenge> = mainScript.indexCanvas {}", game.indexCanvas);
}

void UITemplateDrawOption::BeginPaint() {
  PaintingFrame& game = *mainScript;
  LogInfo("<challenge> = BeginPaint() {}", game.indexCanvas);
  game.BeginPainting(game.indexCanvas == 0 ? *game.canvasGroupSelector : *game.canvasGroupFolder);
  game.Run(game.PlayLetsPaint());
}

void UITemplateDrawOption_Stickers::Touch() {
  if (type != TypeTemplateOption::SINGLE_DRAW) {
    UITemplateDrawOption::Touch();
    return;
  }
  PaintingFrame& game = *mainScript;
  // The slug is lower-cased for the record, and the choice counts as a right answer.
  kit::Record(Text(slugEnvironment).ToLower().Utf8(), true, game.CurrentCard());
  game.SetCurrentTemplate(texture);
  game.BeginPlace(idImage);
}

void UITemplateDrawOptionFolder_Morvi::Touch() {
  if (type != TypeTemplateOption::FOLDER_DRAW) {
    UITemplateDrawOption::Touch();
    return;
  }
  Run(ContinueDisplay());
}

Task UITemplateDrawOptionFolder_Morvi::ContinueDisplay() {
  PaintingFrame& game = *mainScript;
  game.folderSelected = object->Get<UITemplateDrawOptionFolder>();
  // Speaks the name of `folderSelected`, which therefore has to be set first.
  game.PlaySelectedAudio();
  co_await Seconds(0.8f);
  game.DisplayFolderWindow();
}

void UITemplateDrawOptionFolder::SetColorBar(std::string_view hex) {
  // Text that does not parse keeps the previous colour, which is still applied to the bar and its
  // label below.
  if (const std::optional<Color> color = Color::Parse(hex)) colorBarName = *color;
  if (imgBarName) imgBarName->color = colorBarName;
  if (textBarName) textBarName->color = theme::TextOn(colorBarName);
}

}  // namespace brinko::art
