/*
 * Looks the text up by key and writes it to the label, at the start and at each language change.
 */
#include "behaviours/i18n_text.h"

#include "core/language.h"
#include "platform/ui/label.h"

namespace brinko {

I18nText::I18nText(std::string key, TextTable type, Format format)
    : key(std::move(key)), type(type), format(format) {}

void I18nText::Refresh() {
  Text value = Texts::Get(type, key);
  // The case applies before joining, so prefix and suffix keep theirs.
  if (format == Format::UpperCase) value = value.ToUpper();
  if (format == Format::LowerCase) value = value.ToLower();
  object->Get<Label>()->text = prefix + value + suffix;
}

void I18nText::Start() {
  Language::Instance().changed.Connect(*this, [this] { Refresh(); });
  Refresh();
}

}  // namespace brinko
