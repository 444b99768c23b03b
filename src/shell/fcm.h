#pragma once

#include <functional>
#include <string>

#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

struct PushMessage;

/// Push messages: registers the device with the backend, and acts once on each opened message.
class FCM final : public Service {
 public:
  static FCM& Instance() { return World::Get<FCM>(); }

  /// From the next frame on, looks for messages every few seconds and on return to the foreground.
  static void Initialize();

  static bool NotificationsEnabled();
  static void EnableNotifications();
  /// `onEnd` is called at once when there is no token, and otherwise in the next frame, while the
  /// backend is being told.
  static void DisableNotifications(std::function<void(bool)> onEnd = {});

  static void ReviewNotificationClicked();

 private:
  static Task Watch();
  static Task DeleteToken(std::function<void(bool)> onEnd);
  static Task SendServerToken();
  static void Register();
  static void Open(const PushMessage& message);

  bool initialized = false;
  std::string token;
};

}  // namespace brinko
