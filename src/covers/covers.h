#pragma once

namespace brinko {

/// The scenes over workbook covers and the AR activities, among them the cube maths canvas that
/// the maths signs of the cubes open.
void RegisterCovers();

}  // namespace brinko
