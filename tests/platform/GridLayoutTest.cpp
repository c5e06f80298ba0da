#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/GridLayout.h"
#include "platform/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

Engine::RectTransform& Rect(Engine::GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            glm::vec2 size) {
    Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
    rect.Set(anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, size);
    return rect;
}

// Where a cell's part lies in the cell, as shares of its height: bottom and top.
glm::vec2 Band(const Engine::RectTransform& part, const Engine::RectTransform& cell) {
    const Engine::Rect inCell = part.rect();
    const float bottom = part.transform().localPosition().y + inCell.y - cell.rect().y;
    return glm::vec2(bottom, bottom + inCell.height) / cell.size().y;
}

// Cells that grow with the area keep what they hold at its anchors: a control in the lower
// part of a cell stays in that part, however tall the cell becomes.
TEST(GridLayout, ACellThatChangesHeightKeepsItsPartsAtTheirAnchors) {
    const struct {
        float areaHeight;
        float cellHeight;
    } cases[] = {{200, 200}, {330, 330}, {1000, 400}, {120, 120}};
    for (const auto& c : cases) {
        Engine::HeadlessDriver driver;
        Engine::GameObject& area = Engine::GameObject::Create("Area");
        Rect(area, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, c.areaHeight});
        Engine::GridLayout& grid = area.AddComponent<Engine::GridLayout>();
        grid.columns = 1;
        grid.cellSize = {240, 232};
        grid.maxCellHeight = 400;
        Engine::GameObject& cell = Engine::GameObject::Create("Cell", &area.transform());
        Engine::RectTransform& cellRect = Rect(cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 232});
        Engine::GameObject& part = Engine::GameObject::Create("Lower", &cell.transform());
        Engine::RectTransform& partRect = Rect(part, {0, 0}, {1, 0.4f}, {0, 0});
        grid.Arrange();
        ASSERT_FLOAT_EQ(cellRect.size().y, c.cellHeight) << c.areaHeight;
        const glm::vec2 band = Band(partRect, cellRect);
        EXPECT_NEAR(band.x, 0.0f, 1e-4f) << c.areaHeight;
        EXPECT_NEAR(band.y, 0.4f, 1e-4f) << c.areaHeight;
        grid.Arrange(); // arranged again at the same size, it stays
        EXPECT_NEAR(Band(partRect, cellRect).x, 0.0f, 1e-4f) << c.areaHeight;
    }
}

} // namespace
