/*
 * Remembers a variable's earlier value, then overrides it; nested overrides of one name must end
 * in reverse order.
 */
#include "support/ScopedEnv.h"

#include <cstdlib>

namespace TestSupport {

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, since setenv may invalidate getenv's pointer; old_ stays empty
    // only if the variable was unset.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        setenv(name_.c_str(), old_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

} // namespace TestSupport
