/*
 * Builds each address from its setting, or else from a broader one: development content falls back
 * on content, and content and probe on the server.
 */
#include "core/hosts.h"

#include "platform/storage/settings.h"

namespace brinko::Hosts {
namespace {

// Held in memory only, so the next run goes by the setting again.
std::string serverOfThisRun;

std::string WithoutFinalSlash(std::string url) {
  while (url.ends_with('/'))
    url.pop_back();
  return url;
}

}  // namespace

void UseServer(std::string_view url) {
  serverOfThisRun = url;
}

std::string Server() {
  return WithoutFinalSlash(serverOfThisRun.empty() ? Settings::GetString("SERVER_URL")
                                                   : serverOfThisRun);
}

std::string Content() {
  // Stripping before adding leaves exactly one final slash.
  return WithoutFinalSlash(Settings::GetString("CONTENT_URL", Server() + "/content")) + "/";
}

std::string DevelopmentContent() {
  return WithoutFinalSlash(Settings::GetString("DEVELOPMENT_CONTENT_URL", Content())) + "/";
}

std::string Probe() {
  return Settings::GetString("PROBE_URL", Server() + "/ping");
}

}  // namespace brinko::Hosts
