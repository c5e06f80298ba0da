#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/GridLayout.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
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

// Where every child of the area stands, in the area's order.
struct Placement {
    const Engine::Transform* child;
    glm::vec3 position;
    glm::vec2 size, anchorMin, anchorMax;
    bool operator==(const Placement&) const = default;
};

std::vector<Placement> Placements(const Engine::GameObject& area) {
    std::vector<Placement> out;
    for (const Engine::Transform* child : area.transform().children()) {
        const Engine::RectTransform& cell = *child->rectTransform();
        out.push_back(
            {child, child->localPosition(), cell.sizeDelta(), cell.anchorMin(), cell.anchorMax()});
    }
    return out;
}

// An area of two columns holding four cells, the third hidden, laid out by a first frame.
struct Grid {
    Engine::HeadlessDriver driver;
    Engine::GameObject* frame = nullptr;
    Engine::GameObject* area = nullptr;
    Engine::GridLayout* grid = nullptr;
    std::vector<Engine::GameObject*> cells;

    Grid() {
        driver.Start([&] {
            frame = &Engine::GameObject::Create("Frame");
            Rect(*frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
            area = &Engine::GameObject::Create("Area", &frame->transform());
            Rect(*area, {0, 0}, {1, 1}, {-100, -100});
            grid = &area->AddComponent<Engine::GridLayout>();
            grid->columns = 2;
            grid->cellSize = {100, 100};
            for (int i = 0; i < 4; ++i) {
                Engine::GameObject& cell = Engine::GameObject::Create("Cell", &area->transform());
                Rect(cell, {0, 0}, {0, 0}, {50, 50});
                cells.push_back(&cell);
            }
            cells[2]->SetActive(false);
        });
        driver.Frames(1);
    }
};

struct GridChange {
    const char* what;
    std::function<void(Grid&)> change;
    bool moves; // whether the cells stand elsewhere afterwards (else they stand as before)
};

// A grid lays its cells out again at its next late update whenever what decides their places
// changed, and puts back a cell someone else moved: after that frame a full arrangement finds
// nothing left to do.
TEST(GridLayout, ALateUpdateLeavesNoStaleLayoutAfterAnyChange) {
    const GridChange changes[] = {
        {"nothing", [](Grid&) {}, false},
        {"a hidden cell shown", [](Grid& g) { g.cells[2]->SetActive(true); }, true},
        {"a cell hidden", [](Grid& g) { g.cells[0]->SetActive(false); }, true},
        {"a cell added",
         [](Grid& g) {
             Engine::GameObject& cell = Engine::GameObject::Create("New", &g.area->transform());
             Rect(cell, {0, 0}, {0, 0}, {50, 50});
         },
         true},
        {"a cell destroyed", [](Grid& g) { g.driver.scene().Destroy(*g.cells[0]); }, true},
        {"a cell put last", [](Grid& g) { g.cells[0]->transform().SetAsLastSibling(); }, true},
        {"the area resized",
         [](Grid& g) {
             g.area->GetComponent<Engine::RectTransform>()->SetSizeDelta({-100, -300});
         },
         true},
        {"the frame around it resized",
         [](Grid& g) {
             g.frame->GetComponent<Engine::RectTransform>()->SetSizeDelta({600, 900});
         },
         true},
        {"its columns", [](Grid& g) { g.grid->columns = 3; }, true},
        {"its spacing",
         [](Grid& g) {
             g.grid->spacing = {30, 5};
         },
         true},
        {"its cells' size",
         [](Grid& g) {
             g.grid->cellSize = {80, 120};
         },
         true},
        {"its cells sharing the height", [](Grid& g) { g.grid->maxCellHeight = 150; }, true},
        {"a cell moved",
         [](Grid& g) {
             g.cells[1]->transform().SetLocalPosition({5, 5, 0});
         },
         false},
        {"a cell resized",
         [](Grid& g) {
             g.cells[1]->GetComponent<Engine::RectTransform>()->SetSizeDelta({10, 10});
         },
         false},
        {"a cell anchored elsewhere",
         [](Grid& g) {
             g.cells[1]->GetComponent<Engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
         },
         false},
        {"a cell's pivot moved",
         [](Grid& g) {
             g.cells[1]->GetComponent<Engine::RectTransform>()->SetPivot({0, 1});
         },
         true},
    };
    for (const GridChange& c : changes) {
        Grid g;
        const std::vector<Placement> before = Placements(*g.area);
        c.change(g);
        g.driver.Frames(2); // a destroyed cell leaves at the end of the first
        const std::vector<Placement> after = Placements(*g.area);
        g.grid->Arrange();
        EXPECT_EQ(Placements(*g.area), after) << c.what;
        EXPECT_EQ(after != before, c.moves) << c.what;
    }
}

// A cell destroyed and a new one made in its place between two late updates (where the
// memory is often handed out again, at the same address) is laid out like any new cell.
TEST(GridLayout, ACellMadeWhereADestroyedOneWasIsLaidOut) {
    Grid g;
    g.driver.scene().Destroy(*g.cells[3]);
    g.driver.scene().EndFrame();
    Engine::GameObject& cell = Engine::GameObject::Create("Cell", &g.area->transform());
    Rect(cell, {0, 0}, {0, 0}, {50, 50});
    g.driver.Frames(1);
    const std::vector<Placement> after = Placements(*g.area);
    g.grid->Arrange();
    EXPECT_EQ(Placements(*g.area), after);
}

// Switched on, a grid lays out at once what changed while it was off.
TEST(GridLayout, AGridSwitchedOnPlacesWhatChangedWhileItWasOff) {
    Grid g;
    g.area->SetActive(false);
    g.cells[2]->SetActive(true);
    g.grid->columns = 1;
    g.area->SetActive(true);
    const std::vector<Placement> shown = Placements(*g.area);
    g.grid->Arrange();
    EXPECT_EQ(Placements(*g.area), shown);
}

} // namespace
