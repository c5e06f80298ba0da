#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// The way into Android's classes and the running activity. Only an Android build installs
// one; elsewhere current() is null. Every operation throws std::exception on failure (a
// missing class, field or method, or a call the system refuses).
class AndroidBridge {
  public:
    // A handle to an Android object, released when the last copy goes.
    struct Object {
        virtual ~Object() = default;
    };
    using ObjectPtr = std::shared_ptr<Object>;
    using Argument = std::variant<std::string, ObjectPtr>;
    using Arguments = std::vector<Argument>;

    // The engine's activity class; its static field "currentActivity" is the running activity.
    static constexpr std::string_view playerActivityClass = "org.purrmerge.engine.PlayerActivity";

    virtual ~AndroidBridge() = default;

    virtual ObjectPtr New(std::string_view className) = 0;
    virtual std::string GetStaticString(std::string_view className, std::string_view field) = 0;
    virtual ObjectPtr GetStaticObject(std::string_view className, std::string_view field) = 0;
    virtual ObjectPtr CallStatic(std::string_view className, std::string_view method,
                                 const Arguments& arguments) = 0;
    virtual void Call(const ObjectPtr& object, std::string_view method,
                      const Arguments& arguments) = 0;

    static AndroidBridge* current() { return current_; }
    static void SetCurrent(AndroidBridge* bridge) { current_ = bridge; }

  private:
    static inline AndroidBridge* current_ = nullptr;
};

} // namespace Engine
