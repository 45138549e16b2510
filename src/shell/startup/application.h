#pragma once

#include <QApplication>
#include <QLockFile>
#include <memory>

// One run of the program on a working directory, which it keeps to itself for as long as it lives.
class n_pfc_appsrv {
public:
    // Connects to the database that the directory's configuration names, unless `sqlca` is open already; has a new
    // database given its super user; and opens the logo window. Throws Refusal when the program cannot start.
    void pfc_open(const QString& directory);

private:
    // False when the program is already running there.
    bool claim_directory();
    // False when the office is left without a super user.
    bool pfc_appinit();

    std::unique_ptr<QLockFile> lock_;
};

// The process: it reads the command line, and lets no exception end it.
class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    int run();

    bool notify(QObject* receiver, QEvent* event) override;
};
