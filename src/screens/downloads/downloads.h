#pragma once

namespace brinko {

/// The download screen's template, and the scenes of the developers' bundle tools.
void RegisterDownloads();

}  // namespace brinko
