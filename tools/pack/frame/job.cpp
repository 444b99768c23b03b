/*
 * Stands between a maker and the project, and notes each thing asked for as a line such as "file
 * a.svg" or "word cow". The cache turns these lines into fingerprints, so a new way to read an
 * input must note it as well.
 */
#include "tools/pack/frame/job.h"

#include "platform/storage/files.h"
#include "tools/pack/frame/files.h"

namespace brinko::pack {

Job::Job(const Project& project, Source source, std::string name, std::string language)
    : source(std::move(source)),
      name(std::move(name)),
      language(std::move(language)),
      project(project) {}

std::string Job::ReadFile(const Source& fileName) {
  // Both places are tried through Exists, which notes even a file that is not there. If one later
  // appears beside the description, the cached result no longer holds.
  for (const auto& file :
       {fileName.File().parent_path() / fileName.Text(), std::filesystem::path(fileName.Text())}) {
    if (Exists(file)) return ReadFile(file);
  }
  fileName.Fail("there is no file \"" + fileName.Text() + "\"");
}

std::string Job::ReadFile(const std::filesystem::path& file) {
  inputs.insert("file " + file.string());
  // An absolute path replaces the root when the two are joined.
  auto bytes = brinko::ReadFile(project.root / file);
  if (!bytes) source.Fail("cannot read " + file.string());
  return std::move(*bytes);
}

Source Job::ReadYaml(const std::filesystem::path& file) {
  if (!Exists(file)) source.Fail("cannot read " + file.string());
  return project.Yaml(file);
}

bool Job::Exists(const std::filesystem::path& file) {
  const std::string input = "file " + file.string();
  inputs.insert(input);
  // An empty fingerprint stands for a file that is absent.
  return !project.Fingerprint(input).empty();
}

Source Job::Word(std::string_view id) {
  inputs.insert("word " + std::string(id));
  return project.Word(id);
}

Source Job::OwnPicture(std::string_view pictureName) {
  inputs.insert("picture " + std::string(pictureName));
  return project.OwnPicture(pictureName);
}

Source Job::OwnModel(std::string_view modelName) {
  inputs.insert("model " + std::string(modelName));
  return project.OwnModel(modelName);
}

std::filesystem::path Job::Package(std::string_view package) {
  const auto folder = std::filesystem::path("node_modules") / package;
  if (!Exists(folder / "package.json")) source.Fail(folder.string() + " is not installed");
  return project.root / folder;
}

Outputs Job::Make(const Source& description) {
  const auto& [kind, maker] = project.MakerOf(description);
  UseMaker(kind);
  // The inner job keeps its own list of inputs, which is merged below so that the outer result
  // depends on them too.
  Job inner(project, description, name, language);
  Outputs outputs = maker.make(inner);
  inputs.merge(inner.inputs);
  return outputs;
}

}  // namespace brinko::pack
