#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ar/target_records.h"
#include "core/modes.h"

/// The names of the printed targets of every product. A look-up that finds nothing gives an empty
/// name or list.
namespace brinko::TargetTables {

using Names = std::vector<std::string>;

inline constexpr int kCubeCount = 8;
/// It shows the interpersonal and the intrapersonal companion by turns.
inline constexpr char kInterIntraFace[] = "cube_07_companion";
inline constexpr char kEnergyMarker[] = "marker_energy_sources";
inline constexpr char kColoring3DMarker[] = "marker_morvi_3d_coloring";
inline constexpr char kPetsCover[] = "marker_morvi_cover_mdup1";

// Cubes

/// All 48, cube by cube.
const std::vector<TrackableInfoLocationCube>& CubeFaces();
std::string ReviewDW(int numCube, char face);
/// 0 for what is not a cube face.
int CubeOf(std::string_view target);
/// The faces of cube 1, then the markers of the book fair.
Names TrackablesCVORA();

// Workbooks

/// The book itself, unless it is a script edition that shares the table of another.
TQMODE BaseEdition(TQMODE book);
/// By entry index, as printed for the stored country and script-letter edition.
std::vector<InfoPage> Book(std::string_view table);
std::string ReviewTQ(std::string_view table, int index);
TrackableInfoLocationBook PagesOf(std::string_view target);

// Other products

Names Morvi(MORVIMODE product);
Names Dino();

}  // namespace brinko::TargetTables
