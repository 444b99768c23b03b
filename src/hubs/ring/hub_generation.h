#pragma once

#include <string>

#include "content/experience.h"
#include "core/records/access_info.h"

namespace brinko {

/// Scales a character together with its hub, so that both fit a phone held close to the target.
inline constexpr float kHubSceneScale = 0.46f;

/// The ring of activity buttons around a character. It is built once, in its first frame.
class HubGeneration final : public Experience {
 public:
  static constexpr char kTemplate[] = "Prefabs/Cube In All/Hub";

  /// Lays a hub under `owner`, tilted when the target is upright.
  static HubGeneration& AddTo(Object& owner, INTELLIGENCE intelligence, std::string type);
  /// Paints the three rings of a base, in the camera's view or in the menu.
  static void ChangeColorHubBase(Object& base, Color color);

  /// The key of its list, in any case.
  std::string hubType;
  INTELLIGENCE hubIntelligence = INTELLIGENCE::LIN;
  /// The least number of places on the whole circle.
  int numHubButtons = 8;
  /// Builds nothing by itself.
  bool waitOtherSet = false;

  Ref<Object> hubBase;
  std::vector<Ref<Object>> hubButtons;
  std::vector<ActivityInfo> activitiesEnabled;

  /// Lays those that are on offer on an arc, centred on the front.
  void FillHubButtons(const std::vector<ActivityInfo>& activities);

  void Start() override;

 private:
  void AddHubButtons();
  void PlaySoundIntelligence();
  void PlaySoundDimention(DIMENTION_TQ dimention);

  Color colorHub = kWhite;
};

}  // namespace brinko
