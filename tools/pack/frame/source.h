#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brinko::pack {

/// A mistake in a source; the message begins with the file and line.
class SourceError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A YAML value that knows its file and line. It never changes, is cheap to copy and may be shared
/// by threads. Asking it for what it is not throws a SourceError.
class Source final {
 public:
  using Field = std::pair<std::string, Source>;

  /// Absent.
  Source();
  static Source Parse(const std::string& yaml, const std::filesystem::path& file);

  /// False for a missing or null value.
  explicit operator bool() const;
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;

  /// Absent, at this value's line, when this is not a map with that key.
  Source operator[](std::string_view key) const;
  /// In the order written. Both are empty for an absent value.
  const std::vector<Field>& Fields() const;
  const std::vector<Source>& Items() const;
  /// The items of a list, or any other value as a list of one.
  std::vector<Source> OneOrMany() const;

  const std::string& Text() const;
  float Number() const;
  int Integer() const;
  /// The forms with a fallback give it for an absent value.
  std::string Text(std::string_view fallback) const;
  float Number(float fallback) const;
  int Integer(int fallback) const;
  bool Flag(bool fallback = false) const;

  /// Fails on any other key, so that a misspelt one is never silently ignored.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;
  [[noreturn]] void Fail(std::string_view message) const;

  /// From the project's root.
  const std::filesystem::path& File() const;
  /// "file:line".
  std::string Where() const;
  /// The same text for the same content, wherever it stands.
  std::string Canonical() const;

  /// New values that report this one's file and line.
  Source MakeText(std::string text) const;
  Source MakeList(std::vector<Source> items) const;
  Source MakeMap(std::vector<Field> fields) const;
  /// A copy of a map without a key.
  Source Without(std::string_view key) const;
  /// A copy in which `change` has replaced values. Where it gives nothing, it is asked of their
  /// parts.
  Source Rewritten(const std::function<std::optional<Source>(const Source&)>& change) const;

 private:
  struct Node;
  friend struct SourceReader;
  explicit Source(Node node);
  Node Blank() const;

  std::shared_ptr<const Node> node;
};

}  // namespace brinko::pack
