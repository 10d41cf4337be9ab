#include "app/LogRedirection.h"
#include "TempHome.h"

#include <QFile>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs `child` in a forked process, so that redirecting its standard error leaves the test
// runner's alone; returns the child's exit status.
int inChild(const std::function<int()>& child) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(child());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ino_t stderrInode() {
    struct stat status {};
    ::fstat(STDERR_FILENO, &status);
    return status.st_ino;
}
} // namespace

TEST(LogRedirection, AppendsStandardErrorToAPrivateLogFile) {
    TempHome home;
    const QString log = home.home() + "/.local/state/Tessaline/Tessaline.log";
    for (const char* line : {"first run\n", "second run\n"}) {
        const int status = inChild([&] {
            if (!redirectStandardErrorTo(log))
                return 1;
            ::write(STDERR_FILENO, line, strlen(line));
            return 0;
        });
        ASSERT_EQ(status, 0);
    }
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("first run\nsecond run\n"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(LogRedirection, KeepsStandardErrorWhenTheLogCannotBeOpened) {
    TempHome home;
    // A file where the log's folder should be: the log cannot be created.
    const QString blocker = home.writeFile("home/state", "not a folder");
    const int status = inChild([&] {
        const ino_t before = stderrInode();
        if (redirectStandardErrorTo(blocker + "/Tessaline/Tessaline.log"))
            return 1;
        return stderrInode() == before ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}
