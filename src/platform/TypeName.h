#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A type's name as the source spells it ("Wenlo::VideoAds"), for log lines.
std::string TypeName(const std::type_info& type);

} // namespace Engine
