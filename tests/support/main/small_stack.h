#pragma once

#include <QThread>
#include <exception>
#include <functional>

// Runs `work` on a thread with a stack of 1 MB, as small as a desk's main thread has on some systems, and throws what
// it threw. A reader that goes as deep as its input nests ends the tests there, where the tests' own stack may hold it.
inline void on_small_stack(const std::function<void()>& work) {
    std::exception_ptr thrown;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
    }));
    thread->setStackSize(1024 * 1024);
    thread->start();
    thread->wait();
    if (thrown)
        std::rethrow_exception(thrown);
}
