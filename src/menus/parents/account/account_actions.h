#pragma once

/// What the items of the account tab do. Those that talk to the backend outlive the menu.
namespace brinko::AccountActions {

void SynchronizeData();
/// Sends what is queued first. Whatever is left waits for the same account's next login.
void LogoutUser();
void OpenContent();
void OpenFAQ();
void SeeTutorial();

}  // namespace brinko::AccountActions
