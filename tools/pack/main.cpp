/*
 * Reads the command line and then does one of three jobs: packs everything, which is the default,
 * makes one description with `make`, or draws a sheet of pictures with `sheet`. The settings come
 * from defaults in the code, then the config file, then the arguments, and no work starts until
 * they have been parsed. Mistakes in the arguments end inside Run with CLI11's own exit code,
 * while an exception from the work itself reaches main, which prints it to stderr and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "platform/assets/resources.h"
#include "tools/pack/frame/files.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/frame/packer.h"
#include "tools/pack/makers.h"
#include "tools/pack/pictures/contact_sheet.h"

namespace brinko::pack {
namespace {

void RunPack(const PackSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  const PackSummary summary = Pack(settings, AllMakers());
  // An up-to-date pack prints nothing and still ends with exit code 0.
  if (summary.upToDate) return;
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  fmt::print("Packed {} assets in {:.1f} s: {} made, {} bundles written\n", summary.jobs,
             time.count(), summary.made, summary.bundlesWritten);
}

void RunMake(const Project& project, const std::string& description,
             const std::filesystem::path& path, const std::string& language) {
  Job job(project, Source::Parse(description, "description"), path.filename(), language);
  // One description may give several outputs, so each adds its own suffix to the path: "out/cow"
  // and ".png" give "out/cow.png".
  for (const Output& output : job.Make(job.source)) {
    ReplaceFile(path.string() + output.suffix, output.bytes);
    fmt::print("{}{}\n", path.string(), output.suffix);
  }
}

int Run(int argc, char** argv) {
  // The default has to be set before the options are added, since the place of pack.ini is worked
  // out from it; giving --output later does not move that.
  PackSettings settings{.output = Resources::ContentFolder()};
  CLI::App app("Turns Brinko's sources into its built-in resources and its content server's tree.");
  app.set_config("--config", settings.output.parent_path() / "pack.ini",
                 "Defaults for these options");
  app.add_option("--root", settings.root, "The project's folder")->required();
  app.add_option("--cache", settings.cache, "Where finished work is kept")->required();
  app.add_option("--output", settings.output, "The content folder");
  app.add_option("--remake", settings.remake, "Kinds to make afresh, whatever is cached");

  std::string path;
  std::string description;
  std::string language;
  CLI::App* make = app.add_subcommand("make", "Makes one description, to try it out");
  make->add_option("description", description, "Such as '{picture: cow}'")->required();
  make->add_option("path", path, "The file to write, without extension")->required();
  make->add_option("--language", language);

  std::vector<std::string> pictures;
  SheetLayout layout;
  CLI::App* sheet = app.add_subcommand("sheet", "Draws a labelled contact sheet");
  sheet->add_option("file", path, "The PNG to write")->required();
  sheet
      ->add_option("pictures", pictures,
                   "Names, patterns such as 'word:c*' or 'fluent:*cat*', or PNG and SVG files")
      ->required();
  sheet->add_option("--cell", layout.cell, "Pixels for each picture")->check(CLI::Range(16, 2048));
  sheet->add_option("--columns", layout.columns)->check(CLI::PositiveNumber);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help as well, and then `exit` prints the help and returns 0.
    return app.exit(error);
  }
  if (*make) {
    RunMake(Project(settings.root, AllMakers()), description, path, language);
  } else if (*sheet) {
    ReplaceFile(path,
                EncodePng(DrawContactSheet(Project(settings.root, AllMakers()), pictures, layout)));
  } else {
    RunPack(settings);
  }
  return 0;
}

}  // namespace
}  // namespace brinko::pack

int main(int argc, char** argv) {
  try {
    return brinko::pack::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
