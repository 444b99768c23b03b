/*
 * Builds a command line of subcommands, runs the chosen one and turns its outcome into the exit
 * code. Main owns a single Arguments; each Add function declares a subcommand whose options write
 * into it and whose callback does the work. The callbacks run inside the parse call, once the
 * options are stored, and leave their verdict in `succeeded`. List, play, monkey and content print
 * their results as JSON on standard output, while failures travel as exceptions to the handlers in
 * Main.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "challenges/framework/activities.h"
#include "platform/assets/resources.h"
#include "platform/base/heap.h"
#include "platform/storage/json.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/play/runs.h"
#include "tools/drive/script.h"
#include "tools/drive/tracking/track.h"
#include "tools/pack/check/content_check.h"

namespace brinko::drive {
namespace {

/// What the command line can set. Each command reads its own part.
struct Arguments {
  // Filled by the commands built with AddAppCommand; bench reads only its own options.
  AppOptions app;
  TrackOptions track;
  // The positional argument: a path or - for script, a slug for play, a slug or Main for monkey.
  std::string subject;
  bool mistakes = false;
  float seconds = 60;
  BenchOptions bench;
  // Set as the last step of a callback, so a command that throws midway leaves it false and the
  // process exits with 1.
  bool succeeded = false;
};

/// A command that takes the options of the app.
CLI::App& AddAppCommand(CLI::App& parser, std::string name, std::string help, AppOptions& options) {
  // The parser owns the subcommand, so the returned reference lasts as long as the parser. The
  // options keep references into `options`, which must therefore outlive the parse.
  CLI::App& command = *parser.add_subcommand(std::move(name), std::move(help));
  command.add_option("--data-dir", options.dataFolder, "Use and keep this data folder");
  command.add_flag("--fresh", options.fresh, "Start with no account, as on a new device");
  command.add_option("--language", options.language)->check(CLI::IsMember({"ES", "EN", "PT"}));
  command.add_option("--region", options.region, "The desktop's country, as in BR");
  command
      .add_option_function<std::string>("--screen",
                                        [&](const std::string& screen) {
                                          // The membership check runs before this function, so a
                                          // value that is not phone can only be tablet. Without
                                          // the option the default screen stays.
                                          options.driver.screen =
                                              screen == "phone" ? kPhoneScreen : kTabletScreen;
                                        })
      ->check(CLI::IsMember({"phone", "tablet"}));
  command.add_option("--seed", options.driver.seed);
  command.add_option("--shots", options.driver.shots, "Save pictures of the moments that matter");
  command.add_option("--scene", options.firstScene, "Start in this scene");
  return command;
}

void AddScript(CLI::App& parser, Arguments& arguments) {
  CLI::App& command = AddAppCommand(parser, "script", "Run one command a line", arguments.app);
  command.add_option("file", arguments.subject, "- for standard input")->required();
  // Captures `arguments` by reference and reads it only when the parse calls back, by which time
  // `subject` and the app options hold what the user gave.
  command.callback([&] {
    std::ifstream file(arguments.subject);
    // A path of - never names a file here, so the failed open is ignored for it. The check comes
    // before the driver is made, so an unreadable script ends the command before the app starts.
    if (arguments.subject != "-" && !file) throw DriveError("cannot read " + arguments.subject);
    AppDriver driver(arguments.app);
    RunScript(driver, arguments.subject == "-" ? std::cin : file, std::cout);
    // A script that runs to its end still fails when the driver has collected an error or
    // something missing.
    arguments.succeeded = driver.Errors().empty() && driver.Missing().empty();
  });
}

// Shared by play and monkey: the JSON is printed whether or not the run succeeded, and the
// report's own verdict becomes the exit code.
void Print(const RunReport& report, Arguments& arguments) {
  std::cout << report.json.Dump() << '\n';
  arguments.succeeded = report.succeeded;
}

void AddList(CLI::App& parser, Arguments& arguments) {
  AddAppCommand(parser, "list", "List the activities", arguments.app).callback([&] {
    // The list and content commands, which make no AppDriver, each call this before they do their
    // work.
    RegisterFamilies();
    for (const Activity* activity : Activities::All()) {
      Json languages = Json::Array();
      for (const LANGUAGE language : activity->languages) {
        languages.Add(NameOf(language));
      }
      // Dumps an object for each activity and ends it with a newline, rather than gathering them
      // all into one array.
      std::cout << Json::Object({{"slug", activity->slug},
                                 {"intelligence", activity->intelligence},
                                 {"languages", languages}})
                       .Dump()
                << '\n';
    }
    arguments.succeeded = true;
  });
}

void AddPlay(CLI::App& parser, Arguments& arguments) {
  CLI::App& command = AddAppCommand(parser, "play", "Play an activity to its end", arguments.app);
  command.add_option("slug", arguments.subject)->required();
  command.add_flag("--mistakes", arguments.mistakes, "Also answer wrongly on the way");
  command.callback([&] {
    AppDriver driver(arguments.app);
    Print(PlayActivity(driver, arguments.subject, arguments.mistakes), arguments);
  });
}

void AddMonkey(CLI::App& parser, Arguments& arguments) {
  CLI::App& command =
      AddAppCommand(parser, "monkey", "Touch at random, then return", arguments.app);
  // Main is not looked up as an activity: Monkey then waits for the main scene and touches there.
  // Any other word must be a known slug, or the run reports an error.
  command.add_option("slug", arguments.subject, "An activity, or Main")->required();
  // Stays at 60 when not given.
  command.add_option("--seconds", arguments.seconds, "Of game time");
  command.callback([&] {
    AppDriver driver(arguments.app);
    Print(Monkey(driver, arguments.subject, arguments.seconds), arguments);
  });
}

void AddBench(CLI::App& parser, Arguments& arguments) {
  // The benchmarks make their own data folders, screens and seeds: the app's options are not
  // theirs, so that one given is refused rather than passed over.
  CLI::App& command = *parser.add_subcommand("bench", "Run the benchmarks");
  command.add_option("filter", arguments.bench.filter, "Only those whose name holds this");
  // The delimiter lets one value carry several slugs: `--slugs a,b` stores two entries.
  command
      .add_option("--slugs", arguments.bench.slugs,
                  "The activities that app plays (in place of all of them)")
      ->delimiter(',');
  command.add_option("--passes", arguments.bench.passes,
                     "How many times app plays them in a row (once those named, all three times)");
  // An empty group keeps the option out of the help text, yet it is still parsed.
  command.add_option("--start-in", arguments.bench.startIn)->group("");
  command.add_option("--app", arguments.bench.app, "For window: the app to measure");
  command.add_option("--beside", arguments.bench.beside,
                     "For window: a command measured in turns with the app, as a yardstick");
  command.add_option("--runs", arguments.bench.runs, "For window: how many turns");
  command.add_option("--minutes", arguments.bench.minutes,
                     "For moving_minutes: how long the camera moves");
  command.add_option_function<std::string>(
      "--screen",
      [&](const std::string& screen) {
        arguments.bench.screen = screen == "phone" ? kPhoneScreen : kTabletScreen;
      },
      "phone or tablet, for app, plays and the scenes over the camera");
  command.callback([&] { arguments.succeeded = RunBenchmarks(arguments.bench, std::cout); });
}

void AddTrack(CLI::App& parser, Arguments& arguments) {
  CLI::App& command = AddAppCommand(parser, "track", "Run the tracker over frames", arguments.app);
  // Kept as a pointer because the options below state their relation to it: pictures and frames
  // exclude it, while the matcher and the save folder need it.
  CLI::Option* pages = command.add_flag(
      "--pages", arguments.track.pages,
      "Our pages under changes of scale, rotation, viewpoint, blur, light and JPEG, each judged");
  command.add_option("--target", arguments.track.targets, "PNG or JPEG pictures")->excludes(pages);
  command.add_option("--frames", arguments.track.frames, "In order")->excludes(pages);
  command.add_flag("--still", arguments.track.still, "Search each frame alone, and thoroughly");
  CLI::Option* plain =
      command
          .add_flag("--plain", arguments.track.plain, "With --pages, the library's plain matcher")
          ->needs(pages);
  // Needs --plain, which itself needs --pages, so giving this flag alone is refused during the
  // parse.
  command
      .add_flag("--library-count", arguments.track.libraryCount,
                "With --plain, as many features as the library finds by default")
      ->needs(plain);
  command.add_option("--save", arguments.track.save, "With --pages, save its pictures here")
      ->needs(pages);
  command.callback([&] {
    // The relations above cannot say "either --pages, or both of the others", so it is checked
    // here. With --target but no --frames, for instance, this throws. A ValidationError is a
    // ParseError, so Main reports it as a usage error and not as a failed run.
    if (!arguments.track.pages &&
        (arguments.track.targets.empty() || arguments.track.frames.empty()))
      throw CLI::ValidationError("track needs --target and --frames, or --pages");
    Track(arguments.track, std::cout);
    // Reached whenever Track returns, so the exit code tells that the run took place, not how well
    // the tracker did.
    arguments.succeeded = true;
  });
}

void AddContent(CLI::App& parser, Arguments& arguments) {
  AddAppCommand(parser, "content", "Check all the packed content", arguments.app).callback([&] {
    RegisterFamilies();
    const pack::ContentReport report = pack::CheckContent(Resources::ContentFolder());
    const Json problems = Json::Array({report.problems.begin(), report.problems.end()});
    std::cout << Json::Object({{"words", report.words},
                               {"pictures", report.pictures},
                               {"models", report.models},
                               {"problems", problems}})
                     .Dump()
              << '\n';
    // One problem is enough to fail the command, after the whole report has been printed.
    arguments.succeeded = report.problems.empty();
  });
}

int Main(int argc, char** argv) {
  // The app's heap, so that the memory that runs and benchmarks see is the app's.
  KeepTheHeapLevel();
  SetPrintedLogLevel(LogLevel::Missing);
  // Declared before the parser, so it is destroyed after it: the options and callbacks hold
  // references into it.
  Arguments arguments;
  CLI::App parser("Drives Brinko without a display, on a simulated clock.");
  // Exactly one command must be given; none at all is a parse error.
  parser.require_subcommand(1);
  AddList(parser, arguments);
  AddPlay(parser, arguments);
  AddMonkey(parser, arguments);
  AddScript(parser, arguments);
  AddBench(parser, arguments);
  AddTrack(parser, arguments);
  AddContent(parser, arguments);
  try {
    // The chosen command runs within this call, so the handlers below catch its exceptions as well
    // as those of the parse.
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Must come before the std::exception handler, since ParseError derives from it. A request for
    // help arrives here too, and exit prints the text and returns 0 for it.
    return parser.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "brinko-drive: " << error.what() << '\n';
  }
  return arguments.succeeded ? 0 : 1;
}

}  // namespace
}  // namespace brinko::drive

int main(int argc, char** argv) {
  return brinko::drive::Main(argc, argv);
}
