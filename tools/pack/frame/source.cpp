/*
 * Reads YAML into immutable trees of values that remember where they were written, and checks them
 * as they are used. Parse lets SourceReader turn yaml-cpp's nodes into Source nodes, which copies
 * of a Source then share through a pointer. A missing value is an ordinary Source of type Absent,
 * so lookups can be chained and checked at the end. The Make functions, Without and Rewritten
 * build new nodes and leave the old ones alone.
 */
#include "tools/pack/frame/source.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace brinko::pack {

// `type` tells which member holds the value: text, items or fields. An Absent node may use `text`
// for the key that was looked for, which Text() puts in its message.
struct Source::Node {
  enum Type { Absent, Text, List, Map };

  std::shared_ptr<const std::filesystem::path> file;
  int line = 0;
  Type type = Absent;
  std::string text;
  std::vector<Source> items;
  std::vector<Field> fields;
};

struct SourceReader {
  std::shared_ptr<const std::filesystem::path> file;

  Source Read(const YAML::Node& yaml) const {
    // yaml-cpp counts lines from 0. A null matches none of the cases below and stays Absent.
    Source::Node node{file, yaml.Mark().line + 1};
    if (yaml.IsScalar()) {
      node.type = Source::Node::Text;
      node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.type = Source::Node::List;
      for (const YAML::Node& item : yaml)
        node.items.push_back(Read(item));
    } else if (yaml.IsMap()) {
      node.type = Source::Node::Map;
      std::set<std::string> seen;
      for (const auto& field : yaml) {
        const Source key = Read(field.first);
        if (!seen.insert(key.Text()).second) key.Fail("\"" + key.Text() + "\" is given twice");
        node.fields.emplace_back(key.Text(), Read(field.second));
      }
    }
    return Source(std::move(node));
  }
};

namespace {

template <class T>
T ParseNumber(const Source& source, std::string_view expected) {
  const std::string& text = source.Text();
  T value{};
  // The number must use up the whole text: for an integer, "12" passes, while "12px", "4.0", "+5"
  // and a number too large for the type fail.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    source.Fail(fmt::format("expected {}, not \"{}\"", expected, text));
  }
  return value;
}

}  // namespace

// Even a value from nowhere has a file, with an empty path, so File() can dereference the pointer.
Source::Source() : Source(Node{std::make_shared<std::filesystem::path>()}) {}

Source::Source(Node node) : node(std::make_shared<const Node>(std::move(node))) {}

Source Source::Parse(const std::string& yaml, const std::filesystem::path& file) {
  try {
    return SourceReader{std::make_shared<std::filesystem::path>(file)}.Read(YAML::Load(yaml));
  } catch (const YAML::Exception& error) {
    throw SourceError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
}

Source::operator bool() const {
  return node->type != Node::Absent;
}

bool Source::IsText() const {
  return node->type == Node::Text;
}

bool Source::IsList() const {
  return node->type == Node::List;
}

bool Source::IsMap() const {
  return node->type == Node::Map;
}

// A text or list has no fields, so it too gives an absent value, and entry["say"]["es"] works when
// "say" is missing.
Source Source::operator[](std::string_view key) const {
  const auto found = std::ranges::find(node->fields, key, &Field::first);
  if (found != node->fields.end()) return found->second;
  Node absent = Blank();
  absent.text = key;
  return Source(std::move(absent));
}

const std::vector<Source::Field>& Source::Fields() const {
  // An absent value is a temporary, which a loop over its fields outlives.
  static const std::vector<Field> none;
  if (!*this) return none;
  if (!IsMap()) Fail("expected a map");
  // The reference stays valid while some Source shares this node. In a loop over
  // entry["say"].Fields() the temporary may be gone, but `entry` still holds the node.
  return node->fields;
}

const std::vector<Source>& Source::Items() const {
  static const std::vector<Source> none;
  if (!*this) return none;
  if (!IsList()) Fail("expected a list");
  return node->items;
}

std::vector<Source> Source::OneOrMany() const {
  // An absent value has no items and so gives an empty list.
  return *this && !IsList() ? std::vector{*this} : node->items;
}

const std::string& Source::Text() const {
  // A key that was not found is named; a key written with a null value has no name here and gets
  // the general message below.
  if (!*this && !node->text.empty()) Fail("\"" + node->text + "\" is missing");
  if (!IsText()) Fail("expected a single value");
  return node->text;
}

float Source::Number() const {
  return ParseNumber<float>(*this, "a number");
}

int Source::Integer() const {
  return ParseNumber<int>(*this, "a whole number");
}

std::string Source::Text(std::string_view fallback) const {
  return *this ? Text() : std::string(fallback);
}

float Source::Number(float fallback) const {
  return *this ? Number() : fallback;
}

int Source::Integer(int fallback) const {
  return *this ? Integer() : fallback;
}

bool Source::Flag(bool fallback) const {
  if (!*this) return fallback;
  if (Text() != "true" && Text() != "false") Fail("expected true or false");
  return Text() == "true";
}

void Source::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Fields()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    // A null value carries the position of whatever follows it.
    (value ? value : *this)
        .Fail(fmt::format("unknown key \"{}\"; known are {}", key, fmt::join(keys, ", ")));
  }
}

void Source::Fail(std::string_view message) const {
  throw SourceError(fmt::format("{}: {}", Where(), message));
}

const std::filesystem::path& Source::File() const {
  return *node->file;
}

std::string Source::Where() const {
  return fmt::format("{}:{}", File().string(), node->line);
}

// The length before a text keeps neighbours apart: [ab] gives "[2'ab;" and [a, b] gives
// "[1'a1'b;". Map fields stay in written order, so swapping two keys changes the result.
std::string Source::Canonical() const {
  if (!*this) return "~";
  if (IsText()) return fmt::format("{}'{}", node->text.size(), node->text);
  std::string text = IsList() ? "[" : "{";
  for (const Source& item : node->items)
    text += item.Canonical();
  for (const auto& [key, value] : node->fields)
    text += key + ":" + value.Canonical();
  return text + ";";
}

Source::Node Source::Blank() const {
  return {node->file, node->line};
}

Source Source::MakeText(std::string text) const {
  return Source(Node{node->file, node->line, Node::Text, std::move(text)});
}

Source Source::MakeList(std::vector<Source> items) const {
  return Source(Node{node->file, node->line, Node::List, {}, std::move(items)});
}

Source Source::MakeMap(std::vector<Field> fields) const {
  return Source(Node{node->file, node->line, Node::Map, {}, {}, std::move(fields)});
}

Source Source::Without(std::string_view key) const {
  std::vector<Field> fields = Fields();
  std::erase_if(fields, [&](const Field& field) { return field.first == key; });
  return MakeMap(std::move(fields));
}

// A replacement is taken as it is and not searched again, so `change` may return a value that
// contains the one it replaced without endless recursion.
Source Source::Rewritten(const std::function<std::optional<Source>(const Source&)>& change) const {
  if (auto changed = change(*this)) return *changed;
  if (!IsList() && !IsMap()) return *this;
  Node copy = *node;
  for (Source& item : copy.items)
    item = item.Rewritten(change);
  for (Field& field : copy.fields)
    field.second = field.second.Rewritten(change);
  return Source(std::move(copy));
}

}  // namespace brinko::pack
