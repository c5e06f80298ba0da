#pragma once

#include <glm/vec2.hpp>

// Where the menu's buttons stand: rows of up to four thumb-sized controls, each with its
// label under it, as many rows as the buttons need, so a new feature's button needs no
// change here. Positions are of the centres, relative to the strip's centre.
namespace MenuStripLayout {

inline constexpr int kColumns = 4;
inline constexpr glm::vec2 kButtonSize{124, 124};
inline constexpr glm::vec2 kLabelSize{188, 42};

int Rows(int count);
// The strip's size for this many buttons.
glm::vec2 Size(int count);
glm::vec2 ButtonCentre(int index, int count);
glm::vec2 LabelCentre(int index, int count);
// How far the strip rises from below the screen's bottom edge to show, its bottom edge then
// 50 above the screen's.
float Rise(int count);

} // namespace MenuStripLayout
