/*
 * Turns a button's index and the number of buttons into places on a grid centred on the strip. The
 * button and its label are both offset from the same row point, so they stay in line.
 */
#include "shell/MenuStripLayout.h"

#include <algorithm>

namespace MenuStripLayout {
namespace {

constexpr float kPitchX = 191;
constexpr float kPitchY = 190;
// Above the button: the button's top edge and the label's bottom edge keep a few pixels apart.
constexpr float kButtonAboveRow = 22;
constexpr float kLabelBelowRow = 64;

// A short last row is centred by itself: index 5 of 6 is in a row of two, giving x = (1 - 0.5) *
// 191 = 95.5 and y = (0.5 - 1) * 190 = -95.
glm::vec2 RowPoint(int index, int count) {
    const int rows = Rows(count);
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float column = static_cast<float>(index % kColumns);
    return {(column - static_cast<float>(inRow - 1) * 0.5f) * kPitchX,
            (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * kPitchY};
}

} // namespace

int Rows(int count) {
    return std::max(1, (count + kColumns - 1) / kColumns);
}

glm::vec2 Size(int count) {
    return {765, 10 + kPitchY * static_cast<float>(Rows(count))};
}

glm::vec2 ButtonCentre(int index, int count) {
    return RowPoint(index, count) + glm::vec2(0, kButtonAboveRow);
}

glm::vec2 LabelCentre(int index, int count) {
    return RowPoint(index, count) - glm::vec2(0, kLabelBelowRow);
}

float Rise(int count) {
    return Size(count).y + 80;
}

} // namespace MenuStripLayout
