#pragma once

#include <string>

#include "core/modes.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

// The things of an intelligence that fly out and float around its hub.
namespace brinko {

void BuildHubOutline(Object& root, INTELLIGENCE intelligence);

class HubOulineInstancerLetterNumber3D final : public Component {
 public:
  std::string digit;
  bool isNumber = false;
  /// May be absent.
  Asset<Material> matToSet;

  void Start() override;
};

/// Starts at its parent's origin, and flies to where it was put.
class HubOutlineMoveObjectFromOrigin final : public Component {
 public:
  /// In world units a second.
  float velocity = 60;

  void Start() override;
};

class HubOutlineNote final : public Component {
 public:
  void Start() override;
};

}  // namespace brinko
