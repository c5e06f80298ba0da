#include "platform/web/WebPage.h"

#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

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

std::function<void(bool)>& Leaving() {
    static std::function<void(bool)> leaving;
    return leaving;
}

std::function<void()>& OtherTab() {
    static std::function<void()> stop;
    return stop;
}

std::function<void(std::string)>& ClipboardRead() {
    static std::function<void(std::string)> then;
    return then;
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

// Called by the page's script with 1 when the page goes away (pagehide) or is frozen, with 0
// when it comes back from either.
extern "C" EMSCRIPTEN_KEEPALIVE void purrmerge_page_leaving(int gone) {
    if (Leaving()) Leaving()(gone != 0);
}

// Called by the page's script when another tab of the game takes over.
extern "C" EMSCRIPTEN_KEEPALIVE void purrmerge_stop_for_other_tab() {
    if (auto stop = std::move(OtherTab())) stop();
}

// Called by the page's script when the clipboard refused a text.
extern "C" EMSCRIPTEN_KEEPALIVE void purrmerge_clipboard_refused() {
    MainThreadQueue::Post([] { Application::onClipboardRefused.Invoke(); });
}

// Called by the page's script with the clipboard's text (empty when it was refused).
extern "C" EMSCRIPTEN_KEEPALIVE void purrmerge_clipboard_text(const char* text) {
    if (auto then = std::move(ClipboardRead()))
        MainThreadQueue::Post(
            [then = std::move(then), read = std::string(text ? text : "")] { then(read); });
}

// Called by the page's script once a chosen file is in the page at path.
extern "C" EMSCRIPTEN_KEEPALIVE void purrmerge_file_chosen(const char* path) {
    MainThreadQueue::Post([file = std::filesystem::path(path)] { Application::FileDropped(file); });
}

void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready) {
    DataReady() = std::move(ready);
    // clang-format off
    EM_ASM({
        Module.purrmergeData.mount(UTF8ToString($0), function(ok) {
            Module._purrmerge_data_ready(ok ? 1 : 0);
        });
    }, folder.c_str());
    // clang-format on
}

void KeepDataFolder() {
    EM_ASM({ Module.purrmergeData.keep(); });
}

void ReloadWhenKept() {
    EM_ASM({ Module.purrmergeData.reloadWhenKept(); });
}

void WatchLeaving(std::function<void(bool gone)> leaving) {
    Leaving() = std::move(leaving);
    // clang-format off
    EM_ASM({
        var gone = function() { Module._purrmerge_page_leaving(1); };
        var back = function(event) {
            if ((event.type === "resume" || event.persisted) && !document.hidden)
                Module._purrmerge_page_leaving(0);
        };
        window.addEventListener("pagehide", gone);
        document.addEventListener("freeze", gone);
        window.addEventListener("pageshow", back);
        document.addEventListener("resume", back);
    });
    // clang-format on
}

void WhenOtherTabPlays(std::function<void()> stop) {
    OtherTab() = std::move(stop);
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

void OpenInNewTab(std::string_view url) {
    std::string text(url);
    // clang-format off
    EM_ASM({
        var url = UTF8ToString($0);
        // Only web addresses, and the new page gets no hold on this one.
        var scheme = url.split(":")[0].toLowerCase();
        if (scheme !== "http" && scheme !== "https") {
            console.warn("Not opened (not a web address): " + url);
            return;
        }
        window.open(url, "_blank", "noopener");
    }, text.c_str());
    // clang-format on
}

void OfferDownload(const std::filesystem::path& file) {
    // clang-format off
    EM_ASM({
        var path = UTF8ToString($0);
        var bytes = FS.readFile(path);
        var png = path.toLowerCase().endsWith(".png");
        var link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], {type: png ? "image/png" : "application/octet-stream"}));
        link.download = path.split("/").pop();
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
        // The browser holds the download now; the page's copy would only take memory.
        FS.unlink(path);
    }, file.c_str());
    // clang-format on
}

void CopyText(std::string_view text) {
    std::string copy(text);
    // clang-format off
    EM_ASM({
        var text = UTF8ToString($0);
        var refused = function(error) {
            console.warn("The clipboard took no text: " + error);
            Module._purrmerge_clipboard_refused();
        };
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
            refused("this browser gives a page no clipboard here");
            return;
        }
        navigator.clipboard.writeText(text).catch(refused);
    }, copy.c_str());
    // clang-format on
}

void ReadClipboardText(std::function<void(std::string)> then) {
    ClipboardRead() = std::move(then);
    // clang-format off
    EM_ASM({
        var give = function(text) { Module.ccall("purrmerge_clipboard_text", null, ["string"], [text]); };
        if (!navigator.clipboard || !navigator.clipboard.readText) {
            give("");
            return;
        }
        navigator.clipboard.readText().then(give, function(error) {
            console.info("The clipboard was not read: " + error);
            give("");
        });
    });
    // clang-format on
}

void ChooseFile(std::string_view extension) {
    std::string accept(extension);
    // clang-format off
    EM_ASM({
        var input = document.getElementById("purrmerge-file");
        if (!input) {
            input = document.createElement("input");
            input.type = "file";
            input.id = "purrmerge-file";
            input.style.display = "none";
            document.body.appendChild(input);
        }
        input.accept = UTF8ToString($0);
        input.onchange = function() {
            var file = input.files && input.files[0];
            input.value = "";
            if (!file) return;
            // More than a code holds is refused by its reader; the page need not hold it all.
            file.slice(0, 8 << 20).arrayBuffer().then(function(buffer) {
                var folder = "/tmp/chosen";
                FS.mkdirTree(folder);
                FS.readdir(folder).forEach(function(name) {
                    if (name !== "." && name !== "..") FS.unlink(folder + "/" + name);
                });
                var name = file.name.split("/").join("_").split(String.fromCharCode(92)).join("_");
                if (!name || name === "." || name === "..") name = "chosen.purrsave";
                FS.writeFile(folder + "/" + name, new Uint8Array(buffer));
                Module.ccall("purrmerge_file_chosen", null, ["string"], [folder + "/" + name]);
            });
        };
        input.click();
    }, accept.c_str());
    // clang-format on
}

} // namespace Engine::Web
