/*
 * Runs the server from the command line: it parses the options, then either carries out one
 * account command or serves until a signal comes. Each of these makes a LocalServer on the same
 * data folder, so a command works on the store directly instead of calling a running server.
 * Errors rise as exceptions to main, which prints them and gives status 1.
 */
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/base/log.h"
#include "tools/server/local_server.h"

namespace brinko {
namespace {

constexpr int kDefaultPort = 8470;

/// From standard input, because other users of the machine can read a command line.
std::string ReadPassword() {
  termios shown{};
  const bool terminal = tcgetattr(STDIN_FILENO, &shown) == 0;
  if (terminal) {
    termios hidden = shown;
    // ECHO off hides what is typed, while ECHONL still shows the final newline. When input is a
    // pipe or a file, tcgetattr fails and the line is read without a prompt.
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    std::cerr << "Password: ";
  }
  std::string password;
  std::getline(std::cin, password);
  // The terminal keeps its settings after the program ends, so the saved ones must be put back.
  if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &shown);
  return password;
}

std::vector<NewCourse> ReadCourses(const std::vector<std::vector<std::string>>& lists) {
  std::vector<NewCourse> courses;
  for (const auto& words : lists) {
    // The words "1", "A", "x", "y" make course A of level 1 with two students; two words alone
    // make a course with none.
    if (words.size() < 2) throw std::runtime_error("--course needs a level and a course");
    courses.push_back({words[0], words[1], {words.begin() + 2, words.end()}});
  }
  return courses;
}

void Serve(const ServerOptions& options) {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // Must come before LocalServer starts its threads, which inherit this mask. Otherwise a signal
  // could reach one of them and end the process before sigwait returns and the server is taken
  // down in order.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  SetPrintedLogLevel(LogLevel::Failure);
  const LocalServer server(options);
  // Printed once the server listens, and flushed, so that a program reading this through a pipe
  // learns the port at once, even a free one.
  std::cout << server.Url() << std::endl;
  int received = 0;
  sigwait(&stops, &received);
}

int Run(int argc, char** argv) {
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  ServerOptions options{.contentFolder = programFolder.parent_path() / "content/server"};
  int port = kDefaultPort;
  NewAccount account;
  std::string role = "unique_account";
  std::vector<std::vector<std::string>> courses;

  CLI::App app("Brinko's backend and content server. Without a command it serves until stopped.");
  // Lets "--data-dir" stand after a command too. Subcommands copy this setting when they are
  // added, so it must come first.
  app.fallthrough();
  app.add_option("--data-dir", options.dataFolder, "Database, signing key and outbox")->required();
  app.add_option("--content", options.contentFolder, "The tree that brinko-pack wrote");
  app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  app.add_option("--port", port, "0 takes a free one")->capture_default_str();

  auto* school = app.add_subcommand("create-school", "Make a school account; reads its password");
  school->add_option("--name", account.name)->required();
  school->add_option("--role", role, "user, unique_account, observer or coordinator");
  school->add_option("--course", courses, "LEVEL COURSE STUDENT...; once for each course")
      ->required();
  auto* confirm = app.add_subcommand("confirm", "Confirm an account's e-mail address");
  auto* password = app.add_subcommand("set-password", "Read an account's new password");
  for (auto* command : {school, confirm, password}) {
    command->add_option("--email", account.email)->required();
  }
  CLI11_PARSE(app, argc, argv);

  if (*school) {
    account.password = ReadPassword();
    LocalServer(options).CreateSchool(account, ReadCourses(courses), role);
  } else if (*confirm) {
    LocalServer(options).ConfirmEmail(account.email);
  } else if (*password) {
    LocalServer(options).SetPassword(account.email, ReadPassword());
  } else {
    // Set only for serving: commands keep port 0 and take a free one, so they can run while
    // another process holds the usual port.
    options.port = port;
    Serve(options);
  }
  return 0;
}

}  // namespace
}  // namespace brinko

int main(int argc, char** argv) {
  try {
    return brinko::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "brinko-server: " << error.what() << '\n';
    return 1;
  }
}
