#pragma once

#include <string_view>
#include <vector>

#include "ar/dispatch/conditions.h"
#include "ar/dispatch/contents.h"

/// The table of what each target brings. It has a file for each family of products.
namespace brinko::dispatch {

using enum INTELLIGENCE;
using enum LetterColor;
using enum TQMODE;

struct Rule {
  /// One that always holds.
  Rule(Content content);
  Rule(Condition when, Content content);

  Condition when;
  Content content;
};

/// The first rule that holds gives the content. When none does, the target brings nothing.
struct Entry {
  std::string_view target;
  std::vector<Rule> rules;
};

using Entries = std::vector<Entry>;

Entries CubeEntries();
Entries PreschoolBookEntries();
Entries PhonologicalBookEntries();
Entries FirstReadingBookEntries();
Entries LaterReadingBookEntries();
Entries OtherBookEntries();
Entries ProductEntries();

/// One for each target.
const Entries& AllEntries();
void Launch(std::string_view target, TargetScene& gen);

}  // namespace brinko::dispatch
