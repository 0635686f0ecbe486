// tavik: the Tower of Hanoi under a night sky.

#include "shell/application.h"

int main(int argc, char** argv) {
    return RunGame(argc, argv);
}
