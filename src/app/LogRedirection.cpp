/*
 * Creates the log's folder, opens the file for appending and copies the descriptor onto standard
 * error with dup2. The original descriptor is then closed, because standard error keeps its own
 * copy.
 */
#include "app/LogRedirection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

bool redirectStandardErrorTo(const QString& logFile) {
    QDir().mkpath(QFileInfo(logFile).path());
    const int fd = ::open(QFile::encodeName(logFile).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool redirected = ::dup2(fd, STDERR_FILENO) >= 0;
    ::close(fd);
    return redirected;
}
