/*
 * Registers a builder that gives the scene "Login" its backdrop and an overlay canvas carrying the
 * whole sign-in flow.
 */
#include "screens/login/login.h"

#include "screens/login/onboarding_login_sign_up.h"
#include "theme/theme.h"

namespace brinko {

void RegisterLogin() {
  Scenes::Register("Login", [](Scene& scene) {
    theme::AddBackdrop(scene, theme::Backdrop::Meadow);
    OnboardingLoginSignUp::AddTo(*Canvas::CreateOverlay("CanvasUI").object);
  });
}

}  // namespace brinko
