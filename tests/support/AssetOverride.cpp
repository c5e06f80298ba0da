/*
 * Switches the resource root to a temporary folder and back, resetting the statics after each
 * switch or write so that nothing loaded earlier lingers.
 */
#include "support/AssetOverride.h"

#include <fstream>
#include <string>

#include "platform/Resources.h"
#include "platform/Statics.h"

namespace TestSupport {

AssetOverride::AssetOverride() : previous_(Engine::Resources::Root()) {
    Engine::Resources::SetRoot(dir_.path());
    Engine::Statics::ResetAll();
}

AssetOverride::~AssetOverride() {
    Engine::Resources::SetRoot(previous_);
    Engine::Statics::ResetAll();
}

void AssetOverride::Write(std::string_view name, std::string_view json) {
    // The unnamed stream closes when this statement ends, so the file is complete before the
    // reset.
    std::ofstream(dir_.path() / (std::string(name) + ".json"), std::ios::binary) << json;
    Engine::Statics::ResetAll();
}

} // namespace TestSupport
