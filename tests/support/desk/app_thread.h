#pragma once

#include <functional>
#include <memory>

// The program's event loop on a stack of its own, taking turns with the test on the one thread. The program may thus
// be left waiting, however deep in dialogs, while the test looks at its widgets and decides on the next step.
class AppThread {
public:
    AppThread();
    // Nothing may still wait in a dialog.
    ~AppThread();

    // Runs `action` from the innermost event loop, and returns once the program is idle again.
    void run(std::function<void()> action);

private:
    struct Stacks;
    std::unique_ptr<Stacks> stacks_;
};
