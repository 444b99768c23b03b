#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/models/figure.h"

// Shapes that begin as a drawing. Each reads its own keys of a part, faces +z and is centred.
namespace brinko::pack {

/// A picture painted on a board that is sawn around it.
void MakeCutOut(Job& job, const Source& part, Figure::Piece& piece);
/// The silhouette of corners or of a picture, in one colour.
void MakeOutline(Job& job, const Source& part, Figure::Piece& piece);
/// Every text has the same baseline, so only its width is centred.
void MakeText(Job& job, const Source& part, Figure::Piece& piece);
/// A picture with no thickness.
void MakeDecal(Job& job, const Source& part, Figure::Piece& piece);
/// A soft dark spot that lies flat.
void MakeShadow(Job& job, const Source& part, Figure::Piece& piece);

}  // namespace brinko::pack
