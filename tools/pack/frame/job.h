#pragma once

#include <set>

#include "tools/pack/frame/maker.h"
#include "tools/pack/frame/project.h"

namespace brinko::pack {

/// The making of one asset. A maker reads all its inputs through it, which is how the pack knows
/// when a cached result still holds.
class Job final {
 public:
  Job(const Project& project, Source source, std::string name, std::string language);

  /// The description, with loops and languages already resolved.
  const Source source;
  /// The last part of the asset's path.
  const std::string name;
  /// "es", "en" or "pt"; empty for an asset that all languages share.
  const std::string language;

  /// The file that a value names: beside the value's own file, else from the project's root.
  std::string ReadFile(const Source& fileName);
  /// These take a path from the project's root, or an absolute one for an installed file.
  std::string ReadFile(const std::filesystem::path& file);
  Source ReadYaml(const std::filesystem::path& file);
  bool Exists(const std::filesystem::path& file);

  /// A word's entry in the word book, or absent.
  Source Word(std::string_view id);
  /// The whole word book: a change to any word, or a word added or taken out, remakes the result.
  const Project::Named& AllWords() {
    inputs.insert("words all");
    return project.Words();
  }
  /// One of our own pictures: a composition, `{file: ...}` for an SVG or PNG, or absent.
  Source OwnPicture(std::string_view pictureName);
  /// A model's description by its name, or absent.
  Source OwnModel(std::string_view modelName);
  /// The folder of an npm package. Its files count as changed when the pinned version does.
  std::filesystem::path Package(std::string_view package);

  /// Runs the maker of another description, such as a sound inside a model.
  Outputs Make(const Source& description);

  /// Makes the result depend on another maker's version, when that maker's code is called directly.
  void UseMaker(const std::string& kind) { inputs.insert("maker " + kind); }

  /// What was asked so far, in the form that Project::Fingerprint takes.
  const std::set<std::string>& Inputs() const { return inputs; }

 private:
  const Project& project;
  std::set<std::string> inputs;
};

}  // namespace brinko::pack
