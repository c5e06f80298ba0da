/*
 * Backs Ref's checked access: writes the handle's target type to stderr, then aborts, so checked()
 * never hands on a null.
 */
#include "platform/Object.h"

#include <cstdio>
#include <cstdlib>

#include "platform/TypeName.h"

namespace Engine {

void EmptyHandleDereferenced(const std::type_info& type) {
    std::fprintf(stderr,
                 "purrmerge: dereferenced an empty Ref<%s> (its object is gone or was never set)\n",
                 TypeName(type).c_str());
    std::abort();
}

} // namespace Engine
