#include <cstdio>

int main() {
    std::puts("purrmerge");
    return 0;
}
