/*
 * Checks that FreedesktopTrash moves items under the freedesktop trash layout. The item goes into
 * files/ and a matching .trashinfo goes into info/, holding the escaped original path and the
 * deletion date. The clock is injected so the date is fixed, and helpers read trashinfo lines and
 * folder modes back. Cases cover creating the home trash, name clashes, long names, folders,
 * refusals that leave the item in place, permission errors, and a trash on a second volume.
 */
#include "platform/FreedesktopTrash.h"
#include "platform/AppFolders.h"
#include "platform/TrashFolders.h"

#include "QtPrinters.h"
#include "TempHome.h"
#include "UnprivilegedScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The fixed time given to the trash through fixedClock, so the DeletionDate line can be compared
// exactly.
const QDateTime fixedNow(QDate(2026, 3, 7), QTime(9, 5, 30));

QDateTime fixedClock() {
    return fixedNow;
}

// Returns an empty array when the file cannot be opened, so checks on a missing file fail by
// mismatch.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Maps files/<name> to the sibling info/<name>.trashinfo. For example, .../Trash/files/a.txt gives
// .../Trash/files/../info/a.txt.trashinfo.
QString trashInfoFor(const QString& trashedPath) {
    const QFileInfo trashed(trashedPath);
    return trashed.dir().absolutePath() + "/../info/" + trashed.fileName() + ".trashinfo";
}

// Returns the text after "key=" on the first line that starts with it, or empty if there is none.
// Values are read as Latin-1, since the compared values are percent-escaped or plain ASCII.
QString infoLine(const QString& infoPath, const QString& key) {
    for (const QByteArray& line : readAll(infoPath).split('\n'))
        if (line.startsWith(key.toLatin1() + "="))
            return QString::fromLatin1(line.mid(key.size() + 1));
    return {};
}

// Returns only the permission bits, including setuid, setgid and sticky, or -1 when stat fails.
int modeOf(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class FreedesktopTrashTest : public testing::Test {
protected:
    TempHome home;
    // Each test gets its own temporary home and a trash driven by the fixed clock.
    FreedesktopTrash trash{&fixedClock};
};
} // namespace

TEST_F(FreedesktopTrashTest, MovesFileIntoHomeTrashWithItsTrashInfo) {
    const QString file = home.writeFile("home/Docs/a b%\u00fc.txt", "contents");
    // The temporary folder's own path holds only characters that need no escaping.
    const QString folder = QFileInfo(home.home() + "/Docs").canonicalFilePath();
    const TrashOutcome outcome = trash.moveToTrash(file);

    ASSERT_TRUE(outcome.trashed) << outcome.reason.toStdString();
    EXPECT_EQ(outcome.trashedPath, AppFolders::homeTrash() + "/files/a b%\u00fc.txt");
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(readAll(outcome.trashedPath), "contents");
    const QString info = trashInfoFor(outcome.trashedPath);
    EXPECT_TRUE(readAll(info).startsWith("[Trash Info]\n"));
    // The space, percent sign and ü are escaped as %20, %25 and the two UTF-8 bytes %C3%BC. The
    // folder part is compared with the canonical path, so links in the temporary path are
    // resolved.
    EXPECT_EQ(infoLine(info, "Path").toStdString(), (folder + "/a%20b%25%C3%BC.txt").toStdString());
    EXPECT_EQ(infoLine(info, "DeletionDate"), "2026-03-07T09:05:30");
}

