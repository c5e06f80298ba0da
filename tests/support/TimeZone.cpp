/*
 * Follows each change of TZ with tzset(), so the C library reads the new value.
 */
#include "support/TimeZone.h"

#include <ctime>

namespace TestSupport {

TimeZone::TimeZone(const char* rules) : tz_("TZ", rules) {
    tzset();
}

TimeZone::Reread::~Reread() {
    tzset();
}

} // namespace TestSupport
