/*
 * Parses, holds, edits and writes JSON trees. A node keeps its scalar as text and converts it only
 * when an accessor asks, so large integers and fractions pass through loading and saving
 * unrounded. Parsing sends events to Reader, which builds the tree with the same Set and Add that
 * callers use. Lookups and edits rely on keys and items staying parallel in an object, and on keys
 * being empty in any other kind.
 */
#include "platform/storage/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/strings.h"

namespace brinko {
namespace {

// Copying, writing and freeing a tree are recursive, so outside input may not nest without end.
constexpr size_t kMaxDepth = 128;

// One shared node stands for whatever a lookup does not find, so a chain of lookups can go on from
// it without a check at each step.
const Json& Null() {
  static const Json null;
  return null;
}

// Formats in the type it is given: 0.1f becomes 0.1, where widening it to double first would write
// out the float's rounding error.
template <class Real>
std::string Shortest(Real value) {
  return std::isfinite(value) ? fmt::format("{}", value) : "0";
}

std::string Quoted(const std::string& text) {
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw while saving.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Builds a tree from parser events. `open` is the path from the root to the innermost unclosed
// container, and a handler that returns false ends the parse.
class Json::Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;

  bool null() override { return Value(Json()); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value); }
  bool number_unsigned(number_unsigned_t value) override { return Number(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& written) override { return Number(written); }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    nextKey = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  // Puts a value where the parser stands: at the root, at the end of an array, or under the last
  // key read. A repeated key overwrites the earlier value but keeps its position.
  Json& Place(Json value) {
    if (open.empty()) return root = std::move(value);
    Json& parent = *open.back();
    return parent.IsArray() ? parent.Add(std::move(value)) : parent.Set(nextKey, std::move(value));
  }
  bool Value(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Number(std::string written) {
    // The text arrives as a String node, and only its kind is changed, which keeps the digits as
    // they are.
    Place(std::move(written)).kind = Kind::Number;
    return true;
  }
  bool Open(Json container) {
    // The pointers stay good because only the innermost container grows; a parent's items cannot
    // move until its child is closed.
    open.push_back(&Place(std::move(container)));
    // The 128th nested container is still accepted; the 129th makes the whole parse fail.
    return open.size() <= kMaxDepth;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  std::vector<Json*> open;
  std::string nextKey;
};

Json::Json(int64_t value) : kind(Kind::Number), text(std::to_string(value)) {}
Json::Json(float value) : kind(Kind::Number), text(Shortest(value)) {}
Json::Json(double value) : kind(Kind::Number), text(Shortest(value)) {}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind = Kind::Array;
  array.items = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  object.kind = Kind::Object;
  for (const auto& [key, value] : members)
    object.Set(key, value);
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  Reader reader;
  if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
  return std::move(reader.root);
}

std::string Json::Dump(bool pretty) const {
  std::string out;
  Write(out, pretty, 0);
  return out;
}

void Json::Write(std::string& out, bool pretty, size_t depth) const {
  if (!IsArray() && !IsObject()) {
    // Numbers and truth values already hold their JSON spelling, so only strings need quoting.
    out += IsNull() ? "null" : IsString() ? Quoted(text) : text;
    return;
  }
  const auto newLine = [&](size_t level) {
    // An empty container stays on one line, as [] or {}, even when pretty.
    if (pretty && !items.empty()) out.append("\n").append(2 * level, ' ');
  };
  out += IsArray() ? '[' : '{';
  for (size_t position = 0; position < items.size(); ++position) {
    if (position > 0) out += ',';
    newLine(depth + 1);
    if (IsObject()) out += Quoted(keys[position]) + (pretty ? ": " : ":");
    items[position].Write(out, pretty, depth + 1);
  }
  newLine(depth);
  out += IsArray() ? ']' : '}';
}

int Json::AsInt(int fallback) const {
  const int64_t value = AsInt64(fallback);
  // A value outside the range of int gives the fallback and is not wrapped: 3000000000 does so
  // where int has 32 bits.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

// Whole numbers are read exactly first, since a double cannot hold every integer above 2^53. Text
// such as 4.7 stops that read at the point, goes through double and gives 4.
int64_t Json::AsInt64(int64_t fallback) const {
  int64_t whole = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, whole);
  if (error == std::errc() && end == last) return whole;
  const std::optional<double> real = ParseDouble(text);
  // The bound keeps the cast defined; NaN fails the comparison too and gives the fallback.
  return real && std::abs(*real) < 0x1p63 ? static_cast<int64_t>(*real) : fallback;
}

float Json::AsFloat(float fallback) const {
  return ParseFloat(text).value_or(fallback);
}
double Json::AsDouble(double fallback) const {
  return ParseDouble(text).value_or(fallback);
}

bool Json::AsBool(bool fallback) const {
  if (EqualsIgnoringAsciiCase(text, "true")) return true;
  if (EqualsIgnoringAsciiCase(text, "false")) return false;
  // The number 0 is false and other numbers are true, but a string "1" gives the fallback.
  return IsNumber() ? AsDouble() != 0 : fallback;
}

// A linear search in key order. Nodes that are not objects have no keys, so they give -1.
int Json::PositionOf(std::string_view key) const {
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

const Json& Json::operator[](std::string_view key) const {
  return (*this)[PositionOf(key)];
}

const Json& Json::operator[](int position) const {
  return position >= 0 && position < Count() ? items[position] : Null();
}

bool Json::Has(std::string_view key) const {
  return PositionOf(key) >= 0;
}

Json& Json::Set(std::string_view key, Json value) {
  return Edit(key) = std::move(value);
}

Json& Json::Add(Json item) {
  // Whatever a node of another kind held is dropped here.
  if (!IsArray()) *this = Array();
  return items.emplace_back(std::move(item));
}

Json& Json::Edit(std::string_view key) {
  if (!IsObject()) *this = Object();
  if (const int position = PositionOf(key); position >= 0) return items[position];
  // Both lists must grow together, or later keys would name the wrong values.
  keys.emplace_back(key);
  return items.emplace_back();
}

void Json::Remove(std::string_view key) {
  const int position = PositionOf(key);
  if (position < 0) return;
  keys.erase(keys.begin() + position);
  items.erase(items.begin() + position);
}

}  // namespace brinko
