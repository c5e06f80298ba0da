#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/BoundedJson.h"
#include "platform/QuickJson.h"

// Any bytes: what the quick reader takes, nlohmann's reader takes too, to the same tree (each
// value's type, each key's place, each double's bits); what nlohmann's reader refuses, the quick
// one refuses.
namespace {

using Json = nlohmann::ordered_json;

bool Same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        auto i = a.items().begin();
        for (const auto& [key, value] : b.items()) {
            if (i.key() != key || !Same(i.value(), value)) return false;
            ++i;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (Engine::JsonNesting(text) > Engine::kMaxJsonDepth) {
        if (Engine::ReadQuickJson(text, Engine::kMaxJsonDepth)) std::abort();
        return 0;
    }
    const Json reference = Json::parse(text, nullptr, false);
    const auto quick = Engine::ReadQuickJson(text, Engine::kMaxJsonDepth);
    if (quick && (reference.is_discarded() || !Same(*quick, reference))) std::abort();
    return 0;
}
