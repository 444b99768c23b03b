#pragma once

#include <functional>
#include <vector>

#include "games/social/courtesy/sequence.h"
#include "platform/scene/object.h"

namespace brinko {
class Image;
class VFS;
}  // namespace brinko

namespace brinko::courtesy {
class ValidateDraggedAnswer;
}  // namespace brinko::courtesy

namespace brinko::INTER_LIN_1_Magic_Words {

/// What the bedroom scenes share: the room by day or by night, the companion awake and asleep,
/// the white flash that swaps them, and the question shown once the companion has spoken.
class BedroomLevel : public courtesy::CLevel {
 public:
  bool night = false;
  bool skyNight = false;
  Ref<Object> companionNormal;
  Ref<Object> companionSleep;
  Ref<Image> flash_img;
  float flash_time = 1;
  float wait_time = 2;
  std::vector<Ref<Object>> objects_day;
  std::vector<Ref<Object>> objects_night;
  /// Where the room is put.
  Ref<Object> roomParent;
  Ref<Object> room;
  std::vector<Ref<Object>> answers;
  Ref<courtesy::ValidateDraggedAnswer> question;

  /// Before the first frame, so that the room is made behind the loader.
  void MakeRoom(const VFS& vfs);
  /// Takes a room made before: its sky, and its bed covers beside the companions.
  void UseRoom(Object& made);
  void ShowQuestion() { SetAllActive(answers, true); }
  /// Shows the awake companion by day and the asleep one by night.
  void change();
  void flashIn(std::function<void()> cb);
  void flashOut(std::function<void()> cb);

 protected:
  static void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);

 private:
  Task Flash(std::function<void()> c, float aa, float ba);
};

}  // namespace brinko::INTER_LIN_1_Magic_Words
