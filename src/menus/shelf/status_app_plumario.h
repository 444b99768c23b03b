#pragma once

/// The handwriting app that serves two of the workbooks. The settings "PLUMARIO_APP" and
/// "PLUMARIO_STORE_URL" name its program and its store page.
namespace brinko::StatusAppPlumario {

bool HaveAppPlumarioInDevice();
/// Does nothing when it is not installed.
void GoToAppPlumario();
void GoToStore();

}  // namespace brinko::StatusAppPlumario
