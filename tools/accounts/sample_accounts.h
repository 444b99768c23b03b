#pragma once

#include <string>

#include "tools/server/local_server.h"

/// Ready-made accounts for the driver and for tests. Each is made on the local server and signed
/// in over HTTP, as a user would; its password is random. These run frames of the current world
/// until they are done, so call them outside a frame, after `Hosts::UseServer`. They throw on
/// failure.
namespace brinko::SampleAccounts {

/// A confirmed parent in Chile, signed in and synchronised, with one child who is chosen to play.
NewAccount SeedParent(LocalServer& server, const std::string& email = "familia@example.org");

/// A school of two levels, three courses and four students. Nobody is signed in.
NewAccount MakeSchool(LocalServer& server, const std::string& email = "colegio@example.org",
                      const std::string& role = "unique_account");

/// Signs in to an account of either kind, synchronises it and chooses the child to play.
void SignIn(const NewAccount& account);

}  // namespace brinko::SampleAccounts
