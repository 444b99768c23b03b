/*
 * Keeps a table from slug to behaviour, which Register fills and AddTo searches to run the entry
 * on the given object.
 */
#include "experiences/word_behaviours.h"

#include <map>

#include "platform/base/log.h"

namespace brinko::WordBehaviours {

namespace {

std::map<std::string, Add, std::less<>>& Table() {
  static std::map<std::string, Add, std::less<>> table;
  return table;
}

}  // namespace

void Register(std::string slug, Add add) {
  // A second registration of a slug replaces the first.
  Table()[std::move(slug)] = std::move(add);
}

Ref<Object> AddTo(std::string_view slug, Object& character) {
  const auto found = Table().find(slug);
  if (found == Table().end()) {
    LogMissing(fmt::format("the behaviour of the word {}", slug));
    return {};
  }
  return found->second(character);
}

}  // namespace brinko::WordBehaviours
