#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/hand.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/matching/paired_terms_controller.h"

namespace brinko::kit {
class Dealer;
class Piece;
}  // namespace brinko::kit

namespace brinko::space_time {

/// A thing on the card, and the places about it that the companion may be asked to go to.
struct PlaceObj {
  std::string id;
  std::vector<std::string> locations;
};

/// One of the family, and where to seat them about the companion in the cinema.
struct PlaceCinema {
  std::string id;
  std::string location;
};

std::span<const PlaceObj> PlaceObjects();
std::span<const PlaceCinema> CinemaPlaces();
/// Pictures of where a thing is, joined to the words; group 0 and group 1.
PairedTerms::PairedTermsDataset PositionPairs();
/// "UAC_POSP_D" and the suffix of the first place word that the answer holds; empty for none.
std::string PositionCard(std::string_view id);
/// The asked one first, named with its place word, then the first two others met in the list.
std::vector<PlaceCinema> CinemaRow(const PlaceCinema& asked, std::span<const PlaceCinema> list);

/// The child shows where things are: joins pictures to position words, drags the companion inside,
/// behind, beside, over or in front of a boat or a windsurf board, and seats one of the family
/// beside, behind or in front of the companion in a cinema.
class Challenge_MAT_VIS_Perception_Object_Position final : public kit::TurnGame {
 public:
  static constexpr std::string_view kOther = "Character";

  std::vector<Ref<Object>> levels3;
  Ref<PairedTerms::PairedTermsController> m_pairedTermsController;
  Ref<Object> uiImageCard;
  /// The drop targets about the card, named with their place words.
  std::vector<Ref<Object>> uiImagePlaces;
  Ref<Object> uiCompanionDrag;
  Ref<Object> uiCompanionDragContainer;
  Ref<Object> uiImageCompanionCinema;
  /// The seats about the companion, named with their place words.
  std::vector<Ref<Object>> cinemaSeats;
  Ref<kit::Dealer> characters;

  PlaceObj currentPlaceObj;
  std::string currentPlace;
  PlaceCinema currentPlaceCinema;
  int correctCount = 0;
  int wrongCount = 0;

  /// The companion or one of the family let go on a place.
  void OnDrop(kit::Piece& piece, Object& place);
  void OnPairCorrect();
  void OnPairFailed();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  void RegisterAC(const std::string& id, bool correct);
  std::string QuestionInstruction() const;

  std::vector<PlaceObj> placeObjects;
  std::vector<PlaceCinema> placesCinema;
  int placeIndex = 0;
  int cinemaIndex = 0;
  bool initialInstruction = false;
  int hand = 0;
  Ref<Object> cinemaSeatLastChar;
  kit::Hand hint;
};

}  // namespace brinko::space_time
