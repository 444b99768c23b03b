/*
 * Splits a text into words once, in the constructor, and then hands them out one at a time through
 * a single cursor that the plain and the number readers share.
 */
#include "core/string_token_reader.h"

#include <iterator>
#include <sstream>

#include "platform/base/errors.h"
#include "platform/base/strings.h"

namespace brinko {
namespace {

template <class Number>
Number Require(std::optional<Number> (*parse)(std::string_view), const std::string& token) {
  const std::optional<Number> number = parse(token);
  if (!number) throw ScriptError("\"" + token + "\" is not a number");
  return *number;
}

}  // namespace

StringTokenReader::StringTokenReader(std::string_view text) {
  std::istringstream stream{std::string(text)};
  tokens.assign(std::istream_iterator<std::string>(stream), {});
}

std::string StringTokenReader::ReadNext() {
  return AtEnd() ? "" : tokens[next++];
}
int StringTokenReader::ReadInt() {
  // ReadNext moves the cursor before the parse, so after a throw the next read takes the word that
  // follows.
  return Require(ParseInt, ReadNext());
}
float StringTokenReader::ReadFloat() {
  return Require(ParseFloat, ReadNext());
}

}  // namespace brinko
