#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/Log.h"

namespace Engine::Web {
namespace {

std::function<void()>& DataReady() {
    static std::function<void()> ready;
    return ready;
}

std::function<void(bool)>& VisibilityChanged() {
    static std::function<void(bool)> changed;
    return changed;
}

std::function<void()>& Frame() {
    static std::function<void()> frame;
    return frame;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (VisibilityChanged()) VisibilityChanged()(event->hidden != 0);
    return EM_FALSE;
}

void OnFrame() {
    if (Frame()) Frame()();
}

} // namespace

// Called by the page's script once IndexedDB has been read.
extern "C" EMSCRIPTEN_KEEPALIVE void purrmerge_data_ready(int ok) {
    if (!ok) Debug::LogError("The saved game cannot be read from the browser's storage");
    if (auto ready = std::move(DataReady())) ready();
}

void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready) {
    DataReady() = std::move(ready);
    // clang-format off
    EM_ASM({
        var folder = UTF8ToString($0);
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function(error) {
            if (error) console.error("IndexedDB: " + error);
            Module._purrmerge_data_ready(error ? 0 : 1);
        });
    }, folder.c_str());
    // clang-format on
}

void SyncDataFolder() {
    // clang-format off
    EM_ASM({
        FS.syncfs(false, function(error) {
            if (error) console.error("The game could not be kept in IndexedDB: " + error);
            else if (Module.onDataSynced) Module.onDataSynced();
        });
    });
    // clang-format on
}

void WatchVisibility(std::function<void(bool hidden)> changed) {
    VisibilityChanged() = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

glm::vec2 PageSize() {
    // Inside the safe area: the page's own "safe" element carries its insets as padding.
    // clang-format off
    double width = EM_ASM_DOUBLE({
        var safe = document.getElementById("safe");
        var s = safe ? getComputedStyle(safe) : null;
        var inset = s ? parseFloat(s.paddingLeft) + parseFloat(s.paddingRight) : 0;
        return Math.max(0, window.innerWidth - (inset || 0));
    });
    double height = EM_ASM_DOUBLE({
        var safe = document.getElementById("safe");
        var s = safe ? getComputedStyle(safe) : null;
        var inset = s ? parseFloat(s.paddingTop) + parseFloat(s.paddingBottom) : 0;
        return Math.max(0, window.innerHeight - (inset || 0));
    });
    // clang-format on
    return {static_cast<float>(width), static_cast<float>(height)};
}

void RunFrames(std::function<void()> frame) {
    Frame() = std::move(frame);
    // 0 frames per second: the browser's animation frames set the beat.
    emscripten_set_main_loop(OnFrame, 0, EM_FALSE);
}

void StopFrames() {
    emscripten_cancel_main_loop();
}

void ReportFirstFrame() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

void OfferDownload(const std::filesystem::path& file) {
    // clang-format off
    EM_ASM({
        var path = UTF8ToString($0);
        var bytes = FS.readFile(path);
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
        link.download = path.split("/").pop();
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    }, file.c_str());
    // clang-format on
}

} // namespace Engine::Web
