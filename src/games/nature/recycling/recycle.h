#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "games/nature/recycling/recycle_pieces.h"
#include "games/nature/recycling/recycler_companion.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"

namespace brinko::NAT_KIN_1_Recycle {

struct ResidueDef {
  /// Its model, such as "recycling_organic_apple".
  std::string name;
  /// Its spoken name.
  std::string audio_name;
  /// The question its answers are recorded under: `name` without "recycling_".
  std::string nameTrash() const { return name.substr(std::string_view("recycling_").size()); }
};

struct ResType {
  /// "organic", "glass", "metal", "plastic" or "paper": the name of its bin's model and voice.
  std::string name;
  std::string card;
  std::vector<ResidueDef> residues;
};

/// The materials, by their numbers.
std::span<const ResType> ResidueTypes();
/// The card of a material's name; empty for any other name.
std::string_view GetAchievementCardByTypeTrash(std::string_view type);

struct RecycleLevel {
  int wins;
  /// Left to right.
  std::vector<int> types;
  int count;
  bool far;
  /// Pieces then taken to the far side of the island.
  int movedFar;
};
std::span<const RecycleLevel> RecycleLevels();

/// The child finds waste on an island; the companion brings each piece, and the child drags it
/// into the bin of its material.
class Challenge_NAT_KIN_1_Recycle final : public kit::TurnGame {
 public:
  // The scene's parts.
  Ref<Object> main;
  Asset<ObjectTemplate> touch_wave_obj;
  Ref<Camera> cam;
  Ref<RecyclerCompanion> comp;
  Ref<Displacer> displacer;
  Ref<Object> container_parent;
  Ref<Object> trash_up;
  Ref<Object> transparent_plane;
  Ref<Collider> ground_collider;
  Ref<AudioSource> compSound;

  // What the player reads.
  std::vector<Ref<Trash>> residues;
  std::vector<Ref<Container>> cons;
  Ref<Trash> target_trash;
  Ref<Trash2D> tr_2d;
  bool hl_active = true;
  int timesIncorrect = 0;

  float comp_dis = 4;
  float min_residue_distance = 1;
  float residue_size = 1;
  float companion_front_dis = 1;
  float touch_wave_distance = 1;
  float residue_highlight_delay = 2.5f;
  float residue_highlight_amount = 0.5f;
  float residue_highlight_time = 1;
  Color residue_highlight_color = {1, 0.92f, 0.016f, 1};
  float min_residue_hl_screen = 0.3f;
  float max_containers_horizontal_size = 0.8f;
  float residues_near = 4;
  float residues_far = 10;
  float cont_sep = 0.1f;
  int max_separation_iterations = 10;
  float r2d_size = 1;

  static constexpr std::string_view soundsProEnvironment[] = {"companion_lets_recycle",
                                                              "companion_lest_care_environment"};
  static constexpr std::string_view soundIncorrectIndication = "companion_choose_container_correct";
  static constexpr std::string_view soundExploration[] = {"companion_explore_island_find_waste",
                                                          "companion_classify_waste"};

  /// Whether a tap on waste would be taken now.
  bool TakesWaste() const;

  kit::Clip SoundOf(std::string_view id) const { return Sound(id); }

  void OnTrashTouched(Trash& p);
  /// A ring that spreads where the child touched the piece, between it and the viewer.
  void ShowTouchWave(Vec3 piece);
  void OnCorrectContainer();
  void OnIncorrectContainer();

  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override {}

  void SetLevel();
  void SetResidueTypes(const RecycleLevel& level);
  void MoveFar(int times);
  void SeparateResidues();
  void BringOneIntoView();
  void PlaceContainers(const RecycleLevel& level);
  void AddArrows();

  void OnTrashReached();
  void OnTrashBring();
  void OnTrashReady();
  void OnTrashRaised();

  Task CorrectContainer();
  Task IncorrectContainer();

  Vec3 orig_pos{0};
  int dealtLevel = -1;
  bool levelStarts = false;
  std::string trashNameSelected;
  UniqueCard trashTypeIdCard;
  Ref<Object> cont_2;
  Ref<Object> arp;
};

}  // namespace brinko::NAT_KIN_1_Recycle
