/*
 * Turns a tagged text into characters that each carry the format in force where they stand. The
 * text is decoded first, and each stretch between angle brackets is offered to a parser; what it
 * refuses is added as ordinary characters. The parser keeps the tags still open, in the order of
 * opening, and works the current format out afresh from them when one opens or closes.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/base/errors.h"
#include "platform/base/unicode.h"

namespace brinko {
namespace {

constexpr Color kDefaultMark{1, 0.9f, 0.2f, 0.5f};

enum class TagKind { Color, Mark, Size, Bold, Underline, Link };

/// An open tag; only the member of `format` that its kind names is meaningful.
struct Tag {
  TagKind kind;
  CharacterFormat format;
};

std::optional<TagKind> KindNamed(std::string name) {
  static constexpr std::pair<std::string_view, TagKind> kNames[] = {
      {"color", TagKind::Color}, {"mark", TagKind::Mark},   {"size", TagKind::Size},
      {"b", TagKind::Bold},      {"u", TagKind::Underline}, {"link", TagKind::Link},
  };
  // The cast keeps bytes above 127 from reaching `tolower` as negative numbers, for which it is
  // undefined.
  for (char& letter : name)
    letter = static_cast<char>(std::tolower(static_cast<uint8_t>(letter)));
  for (const auto& [known, kind] : kNames) {
    if (name == known) return kind;
  }
  return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted =
      value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Fills the two numbers that `Em` combines: "150%" gives factor 1.5 and offset 0, "+2" gives 1 and
// 2, "12" gives 0 and 12. The plus is cut off because `from_chars` does not take one.
bool ReadSize(std::string_view value, CharacterFormat& format) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  if (value.starts_with('+')) value.remove_prefix(1);
  const char* end = value.data() + value.size();
  float number = 0;
  const auto [rest, error] = std::from_chars(value.data(), end, number);
  // `from_chars` also reads "inf" and "nan", with which no line could be measured.
  if (error != std::errc() || !std::isfinite(number)) return false;

  if (std::string_view(rest, end) == "%") {
    format.sizeFactor = number / 100;
    return true;
  }
  format.sizeFactor = relative ? 1 : 0;
  format.sizeOffset = number;
  return rest == end;
}

class Parser final {
 public:
  /// Takes what stands between the brackets. False when that is no tag.
  bool ReadTag(std::string_view body) {
    if (body.starts_with('#')) return Open(TagKind::Color, body);
    const bool closing = body.starts_with('/');
    if (closing) body.remove_prefix(1);
    const size_t equals = body.find('=');
    const auto kind = KindNamed(std::string(body.substr(0, equals)));
    if (!kind) return false;
    if (!closing) return Open(*kind, equals == body.npos ? "" : Unquoted(body.substr(equals + 1)));

    // Closes the innermost open tag of its kind, wherever it stands: after b, u and /b, the u
    // stays open. A closing tag that matches nothing is still swallowed.
    const auto last = std::ranges::find(open.rbegin(), open.rend(), *kind, &Tag::kind);
    if (last != open.rend()) open.erase(std::next(last).base());
    UpdateFormat();
    return true;
  }

  void Add(char32_t code, int sourceIndex) {
    markup.characters.push_back({code, sourceIndex, format});
    if (format.link < 0) return;
    // Measured from the link's start, so the count takes in a nested link once the outer one goes
    // on after it.
    TextLink& link = markup.links[format.link];
    link.count = Count(markup.characters) - link.first;
  }

  Markup Finish() { return std::move(markup); }

 private:
  bool Open(TagKind kind, std::string_view value) {
    Tag tag{kind, {}};
    if (kind == TagKind::Color || kind == TagKind::Mark) {
      tag.format.color =
          kind == TagKind::Mark && value.empty() ? kDefaultMark : Color::Parse(value);
      // Nothing has been stored yet, so a refused tag leaves the parser as it was.
      if (!tag.format.color) return false;
    } else if (kind == TagKind::Size) {
      if (!ReadSize(value, tag.format)) return false;
    } else if (kind == TagKind::Link) {
      tag.format.link = Count(markup.links);
      markup.links.push_back({std::string(value), Count(markup.characters), 0});
    }
    open.push_back(tag);
    UpdateFormat();
    return true;
  }

  void UpdateFormat() {
    format = {};
    // Later tags override earlier ones, so sizes do not multiply: 150% inside 12 gives one and a
    // half times the text's own size.
    for (const Tag& tag : open) {
      switch (tag.kind) {
        case TagKind::Color:
          format.color = tag.format.color;
          break;
        case TagKind::Mark:
          format.mark = tag.format.color;
          break;
        case TagKind::Size:
          format.sizeFactor = tag.format.sizeFactor;
          format.sizeOffset = tag.format.sizeOffset;
          break;
        case TagKind::Bold:
          format.bold = true;
          break;
        case TagKind::Underline:
          format.underline = true;
          break;
        case TagKind::Link:
          format.link = tag.format.link;
          break;
      }
    }
  }

  Markup markup;
  std::vector<Tag> open;
  CharacterFormat format;
};

}  // namespace

Markup Markup::Parse(std::string_view text, bool obeyTags) {
  const std::u32string codes = DecodeUtf8(text);
  Parser parser;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (obeyTags && codes[i] == '<') {
      // Stops at the next opening bracket too, so a stray one is shown and a tag after it is still
      // read.
      const size_t end = codes.find_first_of(U"<>", i + 1);
      if (end != codes.npos && codes[end] == '>' &&
          parser.ReadTag(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
        i = end;
        continue;
      }
    }
    parser.Add(codes[i], static_cast<int>(i));
  }
  return parser.Finish();
}

std::string StripTags(std::string_view text) {
  std::u32string codes;
  for (const MarkedCharacter& character : Markup::Parse(text).characters)
    codes += character.code;
  return EncodeUtf8(codes);
}

}  // namespace brinko
