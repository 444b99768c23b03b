#pragma once

#include "platform/scene/task.h"

/// What the main scene asks of the grown-up, once.
namespace brinko::AccountReview {

void TryShowNotifications();
/// Completes a parent's country and role from what was chosen at sign-up, or else asks for the
/// role.
Task ReviewRoleCountry();

}  // namespace brinko::AccountReview
