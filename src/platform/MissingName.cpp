/*
 * Joins the kind and the quoted name into one line, then prints it and aborts, or under NDEBUG
 * logs it and returns.
 */
#include "platform/MissingName.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace Engine {

void MissingName(std::string_view kind, std::string_view name) {
    std::string line = std::string(kind) + " \"" + std::string(name) + "\" not found";
#ifndef NDEBUG
    std::fprintf(stderr, "purrmerge: %s\n", line.c_str());
    std::abort();
#else
    Debug::LogError(line);
#endif
}

} // namespace Engine
