#pragma once

namespace brinko {

/// Has the camera's targets build their words through the loader, and registers the templates that
/// all experiences share.
void RegisterExperiences();

}  // namespace brinko