TEST_F(FreedesktopTrashTest, MissingDataHomeIsCreatedAndWorkingDirectoryStaysEmpty) {
    // The data home starts absent. The working directory is switched to an empty folder, so
    // anything created relative to it shows up in the check below.
    ASSERT_FALSE(QFileInfo::exists(AppFolders::dataHome()));
    QTemporaryDir workingDirectory;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingDirectory.path()));

    const TrashOutcome outcome = trash.moveToTrash(home.writeFile("home/report.pdf", "pdf"));
    // Restored before the asserts, so a failing assert does not leave the process inside the
    // temporary folder.
    QDir::setCurrent(previous);

    ASSERT_TRUE(outcome.trashed) << outcome.reason.toStdString();
    EXPECT_TRUE(outcome.trashedPath.startsWith(AppFolders::dataHome() + "/Trash/files/"));
    EXPECT_TRUE(QDir(workingDirectory.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    // Each folder the trash had to create must be private to the user.
    for (const QString& folder :
         {AppFolders::dataHome(), AppFolders::homeTrash(), AppFolders::homeTrash() + "/files",
          AppFolders::homeTrash() + "/info"})
        EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
}

TEST_F(FreedesktopTrashTest, SameNamedFilesGetDistinctNamesAndNothingIsReplaced) {
    // An entry in files/ without its .trashinfo (left by a crash) must survive.
    const QString orphan = home.writeFile("home/.local/share/Trash/files/same.txt.2", "orphan");
    QStringList trashedPaths;
    for (int i = 0; i < 4; ++i) {
        const QString file =
            home.writeFile(QString("home/folder%1/same.txt").arg(i), QByteArray::number(i));
        const TrashOutcome outcome = trash.moveToTrash(file);
        ASSERT_TRUE(outcome.trashed) << outcome.reason.toStdString();
        EXPECT_EQ(readAll(outcome.trashedPath), QByteArray::number(i));
        EXPECT_TRUE(infoLine(trashInfoFor(outcome.trashedPath), "Path")
                        .endsWith(QString("/folder%1/same.txt").arg(i)));
        trashedPaths << QFileInfo(outcome.trashedPath).fileName();
    }
    // Four names remain after dropping duplicates, so every trashed name differs. The first file
    // keeps its own name, and none takes the orphan's name.
    trashedPaths.removeDuplicates();
    EXPECT_EQ(trashedPaths.size(), 4);
    EXPECT_EQ(trashedPaths.first(), "same.txt");
    EXPECT_FALSE(trashedPaths.contains("same.txt.2"));
    EXPECT_EQ(readAll(orphan), "orphan");
    EXPECT_FALSE(QFileInfo::exists(trashInfoFor(orphan)));
}

TEST_F(FreedesktopTrashTest, LongNamesAreShortenedToFitTheirTrashInfo) {
    const QString longName = QString(120, QChar(0x00e9)) + ".txt"; // 244 bytes in UTF-8
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        const TrashOutcome outcome =
            trash.moveToTrash(home.writeFile(QString("home/d%1/").arg(i) + longName, "x"));
        ASSERT_TRUE(outcome.trashed) << outcome.reason.toStdString();
        const QString name = QFileInfo(outcome.trashedPath).fileName();
        // The 244-byte name plus the 10 bytes of ".trashinfo" make 254, one under the usual
        // 255-byte name limit. So the second file's distinct name only fits if it is shortened.
        EXPECT_LE(QFile::encodeName(name + ".trashinfo").size(), 255);
        EXPECT_TRUE(QFileInfo::exists(trashInfoFor(outcome.trashedPath)));
        names << name;
    }
    EXPECT_NE(names[0], names[1]);
}

TEST_F(FreedesktopTrashTest, FolderIsMovedWhole) {
    home.writeFile("home/Album.bundle/inner/photo.jpg", "jpg");
    // Trashing the folder path moves its contents along, so the nested file is read back under the
    // trashed path.
    const TrashOutcome outcome = trash.moveToTrash(home.home() + "/Album.bundle");
    ASSERT_TRUE(outcome.trashed) << outcome.reason.toStdString();
    EXPECT_EQ(readAll(outcome.trashedPath + "/inner/photo.jpg"), "jpg");
}

TEST_F(FreedesktopTrashTest, ItemThatCannotBeMovedStaysWithReason) {
    struct Case {
        const char* name;
        std::function<QString()> prepare; // returns the path to trash
    };
    // Each prepared path must come back untrashed, with a reason and no trashed path, and must
    // exist afterwards exactly as it did before.
    const std::vector<Case> cases = {
        {"relative path", [] { return QString("relative/file.txt"); }},
        {"missing file", [&] { return home.home() + "/missing.txt"; }},
        {"root folder", [] { return QString("/"); }},
        {"already in the trash",
         [&] { return home.writeFile("home/.local/share/Trash/files/old.txt", "old"); }},
        {"home trash blocked by a plain file",
         [&] {
             // This case comes after "already in the trash", which writes inside the home trash.
             // It removes that folder so a plain file can take its name.
             QDir(AppFolders::homeTrash()).removeRecursively();
             home.writeFile("home/.local/share/Trash", "not a folder");
             return home.writeFile("home/kept.txt", "kept");
         }},
    };
    for (const Case& c : cases) {
        const QString path = c.prepare();
        const bool existed = QFileInfo::exists(path);
        const TrashOutcome outcome = trash.moveToTrash(path);
        EXPECT_FALSE(outcome.trashed) << c.name;
        EXPECT_FALSE(outcome.reason.isEmpty()) << c.name;
        EXPECT_TRUE(outcome.trashedPath.isEmpty()) << c.name;
        EXPECT_EQ(QFileInfo::exists(path), existed) << c.name;
    }
}

