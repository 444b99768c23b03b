/*
 * Shows the terms in a scrolling window: it reads the paragraphs for the app's language from a
 * JSON text asset, makes one label of each, and emits termsShown with true on opening and false on
 * closing.
 */
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/storage/json.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "shell/windows/window_frame.h"
#include "theme/layouts.h"

namespace brinko::UIViewsController {
namespace {

using namespace theme;

// A missing asset is logged, while a text that does not parse gives an empty Json without a log.
Json LoadParagraphs() {
  const std::string path = "I18N/terms_conditions_" + Language::LowerCode();
  const Asset<TextAsset> terms = Resources::Load<TextAsset>(path);
  if (terms) return Json::Parse(terms->text).value_or(Json());
  LogMissing(path);
  return {};
}

// Both ways out of the window share this, because Hide alone would not tell the listeners of
// termsShown.
void CloseTermsConditions() {
  Hide(SharedWindow::Terms);
  WindowEvents::Instance().termsShown.Emit(false);
}

}  // namespace

void ShowWindowsTerms() {
  if (IsShown(SharedWindow::Terms)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Terms);
  Object& content = *AddList(frame.Panel(), "Paragraphs", frame.NextRow(204)).content;
  // The labels below are made with a height of 1, so the column has to set their real height.
  content.Get<ColumnLayout>()->controlChildHeight = true;
  const Json paragraphs = LoadParagraphs();
  for (const Json& paragraph : paragraphs.Items()) {
    AddLabel(content, fmt::format("Text_{}", content.ChildCount()), paragraph.AsString(),
             {.w = 1, .h = 1}, {.size = 8.5f, .align = TextAlign::TopLeft})
        .bestFit = false;
  }
  frame.AddButton("ButtonOk", "ui_window_ok", CloseTermsConditions);
  frame.AddClose(CloseTermsConditions);
  WindowEvents::Instance().termsShown.Emit(true);
}

}  // namespace brinko::UIViewsController
