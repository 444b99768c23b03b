#pragma once

#include <string>

#include "core/texts.h"
#include "platform/scene/component.h"

namespace brinko {

/// Shows a localised text on its object's `Label`, and follows the language of the app.
///
///     title.object->Add<I18nText>("ui_play");
class I18nText final : public Component {
 public:
  enum class Format { None, UpperCase, LowerCase };

  explicit I18nText(std::string key, TextTable type = TextTable::UI, Format format = Format::None);

  std::string key;
  TextTable type;
  Format format;
  Text prefix;
  Text suffix;

  /// For a change of the fields after the first frame.
  void Refresh();

  void Start() override;
};

}  // namespace brinko
