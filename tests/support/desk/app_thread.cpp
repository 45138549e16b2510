#include "support/desk/app_thread.h"

#include "platform/runtime/actions.h"

#include <QEventLoop>
#include <QTimer>
#include <ucontext.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
namespace {
void __sanitizer_start_switch_fiber(void**, const void*, std::size_t) {}
void __sanitizer_finish_switch_fiber(void*, const void**, std::size_t*) {}
} // namespace
#endif

struct AppThread::Stacks {
    static constexpr std::size_t size = 16 << 20;
    static inline Stacks* starting = nullptr;

    std::unique_ptr<char[]> memory{new char[size]};
    ucontext_t test{}, app{};
    const void* test_stack = nullptr;
    std::size_t test_stack_size = 0;
    QEventLoop loop;

    static void main() {
        Stacks& self = *starting;
        __sanitizer_finish_switch_fiber(nullptr, &self.test_stack, &self.test_stack_size);
        self.loop.exec();
        __sanitizer_start_switch_fiber(nullptr, self.test_stack, self.test_stack_size);
    }

    void to_app() {
        void* saved = nullptr;
        __sanitizer_start_switch_fiber(&saved, memory.get(), size);
        swapcontext(&test, &app);
        __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
    }

    void to_test() {
        void* saved = nullptr;
        __sanitizer_start_switch_fiber(&saved, test_stack, test_stack_size);
        swapcontext(&app, &test);
        __sanitizer_finish_switch_fiber(saved, &test_stack, &test_stack_size);
    }

    // Idle for a few turns of the loop in a row: time for a dialog that was just closed to return to its opener, and
    // for layouts and focus to follow.
    void to_test_when_idle(int turns = 0) {
        QTimer::singleShot(0, Qt::PreciseTimer, &loop, [this, turns] {
            if (!is_idle())
                to_test_when_idle();
            else if (turns < 4)
                to_test_when_idle(turns + 1);
            else
                to_test();
        });
    }
};

AppThread::AppThread() : stacks_(std::make_unique<Stacks>()) {
    getcontext(&stacks_->app);
    stacks_->app.uc_stack.ss_sp = stacks_->memory.get();
    stacks_->app.uc_stack.ss_size = Stacks::size;
    stacks_->app.uc_link = &stacks_->test;
    makecontext(&stacks_->app, &Stacks::main, 0);
    Stacks::starting = stacks_.get();
    run([] {});
}

AppThread::~AppThread() {
    stacks_->loop.quit();
    stacks_->to_app();
}

void AppThread::run(std::function<void()> action) {
    post_input(&stacks_->loop, std::move(action));
    stacks_->to_test_when_idle();
    stacks_->to_app();
}
