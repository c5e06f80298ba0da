// Drawn frames in a real SDL window on a virtual display.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "plain/PlainFrame.h"

#include "platform/App.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SampleAdService.h"
#include "platform/SpriteRenderer.h"
#include "platform/Statics.h"
#include "platform/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/GameScene.h"
#include "state/GameData.h"
#include "support/ScopedEnv.h"
#include "support/XvfbServer.h"

namespace {

using namespace Engine;

constexpr const char* kCatSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                "<circle cx='50' cy='55' r='40' fill='#f4a261'/>"
                                "<polygon points='15,35 25,0 45,20' fill='#e76f51'/>"
                                "<polygon points='85,35 75,0 55,20' fill='#e76f51'/></svg>";

// A folder of its own for the bench's picture, removed again at the end.
class BenchAssets {
  public:
    // mkdtemp writes the final name over the X's in place, hence the mutable string. The former
    // root is kept so the destructor can put it back.
    BenchAssets() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sdl_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) root_ = pattern;
        std::filesystem::create_directories(root_ / "art");
        std::ofstream(root_ / "art" / "cat.svg") << kCatSvg;
        previous_ = Resources::Root();
        Resources::SetRoot(root_);
    }
    ~BenchAssets() {
        Resources::SetRoot(previous_);
        std::error_code error;
        // The error_code form reports failure instead of throwing, which a destructor must not do.
        std::filesystem::remove_all(root_, error);
    }

  private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// About 20 sprites, 40 screen elements (images and fills) and 15 texts.
std::vector<Text*> BuildBusyScene() {
    // Returns the texts so that a caller can change one later; the pointers hold only while the
    // scene's objects live.
    std::vector<Text*> texts;
    auto& cameraObject = GameObject::Create("camera");
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 9.6f;
    for (int i = 0; i < 20; ++i) {
        auto& cat = GameObject::Create("cat");
        // Five columns and four rows: cat 7 is in column 2, row 1, at (0, -3.5).
        cat.transform().SetLocalPosition({-4.0f + 2.0f * static_cast<float>(i % 5),
                                          -6.0f + 2.5f * static_cast<float>(i / 5), 0});
        auto& sprite = cat.AddComponent<SpriteRenderer>();
        sprite.sprite = "cat";
        sprite.size = {1.6f, 1.6f};
        // Neighbours get different orders, so the drawing order isn't the order of creation.
        sprite.sortingOrder = i % 3;
    }
    Transform& canvas = Canvas::Create("canvas", camera).transform();
    auto element = [&](glm::vec2 at, glm::vec2 size) -> GameObject& {
        auto& object = GameObject::Create("element", &canvas);
        object.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                 size);
        return object;
    };
    for (int i = 0; i < 40; ++i) {
        // Ten columns and four rows: element 23 is in column 3, row 2, at (-150, 700).
        auto& image = element({-450.0f + 100.0f * static_cast<float>(i % 10),
                               500.0f + 100.0f * static_cast<float>(i / 10)},
                              {90, 90})
                          .AddComponent<Image>();
        image.color = {0.3f, 0.5f, 0.8f, 0.9f};
        // Even elements show the picture and odd ones are plain colour. The radial fill falls on
        // 1, 5, 9 and so on, so ten of the plain ones get it and no picture does.
        if (i % 2 == 0) image.sprite = "cat";
        if (i % 4 == 1) {
            image.fillMethod = Image::FillMethod::Radial360;
            image.SetFillAmount(0.6f);
        }
    }
    for (int i = 0; i < 15; ++i) {
        auto& text =
            element({0, -300.0f - 40.0f * static_cast<float>(i)}, {900, 40}).AddComponent<Text>();
        text.SetText("Cat number " + std::to_string(i) + " earns 1,234 coins a second");
        text.fontSize = 32;
        texts.push_back(&text);
    }
    return texts;
}

// Locals are destroyed in reverse order, so the app and its window go before the picture folder,
// the environment setting and the display they depend on. Keep the declarations in this order.
void RunFrames(benchmark::State& state, bool changingText) {
    TestSupport::XvfbServer xvfb;
    if (!xvfb.running()) {
        state.SkipWithError(("no virtual display: " + xvfb.error()).c_str());
        return;
    }
    // The drawing is measured, not the wait for the display (SDL reads hints from here too).
    TestSupport::ScopedEnv noVsync("SDL_RENDER_VSYNC", "0");
    BenchAssets assets;
    std::string error;
    std::unique_ptr<SdlBackend> created = SdlBackend::Create(error);
    if (!created) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    // Taken before the move below empties `created`; the backend itself stays where it is, so the
    // reference holds as long as the app owns it.
    SdlBackend& backend = *created;
    App app(std::move(created), std::make_unique<SampleAdService>());
    std::vector<Text*> texts;
    app.Start([&] { texts = BuildBusyScene(); });
    // Warm-up frames, so that first-time work stays out of the measured loop.
    for (int i = 0; i < 5; ++i)
        app.Frame();
    int64_t frame = 0;
    for (auto _ : state) {
        // The number grows each iteration, so the text is new every time and its layout can't be
        // reused whole. Only presenting is repeated; the app's own frame step doesn't run in the
        // loop.
        if (changingText) texts.front()->SetText("Coins: " + std::to_string(++frame));
        backend.Present(app.scene());
    }
    app.Quit();
}

