#pragma once

#include <string>
#include <string_view>

/// Where the app's servers are. One server can play every part; the settings "CONTENT_URL",
/// "DEVELOPMENT_CONTENT_URL" and "PROBE_URL" each move one part elsewhere.
namespace brinko::Hosts {

/// Names the server for this run, in place of the setting "SERVER_URL".
void UseServer(std::string_view url);
/// The backend, without a final slash. Empty when no server is named.
std::string Server();

/// These end with a slash.
std::string Content();
std::string DevelopmentContent();
/// An address that answers whenever the network works.
std::string Probe();

inline std::string URL_CARDS_EXP_IMGS() {
  return DevelopmentContent() + "Assets/Resources/Collection/";
}
inline std::string URL_COVERS_TQ_IMGS() {
  return Content() + "Assets/Covers/TQ/";
}
inline std::string URL_TUTORIALS_IMGS() {
  return Content() + "Assets/Tutorial/";
}
inline std::string URL_TRACKABLES_MORVI_IMGS() {
  return Content() + "Assets/Trackables/MORVI/";
}
inline std::string URL_PETS_MORVI_IMGS() {
  return Content() + "Assets/Pets/Morvi/";
}
inline std::string URL_TRACKER_DATASETS() {
  return Content() + "Dataset/";
}

}  // namespace brinko::Hosts
