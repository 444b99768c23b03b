#pragma once

namespace brinko {

class Animator;
class Camera;
class Speak;

/// For the view that shows a companion on its own: keeps the pictures that it draws while its idle
/// loops, and its wave, which come back, and shows the mouth that speaks over them apart from them.
void KeepCompanionPictures(Camera& camera, const Animator& animator, const Speak& speak);

}  // namespace brinko
