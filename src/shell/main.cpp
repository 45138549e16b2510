#include "shell/startup/application.h"

// cyhopl [DIR]
int main(int argc, char** argv) {
    return Application(argc, argv).run();
}
