/*
 * Checks the layout arithmetic of the menu strip by itself, without starting a game. Buttons and
 * labels are turned into rectangles around their centres and compared with the strip's edges and
 * with each other, for several button counts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/MenuStripLayout.h"

namespace {

struct Box {
    std::string name;
    glm::vec2 min, max;
};

Box At(std::string name, glm::vec2 centre, glm::vec2 size) {
    return {std::move(name), centre - size * 0.5f, centre + size * 0.5f};
}

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Today's seven buttons and as many more as new features bring: each button and its label
// inside the strip, none over another.
TEST(MenuStripLayout, AnyNumberOfButtonsFitsInsideTheStripAndApart) {
    // Takes in full rows (4, 8, 12) and rows just begun (5, 9, 13).
    for (int count : {1, 3, 4, 5, 7, 8, 9, 12, 13}) {
        // Positions are relative to the strip's centre, so its edges lie at minus and plus half
        // its size.
        const glm::vec2 half = MenuStripLayout::Size(count) * 0.5f;
        std::vector<Box> boxes;
        for (int i = 0; i < count; ++i) {
            boxes.push_back(At("button " + std::to_string(i),
                               MenuStripLayout::ButtonCentre(i, count),
                               MenuStripLayout::kButtonSize));
            boxes.push_back(At("label " + std::to_string(i), MenuStripLayout::LabelCentre(i, count),
                               MenuStripLayout::kLabelSize));
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            EXPECT_TRUE(a.min.x >= -half.x && a.min.y >= -half.y && a.max.x <= half.x &&
                        a.max.y <= half.y)
                << count << " buttons: " << a.name << " outside the strip";
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(a, boxes[j]))
                    << count << " buttons: " << a.name << " over " << boxes[j].name;
        }
    }
}

TEST(MenuStripLayout, TheStripGrowsARowForEveryFourButtons) {
    // Rows round up, 5 buttons needing 2, and an empty strip still keeps 1.
    const struct {
        int count, rows;
    } cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 2}, {9, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuStripLayout::Rows(c.count), c.rows) << c.count;
        EXPECT_GT(MenuStripLayout::Rise(c.count), MenuStripLayout::Size(c.count).y)
            << c.count << ": shown, the strip clears the screen's bottom edge";
    }
}

} // namespace
