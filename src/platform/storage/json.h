#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brinko {

/// A JSON value. Reading never throws: an absent key or position gives a null node, so
/// `answer["child"]["age"].AsInt()` is safe on any input. An object keeps the order of its keys,
/// and its values can be reached by position too.
class Json final {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Json() = default;
  template <std::same_as<bool> Bool>
  Json(Bool value) : kind(Kind::Bool), text(value ? "true" : "false") {}
  Json(int value) : Json(int64_t{value}) {}
  Json(int64_t value);
  /// Infinity and NaN become 0.
  Json(float value);
  Json(double value);
  Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  /// Absent when the text is not JSON.
  static std::optional<Json> Parse(std::string_view text);
  /// On one line, or indented by two spaces.
  std::string Dump(bool pretty = false) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Number; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  /// A string's content, or a number or truth value as written; empty for the other kinds.
  const std::string& AsString() const { return text; }
  /// These also read a string that holds the value. A fraction is cut off.
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  bool AsBool(bool fallback = false) const;

  const Json& operator[](std::string_view key) const;
  const Json& operator[](int position) const;
  bool Has(std::string_view key) const;
  /// The items of an array or the values of an object.
  const std::vector<Json>& Items() const { return items; }
  /// The keys of an object, parallel to Items().
  const std::vector<std::string>& Keys() const { return keys; }
  int Count() const { return static_cast<int>(items.size()); }

  /// These turn a node of another kind into an empty object or array first. The node that they
  /// return is valid until the next change to this one.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);
  /// The member, for changing it; added as null when absent.
  Json& Edit(std::string_view key);
  void Remove(std::string_view key);

  bool operator==(const Json&) const = default;

 private:
  class Reader;

  /// -1 when absent.
  int PositionOf(std::string_view key) const;
  void Write(std::string& out, bool pretty, size_t depth) const;

  Kind kind = Kind::Null;
  std::string text;
  std::vector<std::string> keys;
  std::vector<Json> items;
};

}  // namespace brinko
