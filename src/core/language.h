#pragma once

#include <string>
#include <string_view>

#include "core/modes.h"
#include "platform/scene/world.h"

namespace brinko {

/// The language of the app. It starts as the stored one, or else as that of the chosen country, or
/// else as the device's.
class Language final : public Service {
 public:
  Language();
  static Language& Instance() { return World::Get<Language>(); }

  static LANGUAGE Current() { return Instance().lang; }
  static bool Is(LANGUAGE language) { return Current() == language; }
  /// "ES", "EN" or "PT".
  static std::string Code() { return NameOf(Current()); }
  static std::string LowerCode();

  /// For this run only.
  static void SetLanguage(LANGUAGE language);
  static void SetLanguageByIsocode(std::string_view code);
  /// Sets the language and stores it.
  static void SetInfo(LANGUAGE language);
  /// Takes the chosen country's language, or else the device's, and stores it. Unless forced, a
  /// stored language is left alone.
  static void DetectLanguage(bool force);

  /// Ignores case; an unknown code is English.
  static LANGUAGE GetLanguageEnumByIsocode(std::string_view code);

  Signal<> changed;
  /// No language was stored when the app started.
  bool needDetectLanguageByEmpty = false;

 private:
  LANGUAGE lang = LANGUAGE::EN;
};

}  // namespace brinko
