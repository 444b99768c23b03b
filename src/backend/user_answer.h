#pragma once

#include <optional>

#include "core/records/user.h"
#include "platform/storage/json.h"

namespace brinko {

/// An account as the backend describes it. Absent when the answer names no account.
std::optional<User> ParseUser(const Json& answer);

/// The user and the token of a login or sign-up. Absent when either is missing.
std::optional<User> ParseSession(const Json& answer);

}  // namespace brinko
