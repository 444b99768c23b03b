/*
 * Copies the current language's entry from the component's own map to the label, once at the start
 * and again whenever the language changes.
 */
#include "behaviours/text_language.h"

#include "core/language.h"
#include "platform/ui/label.h"

namespace brinko {

Text TextLanguage::GetCurrentLangText() const {
  const auto found = languages.find(Language::Current());
  return found == languages.end() ? Text() : found->second;
}

void TextLanguage::UpdateText() {
  object->Get<Label>()->text = GetCurrentLangText();
}

void TextLanguage::Start() {
  Language::Instance().changed.Connect(*this, [this] { UpdateText(); });
  UpdateText();
}

}  // namespace brinko
