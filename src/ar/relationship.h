#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {

/// A cube face whose word can be linked to another's.
struct RelationNode {
  std::string_view nameTrackable;
  char letter = 0;
  std::string_view slugObject;
};

/// Two words that react to each other while both of their cubes are in view. The first is always
/// the crayons, which colour the second.
struct Relationship {
  RelationNode node1;
  RelationNode node2;
};

/// Draws a link between related words, for as long as both show.
class CubeLinks final : public Service {
 public:
  static CubeLinks& Instance() { return World::Get<CubeLinks>(); }

  /// Slugs are in capitals here. Null for one that is related to nothing.
  static const RelationNode* GetNodeBySlug(std::string_view slug);

  static bool ExistRelationships() { return CurrentRelation() != nullptr; }
  /// The newest on show, or null.
  static const Relationship* CurrentRelation();

  /// Links the first pair in view that is not linked yet.
  static void NewReviewRelationship();
  /// Removes the links of that face.
  static void EliminateConnections(std::string_view nameTrackable);

 private:
  struct Link {
    const Relationship* relation;
    Ref<Object> beam;
  };

  /// Forgets the links whose beams are gone.
  std::vector<Link>& OnShow();

  std::vector<Link> connectionsActived;
};

}  // namespace brinko
