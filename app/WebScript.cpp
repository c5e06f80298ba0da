// The scripts' commands in the page: one line at a time, run at once on the running game,
// each frame of a fixed 1/60 s as in a headless run, so that a tool drives the page by the
// names of its controls and spaces instead of by pixels.
#include "WebScript.h"

#include <memory>
#include <sstream>
#include <string>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/App.h"
#include "platform/AppDriver.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/web/WebBackend.h"
#include "tools/ScriptRunner.h"

namespace {

class PageDriver : public Engine::AppDriver {
  public:
    PageDriver(Engine::App& app, std::function<void()> frame, std::function<void(bool)> hidden)
        : app_(app), frame_(std::move(frame)), hidden_(std::move(hidden)) {}

    Engine::App& app() override { return app_; }
    float frameTime() const override { return 1.0f / 60.0f; }
    void SetHidden(bool hidden) override { hidden_(hidden); }

  protected:
    void Frame() override {
        Engine::SdlBackend& backend = static_cast<Engine::WebBackend&>(app_.backend()).sdl();
        backend.UseFixedStep(frameTime());
        frame_();
        backend.UseFixedStep(0);
    }

  private:
    Engine::App& app_;
    std::function<void()> frame_;
    std::function<void(bool)> hidden_;
};

struct PageScript {
    PageDriver driver;
    std::ostringstream out;
    ScriptRunner runner{driver, out};

    PageScript(Engine::App& app, std::function<void()> frame, std::function<void(bool)> hidden)
        : driver(app, std::move(frame), std::move(hidden)) {}
};

std::unique_ptr<PageScript>& Offered() {
    static std::unique_ptr<PageScript> script;
    return script;
}

bool& Withdrawn() {
    static bool withdrawn = false;
    return withdrawn;
}

} // namespace

void OfferScriptDriver(Engine::App& app, std::function<void()> frame,
                       std::function<void(bool hidden)> hidden) {
    Offered() = std::make_unique<PageScript>(app, std::move(frame), std::move(hidden));
}

void WithdrawScriptDriver() {
    Offered().reset();
    Withdrawn() = true;
}

// Runs one line: {"output": the JSON lines it printed} or {"error": why it did not run}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* purrmerge_run(const char* line) {
    static std::string answer;
    nlohmann::json result;
    PageScript* script = Offered().get();
    const std::string text = line ? line : "";
    if (!script) {
        result["error"] =
            Withdrawn() ? "the game plays in another tab" : "the game is not running yet";
    } else if (text.find('\n') != std::string::npos) {
        result["error"] = "one command at a time (the line holds a line break)";
    } else if (std::string error = script->runner.RunLine(text); !error.empty()) {
        result["error"] = error;
    } else {
        result["output"] = script->out.str();
    }
    if (script) script->out.str({});
    answer = result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}
