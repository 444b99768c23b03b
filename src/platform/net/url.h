#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brinko::Url {

/// Percent-encodes a text for use as one path segment or one query value.
std::string Escape(std::string_view text);

/// The decoded parameters of "a=1&b=2". Of a repeated name the first value counts.
std::map<std::string, std::string> ParseQuery(std::string_view query);

/// Whether the address names this machine's loopback.
bool IsLoopback(const std::string& url);

}  // namespace brinko::Url
