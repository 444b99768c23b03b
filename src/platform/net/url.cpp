/*
 * Escapes and parses pieces of URLs with curl's own functions. IsLoopback decides which addresses
 * SetLimits in transfer.cpp lets use plain HTTP.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace brinko::Url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string Unescape(std::string_view text) {
  std::string spaced(text);
  // Done before the percent signs are decoded, so that an escaped plus survives: "a+b%2Bc" becomes
  // "a b+c".
  std::ranges::replace(spaced, '+', ' ');
  int length = 0;
  const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), 0, &length), curl_free);
  return {plain.get(), static_cast<size_t>(length)};
}

}  // namespace

std::string Escape(std::string_view text) {
  // Curl reads a length of 0 as a request to measure the text itself, which a view without a
  // closing zero does not allow.
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  return CurlText(curl_easy_escape(nullptr, text.data(), length), curl_free).get();
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
  std::map<std::string, std::string> parameters;
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // Drops the pair and its ampersand; the minimum covers the last pair, which has none. "a=1&&b"
    // gives a as "1", skips the empty pair, and gives b as "".
    query.remove_prefix(std::min(query.size(), pair.size() + 1));
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    parameters.emplace(Unescape(pair.substr(0, equals)),
                       equals == pair.npos ? "" : Unescape(pair.substr(equals + 1)));
  }
  return parameters;
}

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
  const std::string host = CurlText(part, curl_free).get();

  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

}  // namespace brinko::Url
