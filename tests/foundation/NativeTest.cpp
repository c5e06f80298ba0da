/*
 * Checks the Android share calls through a fake bridge that writes each object step down as text.
 * A share builds an intent, fills it, wraps it in a chooser and starts that from the current
 * activity, so the tests compare the whole list of calls, order included. Without a bridge, or
 * when a step throws, the share ends with one dummy log line that carries the reason.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Native.h"
#include "platform/AndroidBridge.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "support/LogLines.h"

namespace {

using Engine::AndroidBridge;
using TestSupport::LogLines;

// Stands in for a Java object; its name is all the fake needs to show which object was passed on.
struct Named : AndroidBridge::Object {
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Writes every call down as text; static string fields read as "<class>.<field>" values.
class RecordingBridge : public AndroidBridge {
  public:
    std::vector<std::string> calls;
    // The method that Call refuses with an exception, to play a failure on the Java side.
    std::string failingMethod;

    // The object is named "intent" whatever the class, so later calls on it read as <intent>.
    ObjectPtr New(std::string_view className) override {
        calls.push_back("new " + std::string(className));
        return Make("intent");
    }
    // Adds nothing to calls: a constant shows up as an argument of the call that uses it.
    std::string GetStaticString(std::string_view className, std::string_view field) override {
        return "value of " + std::string(className) + "." + std::string(field);
    }
    ObjectPtr GetStaticObject(std::string_view className, std::string_view field) override {
        calls.push_back("get " + std::string(className) + "." + std::string(field));
        return Make("activity");
    }
    // The result is named after its method, so a later step shows where its argument came from:
    // the value returned by parse appears as <parse result>.
    ObjectPtr CallStatic(std::string_view className, std::string_view method,
                         const Arguments& arguments) override {
        calls.push_back(std::string(className) + "." + Describe(method, arguments));
        return Make(std::string(method) + " result");
    }
    void Call(const ObjectPtr& object, std::string_view method,
              const Arguments& arguments) override {
        // Throws before recording, so a refused call is missing from the list and the last entry
        // is the step before it.
        if (method == failingMethod) throw std::runtime_error("refused");
        calls.push_back(NameOf(object) + "." + Describe(method, arguments));
    }

  private:
    static ObjectPtr Make(std::string name) { return std::make_shared<Named>(std::move(name)); }
    // The cast relies on objects coming from Make, which creates nothing but Named.
    static std::string NameOf(const ObjectPtr& object) {
        return "<" + static_cast<const Named&>(*object).name + ">";
    }
    static std::string Describe(std::string_view method, const Arguments& arguments) {
        std::string text = std::string(method) + "(";
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (i) text += ", ";
            const auto* value = std::get_if<std::string>(&arguments[i]);
            // An argument holds either a string or an object: strings appear as they are, objects
            // as their name in angle brackets.
            text += value ? *value : NameOf(std::get<ObjectPtr>(arguments[i]));
        }
        return text + ")";
    }
};

class NativeTest : public ::testing::Test {
  protected:
    // The tests compare the whole log, so lines left by earlier tests must be gone.
    void SetUp() override { Engine::Statics::ResetAll(); }
    // The bridge is a member of the fixture and dies with it, so the static pointer must be
    // cleared first.
    void TearDown() override { AndroidBridge::SetCurrent(nullptr); }
    RecordingBridge bridge;
};

TEST_F(NativeTest, WithoutABridgeSharesOnlyLogTheDummyLineAndThePicturePath) {
    Wenlo::Native::Share("hello", "subject");
    // The reason follows the fixed words without a space, which is why the sentences run together.
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Dummy share called.no Android bridge on this platform"}));
    Engine::Debug::Clear();
    // For a picture the saved path is logged as well, so the user's file can still be found when
    // sharing is not possible.
    Wenlo::Native::ShareImage("/data/x/screenshot.png", "link", "#cats");
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Dummy share called.no Android bridge on this platform",
                                        "Screenshot saved to /data/x/screenshot.png"}));
}

TEST_F(NativeTest, FileUriPrefixesTheFileScheme) {
    EXPECT_EQ(Wenlo::Native::FileUri("/data/x/screenshot.png"), "file:///data/x/screenshot.png");
}

TEST_F(NativeTest, ShareImageSendsThePictureThroughAChooser) {
    AndroidBridge::SetCurrent(&bridge);
    Wenlo::Native::ShareImage("/data/x/screenshot.png", "https://link", "#cats");
    const std::string intent = "value of android.content.Intent.";
    // The file path becomes a Uri object before it is attached as the stream, and the link travels
    // as plain text. The last argument of ShareImage serves as the chooser title.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "new android.content.Intent",
                                "android.net.Uri.parse(file:///data/x/screenshot.png)",
                                "<intent>.setAction(" + intent + "ACTION_SEND)",
                                "<intent>.putExtra(" + intent + "EXTRA_TEXT, https://link)",
                                "<intent>.putExtra(" + intent + "EXTRA_STREAM, <parse result>)",
                                "<intent>.setType(image/png)",
                                "get org.purrmerge.engine.PlayerActivity.currentActivity",
                                "android.content.Intent.createChooser(<intent>, #cats)",
                                "<activity>.startActivity(<createChooser result>)",
                            }));
    // After a successful share neither the dummy line nor the picture path is logged.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(NativeTest, ShareSendsTheTextThroughAChooser) {
    AndroidBridge::SetCurrent(&bridge);
    Wenlo::Native::Share("hello", "subject");
    const std::string intent = "value of android.content.Intent.";
    // Unlike the picture share, the type is set before the extra, and the second argument goes to
    // the chooser title and not into the intent.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "new android.content.Intent",
                                "<intent>.setAction(" + intent + "ACTION_SEND)",
                                "<intent>.setType(text/plain)",
                                "<intent>.putExtra(" + intent + "EXTRA_TEXT, hello)",
                                "get org.purrmerge.engine.PlayerActivity.currentActivity",
                                "android.content.Intent.createChooser(<intent>, subject)",
                                "<activity>.startActivity(<createChooser result>)",
                            }));
}

TEST_F(NativeTest, AFailingStepStopsTheShareWithTheDummyLine) {
    bridge.failingMethod = "setType";
    AndroidBridge::SetCurrent(&bridge);
    Wenlo::Native::Share("hello", "subject");
    // setAction was the last step to succeed; no extra, chooser or activity follows the refused
    // setType. The exception does not leave Share, and its text ends the log line.
    EXPECT_EQ(bridge.calls.back(),
              "<intent>.setAction(value of android.content.Intent.ACTION_SEND)");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Dummy share called.refused"}));
}

} // namespace
