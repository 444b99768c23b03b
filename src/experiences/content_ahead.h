#pragma once

#include <vector>

#include "ar/content_builders.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

/// What the markers that a scene over the camera may meet bring, made ready behind its loader: the
/// activity asks for it as it opens, its loader downloads each content's bundles, decodes its
/// models and begins its spoken name while it shows, and the frame that builds the scene holds
/// hidden copies of them, and of the signs that stand on a target while its content loads, which go
/// to the GPU with the first board. The content that a marker then places takes what was made, and
/// the frames that show it only draw. What was made is let go at the next loader.
namespace brinko::ContentAhead {

/// For the activity that opens next; a content that nothing places here is left out.
void Want(std::vector<ExperienceRequest> requests);
/// Run by the loader once the activity's own bundles are in and its boards' models asked for: lets
/// go of what an earlier scene held, and makes what is wanted now.
Task MakeReady();
/// In the frame that builds the scene: the hidden copies, under `owner`.
void Hold(Object& owner);

}  // namespace brinko::ContentAhead
