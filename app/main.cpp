#include <cstdio>

int main() {
    std::puts("Vestique");
    return 0;
}
