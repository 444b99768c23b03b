/*
 * Keeps the beams drawn between related words and adds one when both words of a pair are in view.
 * Links point into the fixed table kRelationships, so those pointers stay valid. The list is
 * reached through OnShow, which first drops the links without a beam.
 */
#include "ar/relationship.h"

#include <algorithm>

#include "ar/brinko_data_trackable.h"
#include "ar/cube_connection.h"
#include "platform/base/strings.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

constexpr RelationNode kCrayons{"cube_01_letter_c", 'C', "COLOUR"};
constexpr Relationship kRelationships[] = {
    {kCrayons, {"cube_02_letter_g", 'G', "GUITAR_AR"}},
    {kCrayons, {"cube_02_letter_h", 'H', "HOME"}},
    {kCrayons, {"cube_03_letter_o", 'O', "ORGAN"}},
};

/// A face does not always show the word that relates.
bool IsInView(const RelationNode& node) {
  // The face and the word must both be tracked. The tables here hold capitals and the tracked
  // slugs are compared in lower case, so COLOUR is looked for as "colour".
  const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
  return std::ranges::count(data.trackableInTracking, node.nameTrackable) > 0 &&
         std::ranges::count(data.slugsObjectsInTracking, AsciiLower(node.slugObject)) > 0;
}

Object& SetConnection(const Relationship& relation) {
  Object& beam = Templates::Find(CubeConnection::kTemplate)->Instantiate();
  const Ref<CubeConnection> connection = beam.Get<CubeConnection>();
  connection->a = FindObject(relation.node1.nameTrackable);
  connection->b = FindObject(relation.node2.nameTrackable);
  return beam;
}

}  // namespace

const RelationNode* CubeLinks::GetNodeBySlug(std::string_view slug) {
  // The comparison is exact, so "colour" finds nothing.
  for (const Relationship& relation : kRelationships) {
    if (relation.node1.slugObject == slug) return &relation.node1;
    if (relation.node2.slugObject == slug) return &relation.node2;
  }
  return nullptr;
}

const Relationship* CubeLinks::CurrentRelation() {
  const std::vector<Link>& links = Instance().OnShow();
  return links.empty() ? nullptr : links.back().relation;
}

void CubeLinks::NewReviewRelationship() {
  std::vector<Link>& links = Instance().OnShow();
  for (const Relationship& relation : kRelationships) {
    // Compared by address, as each link points at its row in the table.
    if (std::ranges::count(links, &relation, &Link::relation) > 0) continue;
    if (!IsInView(relation.node1) || !IsInView(relation.node2)) continue;
    links.push_back({&relation, SetConnection(relation)});
    // One link a call: with C, G and H in view and their words showing, the first call links C to
    // G and the next C to H.
    return;
  }
}

void CubeLinks::EliminateConnections(std::string_view nameTrackable) {
  // The beam is emptied before it is destroyed, and the link itself stays until the next OnShow,
  // so the list does not change during this loop.
  for (Link& link : Instance().OnShow()) {
    if (link.relation->node1.nameTrackable == nameTrackable ||
        link.relation->node2.nameTrackable == nameTrackable)
      std::exchange(link.beam, nullptr)->Destroy();
  }
}

std::vector<CubeLinks::Link>& CubeLinks::OnShow() {
  // Erasing keeps the order, so the last link is still the newest.
  std::erase_if(connectionsActived, [](const Link& link) { return !link.beam; });
  return connectionsActived;
}

}  // namespace brinko
