// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/printserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace support {

namespace {

// Where Debian keeps the scheduler and its admin commands; /usr/sbin is not in
// every user's PATH.
QString findTool(const QString& name) {
    const QString found =
        QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                              QStringLiteral("/usr/local/sbin"),
                                              QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    return found.isEmpty() ? QStandardPaths::findExecutable(name) : found;
}

// A printer description that takes PDF: CUPS's own pdftopdf filter prepares
// the job (page selection, pages per sheet, and copies, which this printer
// leaves to it) and its PDF goes to the device unchanged. A raw queue would
// be simpler, but CUPS writes nothing to a file: device for a raw job of one
// document.
const char* const kPdfPrinter = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PDFFILE.PPD"
*Manufacturer: "Zifferion"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsManualCopies: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)PPD";

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QString userName(uid_t uid) {
    const passwd* entry = getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid) {
    const group* entry = getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

// The account the scheduler runs its filters as. As root it must not be root
// (cupsd refuses), so Debian's "lp" or, lacking it, "nobody"; as a normal user
// everything runs as that user.
QString filesConfiguration(const QString& root) {
    QString accounts;
    if (geteuid() == 0) {
        const bool lp = getpwnam("lp") && getgrnam("lp");
        accounts = lp ? QStringLiteral("User lp\nGroup lp\n")
                      : QStringLiteral("User nobody\nGroup nogroup\n");
        accounts += QStringLiteral("SystemGroup root\n");
    } else {
        accounts =
            QStringLiteral("User %1\nGroup %2\n").arg(userName(geteuid()), groupName(getegid()));
    }
    return accounts + QStringLiteral("FileDevice Yes\n"
                                     "ServerRoot %1\n"
                                     "StateDir %1/state\n"
                                     "CacheDir %1/cache\n"
                                     "RequestRoot %1/spool\n"
                                     "TempDir %1/spool/tmp\n"
                                     "AccessLog %1/log/access_log\n"
                                     "ErrorLog %1/log/error_log\n"
                                     "PageLog %1/log/page_log\n"
                                     "Printcap %1/printcap\n")
                          .arg(root);
}

// Anyone who reaches the socket may do anything: only this test does.
QString schedulerConfiguration(const QString& socket) {
    return QStringLiteral("Listen %1\n"
                          "LogLevel info\n"
                          "Browsing No\n"
                          "WebInterface No\n"
                          "DefaultAuthType None\n"
                          "<Policy default>\n"
                          "  <Limit All>\n"
                          "    Order deny,allow\n"
                          "  </Limit>\n"
                          "</Policy>\n")
        .arg(socket);
}

// The folder for the socket, whose path may be at most 108 bytes long: it lies
// in /tmp, not in a temporary folder that TMPDIR may put deep in a checkout.
std::unique_ptr<QTemporaryDir> socketFolder() {
    return std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/zifferion-cups-XXXXXX"));
}

// Every libcups call of this program, Qt's print dialog included, goes to the
// socket in the folder, and to nothing else even when no scheduler listens
// there.
void pointCupsAt(const QTemporaryDir& folder) {
    qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath(QStringLiteral("cups.sock"))));
}

} // namespace

PrintServer::PrintServer() : m_folder(socketFolder()) {
    // Before anything else, so that not even a failed start reaches another
    // print system.
    pointCupsAt(*m_folder);
    m_cupsdPath = findTool(QStringLiteral("cupsd"));
    m_installed = !m_cupsdPath.isEmpty();
    if (!m_installed) {
        m_failure = QStringLiteral("no cupsd on this machine (Debian: cups-daemon)");
        return;
    }
    if (!m_folder->isValid()) {
        m_failure = QStringLiteral("no temporary folder: ") + m_folder->errorString();
        return;
    }
    start();
}

PrintServer::~PrintServer() {
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }
}

NoPrintServer::NoPrintServer() : m_folder(socketFolder()) {
    pointCupsAt(*m_folder);
}

bool PrintServer::running() const {
    return m_ready && m_cupsd.state() == QProcess::Running;
}

bool PrintServer::start() {
    const QString root = m_folder->path();
    QDir dir(root);
    for (const char* sub : {"spool/tmp", "log", "cache", "state", "out"})
        dir.mkpath(QString::fromLatin1(sub));
    // Filters run as "lp" when the scheduler is root; they must reach the
    // spool and the printer descriptions inside this folder.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                    QFileDevice::ExeOther);
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    const QString conf = dir.filePath(QStringLiteral("cupsd.conf"));
    const QString filesConf = dir.filePath(QStringLiteral("cups-files.conf"));
    if (!writeFile(conf, schedulerConfiguration(socket).toUtf8()) ||
        !writeFile(filesConf, filesConfiguration(root).toUtf8()) ||
        !writeFile(dir.filePath(QStringLiteral("pdf-file.ppd")), kPdfPrinter)) {
        m_failure = QStringLiteral("could not write the configuration in ") + root;
        return false;
    }

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test program die before it stops the scheduler, the kernel
    // stops it: no stray cupsd outlives a crashed test.
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(m_cupsdPath, {QStringLiteral("-f"), QStringLiteral("-c"), conf,
                                QStringLiteral("-s"), filesConf});
    if (!m_cupsd.waitForStarted(10000)) {
        m_failure = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // Ready when it answers on its socket.
    const QString lpstat = findTool(QStringLiteral("lpstat"));
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (m_cupsd.state() != QProcess::Running)
            break;
        if (QFileInfo::exists(socket) && !lpstat.isEmpty()) {
            QProcess probe;
            probe.start(lpstat, {QStringLiteral("-r")});
            if (probe.waitForFinished(10000) && probe.exitCode() == 0) {
                m_ready = true;
                return true;
            }
        }
        QThread::msleep(20);
    }
    m_failure = (lpstat.isEmpty() ? QStringLiteral("no lpstat (Debian: cups-client)\n")
                                  : QStringLiteral("cupsd did not answer on its socket\n")) +
                QString::fromLocal8Bit(m_cupsd.readAll()) + errorLog();
    m_cupsd.kill();
    m_cupsd.waitForFinished(10000);
    return false;
}

QString PrintServer::errorLog() const {
    QFile file(m_folder->filePath(QStringLiteral("log/error_log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return QString::fromLocal8Bit(all.right(4000));
}

bool PrintServer::admin(const QString& program, const QStringList& arguments) {
    const QString path = findTool(program);
    if (path.isEmpty()) {
        m_failure = QStringLiteral("no %1 (Debian: cups-client)").arg(program);
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    m_failure = QStringLiteral("%1 %2 failed: %3\n%4")
                    .arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAll()),
                         errorLog());
    return false;
}

QString PrintServer::addFilePrinter(const QString& name) {
    const QString output = m_folder->filePath(QStringLiteral("out/%1.pdf").arg(name));
    const bool added =
        admin(QStringLiteral("lpadmin"),
              {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
               QStringLiteral("file://") + output, QStringLiteral("-P"),
               m_folder->filePath(QStringLiteral("pdf-file.ppd"))});
    return added ? output : QString();
}

bool PrintServer::rejectJobs(const QString& name, const QString& reason) {
    return admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), reason, name});
}

bool PrintServer::removePrinter(const QString& name) {
    return admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

int PrintServer::jobCount(const QString& name, const QString& which) const {
    QProcess process;
    process.start(findTool(QStringLiteral("lpstat")),
                  {QStringLiteral("-W"), which, QStringLiteral("-o"), name});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    int count = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        count += line.trimmed().isEmpty() ? 0 : 1;
    return count;
}

} // namespace support
