/*
 * Expands name patterns into cells, draws each cell's picture and sets the results in a grid over
 * a label and a note. CellsOf decides what to draw, DrawCell draws it with a Job and Canvas of its
 * own, and LayOutSheet puts the finished rasters together. An error while a picture is drawn stays
 * within its cell, but patterns that match nothing at all end the whole sheet.
 */
#include "tools/pack/pictures/contact_sheet.h"

#include <cairo.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include "platform/base/errors.h"
#include "tools/pack/frame/files.h"
#include "tools/pack/pictures/canvas.h"
#include "tools/pack/pictures/picture.h"
#include "tools/pack/pictures/picture_sets.h"

namespace brinko::pack {
namespace {

constexpr int kLabelHeight = 15;
constexpr int kGap = 6;

struct Cell {
  Source picture;
  std::string label;
  /// A word's Spanish name.
  std::string note;
};

// An empty set means the project's own pictures and "word" its word book; other sets are listed by
// InstalledNames. Entries whose picture is "none" are left out, since drawing them would fail.
std::vector<std::string> NamesOfSet(const Project& project, Job& job, const std::string& set) {
  if (!set.empty() && set != "word") return InstalledNames(job, set);
  std::vector<std::string> names;
  for (const auto& [name, value] : set.empty() ? project.OwnPictures() : project.Words()) {
    const Source picture = value["picture"];
    if (!picture.IsText() || picture.Text() != "none") names.push_back(name);
  }
  return names;
}

std::vector<Cell> CellsOf(const Project& project, const std::string& pattern) {
  const Source source = Source::Parse("sheet", "sheet");
  // Files are recognised first, so a colon in a path is not taken for the end of a set's name.
  if (pattern.ends_with(".png") || pattern.ends_with(".svg")) {
    const auto file = std::filesystem::absolute(pattern);
    return {{source.MakeMap({{"file", source.MakeText(file)}}), file.stem()}};
  }
  // Without a colon, npos + 1 wraps to 0 and the prefix is empty. "word:c*" gives the prefix
  // "word:", the set "word" and the wanted name "c*".
  const std::string prefix = pattern.substr(0, pattern.find(':') + 1);
  const std::string set = prefix.empty() ? "" : prefix.substr(0, prefix.size() - 1);
  const std::string wanted = pattern.substr(prefix.size());
  Job job(project, source, "", "");
  const bool hasWildcards = wanted.find_first_of("*?[") != wanted.npos;

  std::vector<Cell> cells;
  // A name without wildcards is not looked up here, so a misspelt one still gets a cell and shows
  // up red.
  for (const std::string& name :
       hasWildcards ? NamesOfSet(project, job, set) : std::vector{wanted}) {
    if (fnmatch(wanted.c_str(), name.c_str(), 0) != 0) continue;
    cells.push_back({source.MakeText(prefix + name), name,
                     set == "word" ? project.Word(name)["es"].Text("") : ""});
  }
  return cells;
}

SheetCell DrawCell(const Project& project, const Cell& cell, int size) {
  Job job(project, cell.picture, cell.label, "");
  Canvas canvas(size, size);
  canvas.SetColor(Color::Hex(0xe3e9f0));
  cairo_paint(canvas.Pen());
  try {
    cairo_translate(canvas.Pen(), size / 2.0, size / 2.0);
    canvas.DrawRaster(DrawPicture(job, cell.picture, size, size), {size, size});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    canvas.SetColor(Color::Hex(0xff0000, 0.5f));
    // Half-clear red over the whole cell, as painting ignores the translation above.
    cairo_paint(canvas.Pen());
  }
  return {canvas.Pixels(), cell.label, cell.note};
}

Raster DrawLabel(const Project& project, const std::string& text, int width) {
  const Source at = Source::Parse("sheet", "sheet");
  Job job(project, at, text, "");
  const Source layer = at.MakeMap({{"text", at.MakeText(text)}, {"fit", at.MakeText("line")}});
  return DrawPicture(job, layer, width, kLabelHeight);
}

}  // namespace

Raster LayOutSheet(const Project& project, const std::vector<SheetCell>& cells,
                   SheetLayout layout) {
  // Few cells make a narrower sheet: 5 cells take 5 columns even if 12 are allowed. The layout
  // must allow at least one column, or the clamp has no valid range.
  const int columns = std::clamp(Count(cells), 1, layout.columns);
  const int rows = (Count(cells) + columns - 1) / columns;
  // The default cell of 128 gives steps of 134 across and 128 + 30 + 6 = 164 down.
  const glm::ivec2 pitch = glm::ivec2(layout.cell, layout.cell + 2 * kLabelHeight) + kGap;
  Canvas sheet(columns * pitch.x + kGap, rows * pitch.y + kGap);
  sheet.SetColor(kWhite);
  cairo_paint(sheet.Pen());
  for (int i = 0; i < Count(cells); ++i) {
    glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * pitch + kGap;
    for (const Raster& piece : {cells[i].picture, DrawLabel(project, cells[i].label, layout.cell),
                                DrawLabel(project, cells[i].note, layout.cell)}) {
      // Translations add up, while `corner` counts from the sheet's own corner, so each piece
      // starts from a fresh matrix. DrawRaster centres on the origin, hence the half sizes.
      cairo_identity_matrix(sheet.Pen());
      cairo_translate(sheet.Pen(), corner.x + piece.width / 2.0, corner.y + piece.height / 2.0);
      sheet.DrawRaster(piece, {piece.width, piece.height});
      corner.y += piece.height;
    }
  }
  return sheet.Pixels();
}

Raster DrawContactSheet(const Project& project, const std::vector<std::string>& patterns,
                        SheetLayout layout) {
  std::vector<Cell> cells;
  for (const std::string& pattern : patterns)
    std::ranges::move(CellsOf(project, pattern), std::back_inserter(cells));
  if (cells.empty()) throw std::runtime_error("no picture has such a name");

  // Sized beforehand so that each call fills its own slot and the cells keep the order of the
  // patterns.
  std::vector<SheetCell> drawn(cells.size());
  InParallel(cells.size(), [&](size_t i) { drawn[i] = DrawCell(project, cells[i], layout.cell); });
  return LayOutSheet(project, drawn, layout);
}

}  // namespace brinko::pack
