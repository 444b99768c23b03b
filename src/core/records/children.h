#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko {

class JsonFields;
struct IntelligenceData;

/// One child's progress in one intelligence.
struct GeneralProgress {
  std::string key;
  /// As computed on this device.
  float proD = 0;
  /// As last scored by the backend.
  float proP = 0;

  void Fields(JsonFields& field);
  bool operator==(const GeneralProgress&) const = default;
};

/// One child's profile.
struct Children {
  /// Six capital letters until the backend has given the child a longer id.
  std::string id;
  std::string name;
  int age = 0;
  std::string color;
  int coins = 0;
  std::string created_at;
  std::string updated_at;
  /// Seconds.
  int total_time = 0;
  std::string gender;
  std::string course_id;
  std::vector<GeneralProgress> progress;

  static bool ChildInPlataform(std::string_view id);
  /// A random id for a profile made on this device.
  static std::string NewLocalId();
  /// The playing child's progress in a partner workbook.
  static float GetTQBookProgress(std::string_view slug);

  /// With data to follow the list is emptied; otherwise it gets the eight intelligences at zero.
  void InitializeProgress(bool withData);
  void AddInitialGeneralProgress();
  void SetGeneralProgress(std::string_view intelligence, const IntelligenceData& data);
  /// The figure to show, which depends on the kind of account and on being online.
  float GetGeneralProgress(std::string_view intelligence) const;

  std::string GetFirtsName() const;
  /// Drops the one blank that a keyboard's word completion leaves at the end.
  void ReviewFormatName();

  void Fields(JsonFields& field);
  bool operator==(const Children&) const = default;
};

/// Coins won by one child.
struct CoinsChild {
  std::string id;
  int coins = 0;

  void Fields(JsonFields& field);
  bool operator==(const CoinsChild&) const = default;
};

}  // namespace brinko
