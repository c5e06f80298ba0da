// The floor for the program's start: a program linked with the same libraries as the headless
// game (the C++ library and libcrypto) that starts, touches both and ends.
#include <cstdio>

#include <openssl/crypto.h>

int main() {
    std::printf("%u\n", OPENSSL_version_major());
    return 0;
}
