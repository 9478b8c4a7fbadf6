// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A print server of the test's own: cupsd with its own configuration, spool,
// logs and socket in a temporary folder under /tmp, reached through
// CUPS_SERVER; or no print server at all. The machine's print system is never
// asked or changed.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace support {

class PrintServer {
public:
    // Points CUPS_SERVER at this server's socket (so that no later libcups
    // call in the test program reaches the machine's print system) and starts
    // cupsd in the foreground. Call it before anything asks for printers.
    PrintServer();
    // Stops the scheduler; it also gets SIGTERM should the test program die.
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // False when this machine has no cupsd, so the tests that need it skip.
    bool installed() const { return m_installed; }
    bool running() const;
    // Why it did not start or the last command failed, with the end of its
    // error log.
    QString failure() const { return m_failure; }

    // A queue that accepts PDF and writes each job, as PDF, to the returned
    // file (a file: device); empty on failure, see failure().
    QString addFilePrinter(const QString& name);
    // The queue refuses new jobs with the reason given (cupsreject).
    bool rejectJobs(const QString& name, const QString& reason);
    // The queue is deleted (lpadmin -x).
    bool removePrinter(const QString& name);
    // Number of jobs the server knows of on the queue ("not-completed" or
    // "completed").
    int jobCount(const QString& name, const QString& which) const;

private:
    bool start();
    bool admin(const QString& program, const QStringList& arguments);
    QString errorLog() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_cupsd;
    bool m_installed = false;
    bool m_ready = false;
    QString m_failure;
    QString m_cupsdPath;
};

// No print server at all, for tests that print only to files: every libcups
// call of this program, Qt's print dialog included, goes to a socket in a
// temporary folder under /tmp where nothing listens, so the dialog offers no
// printer, only printing into a file. Create it before anything asks for
// printers.
class NoPrintServer {
public:
    NoPrintServer();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace support
