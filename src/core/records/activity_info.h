#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"

namespace brinko {

enum class TYPE_ACTIVITY { CHALLENGE, STORY, RESOURCE, NOT_CONTENT };

/// What a tracing or drawing challenge draws.
enum class CATEGORY_ACTIVITY { None, UPPER, LOWER, NUMBER, SHAPE };

/// One activity that can be opened.
struct ActivityInfo {
  std::string slugActivity;
  /// The UI text key of its title.
  std::string nameActivity;
  /// Its icon, under "Images/Logos Activities/". Some challenges choose a variant by it.
  std::string imgActivity;
  std::string slugIntelligence;
  std::vector<LANGUAGE> languages;
  TYPE_ACTIVITY typeActivity = TYPE_ACTIVITY::CHALLENGE;
  CATEGORY_ACTIVITY categoryActivity = CATEGORY_ACTIVITY::None;
  /// When false, its hub button shows an experience instead.
  bool haveChallenge = true;
  bool haveTutorial = true;
  bool hideAccess = false;
  bool isAnNumberExp = false;
  std::vector<BOOK_TQ> books;

  bool EnableForCurrentLanguage() const;
  /// These take the exact, upper-case name.
  bool EnableForLanguage(std::string_view code) const;
  bool HaveBookActived(std::string_view book) const;
  /// Whether it belongs to a book of the phonological line.
  bool IsZUQ() const;
};

}  // namespace brinko
