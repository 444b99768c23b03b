#pragma once

#include <map>

#include "core/modes.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace brinko {

/// Like `I18nText`, for a text that the scene gives in each language itself.
class TextLanguage final : public Component {
 public:
  explicit TextLanguage(std::map<LANGUAGE, Text> languages) : languages(std::move(languages)) {}

  std::map<LANGUAGE, Text> languages;

  /// Empty for a language that has no text.
  Text GetCurrentLangText() const;
  void UpdateText();

  void Start() override;
};

}  // namespace brinko
