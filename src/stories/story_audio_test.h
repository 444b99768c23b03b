#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace brinko {

class AudioSource;
class Button;
class Dropdown;
class InputField;
class Label;

/// A development screen: every clip of a story in a language, one after another, with the
/// keywords that no page uses shown in red, and a report of the clips marked as wrong.
/// The stories, in alphabetical order.
inline constexpr std::array<std::string_view, 8> kStoriesByName = {
    "K_INTER_My_Pink_Skateboard", "K_INTRA_A_Day_Of_Bad_Mood", "K_MUS_First_Instrument",
    "K_NAT_Extinction_Dinosaurs", "K_VIS_Trembling_Girl",      "PK_KIN_First_Olympics",
    "PK_LIN_First_Day_School",    "PK_MAT_Numbers_Cookies"};

class StoryAudioTest final : public Component {
 public:
  struct KItem {
    std::string audioId;
    std::string text;
    bool hasProblem = false;
  };

  Ref<Dropdown> storyDropdown;
  Ref<Dropdown> langDropdown;
  Ref<AudioSource> audioSource;
  Ref<Label> infoText;
  Ref<Label> buttonText;
  Ref<Button> nextButton;
  Ref<Button> prevButton;
  Ref<Button> playButton;
  /// By story id, in the order the stories were first marked.
  std::vector<std::pair<std::string, std::vector<KItem>>> report;
  std::array<std::string, 8> stories = {"K_INTER_My_Pink_Skateboard", "K_INTRA_A_Day_Of_Bad_Mood",
                                        "K_MUS_First_Instrument",     "K_NAT_Extinction_Dinosaurs",
                                        "K_VIS_Trembling_Girl",       "PK_KIN_First_Olympics",
                                        "PK_LIN_First_Day_School",    "PK_MAT_Numbers_Cookies"};
  int audioIndex = 0;
  Ref<InputField> marking;
  std::vector<KItem> items;

  void Start() override;
  void LoadStory();
  void LoadItem();
  void Next();
  void Previous();
  void Play();
  void Mark();
  void UpdateReportText();
  void ReportCopy();
  void ClearReport();

 private:
  std::string Story() const;
  std::string Language() const;
};

/// Holds the ids of the stories for a development scene that opens one.
class StorySelectorTestUI final : public Component {
 public:
  std::array<std::string_view, 8> stories = kStoriesByName;
};

/// The development scene "StoryAudioTest".
void RegisterStoryAudioTest();

}  // namespace brinko
