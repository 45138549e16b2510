#pragma once

#include "shell/startup/directory_claim.h"

#include <QApplication>

class Window;

#include <functional>

// One run of the program on a working directory, which it keeps to itself for as long as it lives.
class n_pfc_appsrv {
public:
    // Opens the logo window; once it stands on the screen, connects to the database that the directory's
    // configuration names, unless `sqlca` is open already, and has a new database given its super user. When the
    // program cannot start, the operator is told so once and the logo closes. Throws Refusal when the directory is
    // not writable.
    void pfc_open(const QString& directory);
    // The start-up was given up after the logo had opened.
    bool failed() const { return failed_; }

private:
    void connect_and_check(Window* logo);
    // False when the office is left without a super user.
    bool pfc_appinit();

    DirectoryClaim directory_;
    bool failed_ = false;
};

// Runs `action` once the program has its database: at once, or as soon as the start-up under way has connected to it
// and found a super user. Dropped when that start-up fails.
void when_started(std::function<void()> action);

// The process: it reads the command line, and lets no exception end it.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    int run();

    bool notify(QObject* receiver, QEvent* event) override;
};
