// The game. Until the match and the screens exist it runs the headless loop and reports it.
#include <cstdio>

int main() {
    std::puts("football: nothing to play yet");
    return 0;
}
