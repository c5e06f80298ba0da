#include "platform/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

} // namespace

// A start adds hundreds of listeners of a few dozen types: each type is demangled once. The
// table is left to the operating system at exit, so that no late caller finds it destroyed.
std::string TypeName(const std::type_info& type) {
    static std::mutex& mutex = *new std::mutex;
    static auto& names = *new std::unordered_map<std::type_index, std::string>;
    std::lock_guard lock(mutex);
    auto [name, added] = names.try_emplace(type);
    if (added) name->second = Demangled(type);
    return name->second;
}

} // namespace Engine
