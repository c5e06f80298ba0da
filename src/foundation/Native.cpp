/*
 * Builds Android share intents through the bridge, one call at a time, and hands them to the
 * system chooser. Both share methods pass their steps as a lambda to TryShare, which obtains the
 * bridge, runs the steps at once and turns a standard exception into a log line and false. The
 * steps therefore need no error checks of their own: the first that throws skips the rest,
 * including the chooser.
 */
#include "foundation/Native.h"

#include <exception>
#include <stdexcept>

#include "platform/AndroidBridge.h"
#include "platform/Log.h"

namespace Wenlo {
namespace {

constexpr std::string_view intentClass = "android.content.Intent";

using Engine::AndroidBridge;

AndroidBridge& Bridge() {
    AndroidBridge* bridge = AndroidBridge::current();
    // Throwing instead of returning null lets TryShare treat a missing bridge like any failed
    // step.
    if (!bridge) throw std::runtime_error("no Android bridge on this platform");
    return *bridge;
}

// Runs the share steps; a failure in any of them ends the share with a log line.
template <class Steps> bool TryShare(Steps steps) {
    try {
        // Bridge() has to be called inside the try, since it throws where there is no bridge.
        steps(Bridge());
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::Log(std::string("Dummy share called.") + e.what());
        return false;
    }
}

// Offers the intent through a chooser titled title, from the running activity.
void StartChooser(AndroidBridge& bridge, const AndroidBridge::ObjectPtr& intent,
                  std::string_view title) {
    AndroidBridge::ObjectPtr activity =
        bridge.GetStaticObject(AndroidBridge::playerActivityClass, "currentActivity");
    AndroidBridge::ObjectPtr chooser =
        bridge.CallStatic(intentClass, "createChooser", {intent, std::string(title)});
    bridge.Call(activity, "startActivity", {chooser});
}

} // namespace

std::string Native::FileUri(std::string_view imgPath) {
    return "file://" + std::string(imgPath);
}

void Native::ShareImage(std::string_view imgPath, std::string_view shareLink,
                        std::string_view hashTag) {
    bool shared = TryShare([&](AndroidBridge& bridge) {
        AndroidBridge::ObjectPtr intent = bridge.New(intentClass);
        // EXTRA_STREAM takes a Uri object, not text, so the string is parsed on the Java side
        // first.
        AndroidBridge::ObjectPtr uri =
            bridge.CallStatic("android.net.Uri", "parse", {FileUri(imgPath)});
        bridge.Call(intent, "setAction", {bridge.GetStaticString(intentClass, "ACTION_SEND")});
        bridge.Call(intent, "putExtra",
                    {bridge.GetStaticString(intentClass, "EXTRA_TEXT"), std::string(shareLink)});
        bridge.Call(intent, "putExtra", {bridge.GetStaticString(intentClass, "EXTRA_STREAM"), uri});
        // Android uses the MIME type to choose which apps the chooser offers.
        bridge.Call(intent, "setType", {std::string("image/png")});
        StartChooser(bridge, intent, hashTag);
    });
    if (!shared) Engine::Debug::Log("Screenshot saved to " + std::string(imgPath));
}

void Native::Share(std::string_view shareText, std::string_view shareSubject) {
    // The result is dropped: unlike an image, shared text leaves no file whose path would be worth
    // logging.
    TryShare([&](AndroidBridge& bridge) {
        AndroidBridge::ObjectPtr intent = bridge.New(intentClass);
        bridge.Call(intent, "setAction", {bridge.GetStaticString(intentClass, "ACTION_SEND")});
        bridge.Call(intent, "setType", {std::string("text/plain")});
        bridge.Call(intent, "putExtra",
                    {bridge.GetStaticString(intentClass, "EXTRA_TEXT"), std::string(shareText)});
        StartChooser(bridge, intent, shareSubject);
    });
}

} // namespace Wenlo
