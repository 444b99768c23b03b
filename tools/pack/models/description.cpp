/*
 * Flattens a model's description into one that stands alone, and reads the small values in it.
 * ResolveDescription has Merge follow names and `like` down to their ends and join the results
 * with Inherit; only then does it put values in place of "$" texts, so an inherited part can use a
 * parameter that the heir sets.
 */
#include "tools/pack/models/description.h"

namespace brinko::pack {
namespace {

// Every name and every `like` counts as a level, so a link by name costs two and about eight of
// them fit.
constexpr int kDeepestLikeness = 16;

Source Inherit(const Source& base, const Source& own) {
  std::vector<Source::Field> joined;
  // A plain overlay would let the heir's field replace the whole of the base's, so these are
  // joined entry by entry, and `parts` below end to end with the base's first.
  for (const char* key : {"with", "clips", "sounds"}) {
    if (base[key] && own[key]) joined.emplace_back(key, Overlaid(base[key], own[key]));
  }
  if (base["parts"] && own["parts"]) {
    std::vector<Source> parts = base["parts"].OneOrMany();
    for (const Source& part : own["parts"].OneOrMany())
      parts.push_back(part);
    joined.emplace_back("parts", own.MakeList(std::move(parts)));
  }
  return Overlaid(Overlaid(base, own), own.MakeMap(std::move(joined)));
}

Source Merge(Job& job, const Source& description, int depth) {
  if (depth > kDeepestLikeness) description.Fail("this model is like itself");
  if (description.IsText()) {
    const Source named = job.OwnModel(description.Text());
    if (!named) description.Fail("there is no model \"" + description.Text() + "\"");
    return Merge(job, named, depth + 1);
  }
  Source merged;
  for (const Source& base : description["like"].OneOrMany()) {
    // Later bases win over earlier ones, and the description's own fields over them all.
    merged = Inherit(merged, Merge(job, base, depth + 1));
  }
  return Inherit(merged, description.Without("like"));
}

}  // namespace

Source ResolveDescription(Job& job, const Source& description, const Source& arguments) {
  const Source merged = Merge(job, description, 0);
  for (const auto& [name, value] : arguments.Fields()) {
    // Parameters have to be declared in `with`, which catches misspelt arguments.
    if (!merged["with"][name]) value.Fail("that model has no parameter \"" + name + "\"");
  }
  const Source parameters = Overlaid(merged["with"], arguments);
  return merged.Without("with").Rewritten([&](const Source& value) -> std::optional<Source> {
    // Only a text that begins with "$" is replaced, and as a whole, so a list can take its place.
    if (!value.IsText() || !value.Text().starts_with('$')) return {};
    const Source given = parameters[value.Text().substr(1)];
    if (!given) value.Fail("\"with\" gives no value for " + value.Text());
    return given;
  });
}

Source Overlaid(const Source& base, const Source& over) {
  std::vector<Source::Field> fields = base.Fields();
  for (const Source::Field& field : over.Fields()) {
    const auto known = std::ranges::find(fields, field.first, &Source::Field::first);
    if (known == fields.end()) {
      fields.push_back(field);
    } else {
      *known = field;
    }
  }
  return (over ? over : base).MakeMap(std::move(fields));
}

Vec2 ReadVec2(const Source& source) {
  if (!source.IsList()) return Vec2(source.Number());
  const std::vector<Source>& items = source.Items();
  if (items.size() != 2) source.Fail("expected two numbers");
  return {items[0].Number(), items[1].Number()};
}

Vec3 ReadVec3(const Source& source, Vec3 fallback) {
  if (!source) return fallback;
  if (!source.IsList()) return Vec3(source.Number());
  const std::vector<Source>& items = source.Items();
  if (items.size() != 3) source.Fail("expected three numbers");
  return {items[0].Number(), items[1].Number(), items[2].Number()};
}

Vec3 ReadUpright(const Source& source) {
  return source.IsList() ? ReadVec3(source, {}) : Vec3(0, source.Number(0), 0);
}

Color ReadColor(Job& job, const Source& source) {
  // The palette is asked first, so a name there wins over the same text as hex digits.
  const Source named = job.OwnModel("stock/palette")[source.Text()];
  const std::optional<Color> color = Color::Parse((named ? named : source).Text());
  if (!color) source.Fail("\"" + source.Text() + "\" is neither hex digits nor in the palette");
  return *color;
}

}  // namespace brinko::pack
