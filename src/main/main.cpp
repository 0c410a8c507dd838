#include <cstdio>

int main() {
    std::puts("railring: the platform layer and the grid are built; the game itself is not playable yet.");
    return 0;
}
