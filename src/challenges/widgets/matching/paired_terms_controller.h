#pragma once

#include "challenges/widgets/matching/paired_terms_connector.h"
#include "challenges/widgets/matching/paired_terms_item.h"
#include "platform/scene/event.h"
#include "theme/place.h"

namespace brinko::PairedTerms {

/// Two columns of cards, whose pairs are joined by dragging a line from dot to dot. A card's
/// children are its picture, its text panel, its button and its dot.
class PairedTermsController final : public Component {
 public:
  /// By level.
  std::vector<PairedTermsDataset> datasets;
  Ref<Object> containerL;
  Ref<Object> containerR;
  /// Holds the lines, behind the cards.
  Ref<Object> lines;

  Event<> OnCorrectPair;
  Event<> OnFailedPair;
  /// While `OnLineEntered`, `OnCorrectPair` or `OnFailedPair` runs: the id of the dot that the line
  /// came onto last, or empty when it came onto none.
  std::string pairId;
  /// While a line is drawn, and while `OnCorrectPair` or `OnFailedPair` runs: the id of the dot
  /// that it is drawn from.
  std::string lineFrom;
  /// A line begins at `lineFrom`, and comes onto another dot, `pairId`, on its way.
  Event<> OnLineBegun;
  Event<> OnLineEntered;
  /// A card's button was tapped: `currentPressedOption`, which is named by its item's id.
  Event<> OnButtonImageEvent;
  Ref<Object> currentPressedOption;
  /// The cards that are shown, those on the left first.
  std::vector<Ref<Object>> currentOptions;

  void Initialize(float widthCanvas, VFS pictures);
  /// Deals that many left items (0 for all) of that group (negative for any), and their partners.
  void Show(int level, int amount, int fromGroup = -1);
  void Clear();
  void OnButtonImage(Ref<Object> button);

  // For the connectors. The last one entered decides, wherever the finger is lifted.
  void BeginLine(PairedTermsConnector& from);
  void PullLine(const PairedTermsConnector& from, Vec2 pixel);
  void Enter(PairedTermsConnector& connector);
  void EndLine(PairedTermsConnector& from);
  /// The dot that the line being drawn came onto last, or absent.
  Ref<PairedTermsConnector> Touched() const { return touchedConector; }

 private:
  Vec2 CardSize(int rows) const;
  void ShowItem(const PairedTermsItem& item, Object& container);
  void AddConnector(Object& card, const PairedTermsItem& item);
  void StretchLine(Vec3 end);

  VFS vfs;
  /// In design units.
  float blockSize = 36;
  /// Of the cards being dealt, in design units.
  Vec2 cardSize{54, 40};
  Ref<Object> line;
  Ref<PairedTermsConnector> start;
  Ref<PairedTermsConnector> touchedConector;
};

/// Three pairs need a height of about 190.
PairedTermsController& AddPairedTerms(Object& parent, std::vector<PairedTermsDataset> datasets,
                                      const theme::Place& place = {.y = 0.47f, .h = 210});

}  // namespace brinko::PairedTerms
