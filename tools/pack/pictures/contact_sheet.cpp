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
  if (pattern.ends_with(".png") || pattern.ends_with(".svg")) {
    const auto file = std::filesystem::absolute(pattern);
    return {{source.MakeMap({{"file", source.MakeText(file)}}), file.stem()}};
  }
  const std::string prefix = pattern.substr(0, pattern.find(':') + 1);
  const std::string set = prefix.empty() ? "" : prefix.substr(0, prefix.size() - 1);
  const std::string wanted = pattern.substr(prefix.size());
  Job job(project, source, "", "");
  const bool hasWildcards = wanted.find_first_of("*?[") != wanted.npos;

  std::vector<Cell> cells;
  for (const std::string& name :
       hasWildcards ? NamesOfSet(project, job, set) : std::vector{wanted}) {
    if (fnmatch(wanted.c_str(), name.c_str(), 0) != 0) continue;
    cells.push_back({source.MakeText(prefix + name), name,
                     set == "word" ? project.Word(name)["es"].Text("") : ""});
  }
  return cells;
}

Raster DrawCell(const Project& project, const Cell& cell, int size) {
  Job job(project, cell.picture, cell.label, "");
  Canvas canvas(size, size + 2 * kLabelHeight);
  const auto draw = [&](const Source& picture, int top, int height) {
    cairo_identity_matrix(canvas.Pen());
    cairo_translate(canvas.Pen(), size / 2.0, top + height / 2.0);
    canvas.DrawRaster(DrawPicture(job, picture, size, height), {size, height});
  };
  const auto write = [&](const std::string& text, int top) {
    const Source& at = cell.picture;
    draw(at.MakeMap({{"text", at.MakeText(text)}, {"fit", at.MakeText("line")}}), top,
         kLabelHeight);
  };

  canvas.SetColor(Color::Hex(0xe3e9f0));
  cairo_rectangle(canvas.Pen(), 0, 0, size, size);
  cairo_fill(canvas.Pen());
  try {
    write(cell.label, size);
    write(cell.note, size + kLabelHeight);
    draw(cell.picture, 0, size);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    canvas.SetColor(Color::Hex(0xff0000, 0.5f));
    cairo_paint(canvas.Pen());
  }
  return canvas.Pixels();
}

}  // namespace

Raster DrawContactSheet(const Project& project, const std::vector<std::string>& patterns,
                        SheetLayout layout) {
  std::vector<Cell> cells;
  for (const std::string& pattern : patterns)
    std::ranges::move(CellsOf(project, pattern), std::back_inserter(cells));
  if (cells.empty()) throw std::runtime_error("no picture has such a name");

  std::vector<Raster> drawn(cells.size(), Raster(0, 0));
  InParallel(cells.size(), [&](size_t i) { drawn[i] = DrawCell(project, cells[i], layout.cell); });

  const int columns = std::min(layout.columns, Count(cells));
  const int rows = (Count(cells) + columns - 1) / columns;
  const glm::ivec2 size(drawn[0].width, drawn[0].height);
  const glm::ivec2 pitch = size + kGap;
  Canvas sheet(columns * pitch.x + kGap, rows * pitch.y + kGap);
  sheet.SetColor(kWhite);
  cairo_paint(sheet.Pen());
  for (int i = 0; i < Count(drawn); ++i) {
    const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * pitch + kGap;
    cairo_identity_matrix(sheet.Pen());
    cairo_translate(sheet.Pen(), corner.x + size.x / 2.0, corner.y + size.y / 2.0);
    sheet.DrawRaster(drawn[i], size);
  }
  return sheet.Pixels();
}

}  // namespace brinko::pack