void BM_SdlFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_SdlFrame)->Unit(benchmark::kMillisecond);

// The same with one text (a coin counter) changing every frame.
void BM_SdlFrameWithCounter(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_SdlFrameWithCounter)->Unit(benchmark::kMillisecond);

// The game itself: all 24 spaces open, each with a cat, the full main screen over them, under
// one of SDL's renderers. Each iteration draws the frame twice in turn: once by the engine, once
// as a plain SDL program would, with the draw calls the engine made recorded once and made
// again with the plainest calls (SDL_RenderCopyF where nothing turns). "plainMs" is that
// program's frame and "ratio" the engine's frame over it.
void MainScreen(benchmark::State& state, const char* driver) {
    TestSupport::XvfbServer xvfb;
    if (!xvfb.running()) {
        state.SkipWithError(("no virtual display: " + xvfb.error()).c_str());
        return;
    }
    // These settings must be in place before the backend is created, because SDL reads them when
    // it makes the window and renderer.
    TestSupport::ScopedEnv noVsync("SDL_RENDER_VSYNC", "0");
    TestSupport::ScopedEnv renderer("SDL_RENDER_DRIVER", driver);
    // Keeps SDL from presenting the window's surface through an accelerated renderer, which would
    // mix the GPU path into the software figures.
    TestSupport::ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    std::string pattern = (std::filesystem::temp_directory_path() / "sdl_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    std::filesystem::path data = pattern;
    Resources::SetRoot(PURRMERGE_SOURCE_ASSETS);
    // A fresh folder, so the run doesn't meet saved data from elsewhere.
    Application::SetPersistentDataPath(data);
    Statics::ResetAll();
    std::string error;
    std::unique_ptr<SdlBackend> created = SdlBackend::Create(error);
    if (!created) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    SdlBackend& backend = *created;
    {
        // The inner block ends the app before the statics are reset and its data folder is
        // removed.
        App app(std::move(created), std::make_unique<SampleAdService>());
        GameData& game = GameData::instance();
        // The board's data is filled in before Start, so the scene is built with it already there.
        game.unlockedSpace = 24;
        for (int i = 0; i < 24; ++i)
            game.catDatas.push_back({i, i, true, false});
        app.Start(BuildGameScene);
        for (int i = 0; i < 30; ++i)
            app.Frame();
        // Recorded once, after the warm-up. The app doesn't step again, so the engine and the
        // replay go on drawing the same moment.
        PlainFrame plain = PlainFrame::Record([&] { backend.Present(app.scene()); });
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(plain.renderer(), &info);
        state.SetLabel(std::string(info.name ? info.name : "?") + ", " +
                       std::to_string(plain.calls()) + " draw calls");
        using Clock = std::chrono::steady_clock;
        double engineSeconds = 0, plainSeconds = 0;
        // The two take turns within an iteration, so a slow spell of the machine tends to touch
        // both sums rather than one.
        for (auto _ : state) {
            Clock::time_point start = Clock::now();
            backend.Present(app.scene());
            Clock::time_point drawn = Clock::now();
            plain.Draw();
            Clock::time_point end = Clock::now();
            const double engine = std::chrono::duration<double>(drawn - start).count();
            engineSeconds += engine;
            plainSeconds += std::chrono::duration<double>(end - drawn).count();
            // Only the engine's share is reported as the iteration's time; the replay shows up in
            // the counters alone.
            state.SetIterationTime(engine);
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["plainMs"] = benchmark::Counter(plainSeconds * 1e3 / frames);
        // A ratio of totals, not a mean of ratios: 600 ms against 400 ms gives 1.5, and one odd
        // frame weighs little.
        state.counters["ratio"] = benchmark::Counter(engineSeconds / plainSeconds);
        app.Quit();
    }
    Statics::ResetAll();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

void BM_MainScreenGl(benchmark::State& state) {
    MainScreen(state, "opengl");
}
// Manual time is needed because MainScreen reports its own; the wall clock would count the replay
// as well.
BENCHMARK(BM_MainScreenGl)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MainScreenSoftware(benchmark::State& state) {
    MainScreen(state, "software");
}
// Manual time for the same reason as the OpenGL run.
BENCHMARK(BM_MainScreenSoftware)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The BENCHMARK lines above register during static initialisation, before this main runs them.
BENCHMARK_MAIN();