TEST_F(FreedesktopTrashTest, FileInReadOnlyFolderStaysWithReason) {
    const QString file = home.writeFile("home/locked/file.txt", "data");
    const QString open = home.writeFile("home/open/file.txt", "data");
    // Mode 0500 lets the owner read and list the folder but not remove entries from it.
    ASSERT_EQ(chmod(QFile::encodeName(home.home() + "/locked").constData(), 0500), 0);
    TrashOutcome outcome, control;
    {
        // The temporary home becomes the ordinary user's own, as a real home is.
        UnprivilegedScope scope([&] { ASSERT_TRUE(UnprivilegedScope::handOver(home.path())); });
        // Ends the test unless permission bits will be enforced inside the scope, since the
        // expected EACCES depends on them.
        ASSERT_TRUE(scope.permissionsApply());
        outcome = trash.moveToTrash(file);
        control = trash.moveToTrash(open); // the same user may trash from a writable folder
    }
    // Gives write access back so the temporary home can be removed afterwards.
    chmod(QFile::encodeName(home.home() + "/locked").constData(), 0700);
    EXPECT_FALSE(outcome.trashed);
    EXPECT_EQ(outcome.error, EACCES);
    EXPECT_EQ(outcome.reason.toStdString(), std::strerror(EACCES));
    EXPECT_EQ(readAll(file), "data");
    ASSERT_TRUE(control.trashed) << control.reason.toStdString();
    // Only the control file's entries are in the trash, so the refused move left neither a
    // .trashinfo nor a file behind.
    EXPECT_EQ(QDir(AppFolders::homeTrash() + "/info").entryList(QDir::Files),
              QStringList{"file.txt.trashinfo"});
    EXPECT_EQ(QDir(AppFolders::homeTrash() + "/files").entryList(QDir::Files),
              QStringList{"file.txt"});
}

TEST_F(FreedesktopTrashTest, FileOnVolumeWithoutUsableTrashStays) {
    // /proc is its own volume where no trash folder can be made.
    const QString file = "/proc/self/status";
    const TrashOutcome outcome = trash.moveToTrash(file);
    EXPECT_FALSE(outcome.trashed);
    EXPECT_FALSE(outcome.reason.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(FreedesktopTrashTest, FileOnAnotherVolumeGoesToThatVolumesTrash) {
    const QString volume = "/dev/shm";
    struct stat volumeStatus {
    }, homeStatus{};
    // Skipped unless /dev/shm exists, is writable, and sits on a different device from the
    // temporary home.
    if (stat("/dev/shm", &volumeStatus) != 0 || access("/dev/shm", W_OK) != 0 ||
        stat(QFile::encodeName(home.path()).constData(), &homeStatus) != 0 ||
        volumeStatus.st_dev == homeStatus.st_dev)
        GTEST_SKIP() << "no writable second volume";
    const QString volumeTrash = QFile::decodeName(TrashFolders::userVolumeTrash("/dev/shm"));
    // Remembered so cleanup removes the volume trash only if this test created it.
    const bool trashExisted = QFileInfo::exists(volumeTrash);

    QTemporaryDir folder(volume + "/tessaline-trash-test-XXXXXX");
    QFile file(folder.path() + "/on volume.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("v");
    file.close();
    const TrashOutcome outcome = trash.moveToTrash(file.fileName());
    const QString info = trashInfoFor(outcome.trashedPath);
    const QString recordedPath = infoLine(info, "Path");
    // Every result is captured before cleanup, so the asserts below can fail without leaving the
    // file in the shared volume's trash.
    const int trashMode = modeOf(volumeTrash);
    QFile::remove(outcome.trashedPath);
    QFile::remove(info);
    if (!trashExisted)
        QDir(volumeTrash).removeRecursively();

    ASSERT_TRUE(outcome.trashed) << outcome.reason.toStdString();
    EXPECT_TRUE(outcome.trashedPath.startsWith(volumeTrash + "/files/"));
    // On another volume, the Path line is relative to the volume's top folder, here /dev/shm. So
    // it starts with the temporary folder's name.
    EXPECT_EQ(recordedPath, QFileInfo(folder.path()).fileName() + "/on%20volume.txt");
    EXPECT_EQ(trashMode, 0700);
}
