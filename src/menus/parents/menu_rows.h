#pragma once

#include <string>
#include <string_view>

#include "theme/theme.h"

// The look that the sections of the menu share. Heights are in design units.
namespace brinko::MenuRows {

inline constexpr theme::LabelStyle kName{
    .size = 10.5f, .font = Typeface::PrintBold, .align = TextAlign::Left};
inline constexpr theme::LabelStyle kDetail{
    .size = 8, .color = theme::kSoftInk, .align = TextAlign::Left};

/// The list that fills a section; gives the object to add rows to.
Object& AddList(Object& section);
Object& AddCard(Object& list, std::string name, float height);
Label& AddHeading(Object& list, Text text, int lines = 1);
Label& AddNote(Object& list, std::string_view key, int lines);
Button& AddButton(Object& list, std::string name, std::string_view key, Color color);

/// A band of a row that leaves those margins free.
theme::Place Between(float left, float right, float height = 0, float dy = 0);
/// A square whose centre is that far from the row's left or right edge.
theme::Place AtLeft(float distance, float side);
theme::Place AtRight(float distance, float side);

/// A child's round badge; `color` is the name that the child's record holds.
Image& AddAvatar(Object& parent, std::string_view color, const theme::Place& place);
/// The border of the child or course in use is green.
void MarkInUse(Image& edge, bool inUse);

}  // namespace brinko::MenuRows
