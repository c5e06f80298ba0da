// The floor for the program's start: a program linked with the same libraries as the headless
// game (libcrypto, zlib, the C++ library with its unwinder, libm) that starts, touches each and
// ends.
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include <openssl/crypto.h>
#include <zlib.h>

int main(int argc, char**) {
    std::string version = std::to_string(OPENSSL_version_major());
    try {
        if (argc > 1000) throw std::runtime_error("never");
    } catch (const std::exception& e) {
        version = e.what();
    }
    volatile double x = argc;
    std::cout << version << ' ' << zlibVersion() << ' ' << std::cbrt(x) << '\n';
    return 0;
}
