#include "platform/web/WebBackend.h"

#include "platform/web/WebPage.h"

namespace Engine {

void WebBackend::OpenURL(std::string_view url) {
    Web::OpenInNewTab(url);
}

void WebBackend::SetClipboardText(std::string_view text) {
    // SDL's own copy answers ClipboardText where the browser's cannot be read at once.
    sdl_->SetClipboardText(text);
    Web::CopyText(text);
}

void WebBackend::ReadClipboard(std::function<void(std::string)> then) {
    Web::ReadClipboardText(std::move(then));
}

bool WebBackend::HandOverFile(const std::filesystem::path& file) {
    Web::OfferDownload(file);
    return true;
}

bool WebBackend::ChooseFile(std::string_view extension) {
    Web::ChooseFile(extension);
    return true;
}

} // namespace Engine
