#pragma once

#include <mutex>

#include "tools/pack/frame/maker.h"
#include "tools/pack/frame/mistakes.h"
#include "tools/pack/frame/source.h"

namespace brinko::pack {

inline constexpr std::string_view kLanguages[] = {"es", "en", "pt"};

/// The sources of a checkout: "assets" and each folder of that name under "src".
class Project final {
 public:
  using Named = std::map<std::string, Source, std::less<>>;

  struct Replacement {
    /// From the project's root.
    std::filesystem::path file;
    /// Its path inside its "replacements" folder.
    std::string name;
  };

  /// Throws a SourceError for the files that cannot be read.
  Project(std::filesystem::path root, Makers makers);

  /// From `root`, sorted.
  static std::vector<std::filesystem::path> AssetFolders(const std::filesystem::path& root);

  const std::filesystem::path root;
  const Makers makers;

  const std::vector<Source>& Manifests() const { return manifests; }
  const std::vector<Replacement>& Replacements() const { return replacements; }
  const Named& Words() const { return words; }
  const Named& OwnPictures() const { return pictures; }
  const Named& OwnModels() const { return models; }
  Source Word(std::string_view id) const;
  Source OwnPicture(std::string_view name) const;
  Source OwnModel(std::string_view name) const;

  const Makers::value_type& MakerOf(const Source& description) const;
  /// Parsed once.
  Source Yaml(const std::filesystem::path& file) const;
  /// Changes when the input does; empty when it is absent. An input is "file PATH", "word ID",
  /// "picture NAME", "model NAME" or "maker KIND".
  std::string Fingerprint(const std::string& input) const;

 private:
  void ReadFolderFile(const std::filesystem::path& folder, const std::filesystem::path& name);
  std::string MeasureFingerprint(std::string_view input) const;

  std::vector<Source> manifests;
  std::vector<Replacement> replacements;
  Named words;
  Named pictures;
  Named drawnPictures;
  Named models;

  mutable std::mutex mutex;
  mutable std::map<std::filesystem::path, Source> parsed;
  mutable std::map<std::string, std::string> fingerprints;
};

}  // namespace brinko::pack
