#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A print system of the tests' own: cupsd, started here without a service manager, with one printer that writes the
// PDF files it is sent to a file, as the default printer of this process. Where cupsd is not installed, or this user
// may not start it, `missing()` says why, for the test to skip.
class PrintQueue {
public:
    // One for the process, which the print system's library keeps talking to; it stops when the process ends. Each
    // test gets it accepting and printing, with no job yet.
    static PrintQueue& afresh();
    ~PrintQueue();
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

    QString missing() const { return missing_; }
    // Prints go to the printer rather than to the file of a desk, and documents are printed rather than opened.
    void take_the_prints() const;

    // As its administrator would, with cupsreject, cupsaccept, cupsdisable and cupsenable.
    void refuse_jobs() const;
    void accept_jobs() const;
    void pause() const;
    void resume() const;
    // The print system takes connections and answers nothing, as one that hangs; then answers what it was asked.
    void fall_silent();
    void speak_again();

    // Jobs that wait in the queue, and those that the printer has finished.
    int waiting() const;
    int done() const;
    // What the printer wrote for the last job that it finished, once none waits.
    QString output() const;

private:
    PrintQueue();
    QString output_path() const;
    QString command(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    QProcess cupsd_;
    // Those done before this test.
    int done_before_ = 0;
    QString missing_;
};

// A print system that takes every connection and never answers, on loopback, which this process talks to while it
// lives, asking afresh; then again to the one before. One that does not listen refuses every connection, as where
// none runs.
class SilentPrintSystem {
public:
    enum class Listens { yes, no };
    explicit SilentPrintSystem(Listens listens = Listens::yes);
    ~SilentPrintSystem();
    SilentPrintSystem(const SilentPrintSystem&) = delete;
    SilentPrintSystem& operator=(const SilentPrintSystem&) = delete;

    // As the operator is told of it: "127.0.0.1:port".
    QString server() const { return server_; }
    // One that did not listen starts to, as a print system started since.
    void listen() const;

private:
    int socket_ = -1;
    QString server_;
    QByteArray before_;
};
