/*
 * Tests TrashFolders inside a temporary home. isInTrash accepts the home trash, anything under it,
 * volume trashes named .Trash-<number> or .Trash/<number>, and paths that reach a trash through ..
 * or a symbolic link. isInsideTrash counts only what a trash holds, never the trash folder itself.
 * volumeTopOf is checked for the temporary home, /proc and a missing path.
 */
#include "platform/TrashFolders.h"
#include "platform/AppFolders.h"

#include "QtPrinters.h"
#include "TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(TrashFolders, RecognisesHomeAndVolumeTrashes) {
    TempHome home;
    const QString homeTrash = AppFolders::homeTrash();
    // Look-alike names such as a TrashCan suffix, .Trash-old, a bare .Trash- or .Trash/photos do
    // not count. A relative path or an empty string is never in a trash.
    const struct {
        QString path;
        bool inTrash;
    } cases[] = {
        {homeTrash, true},
        {homeTrash + "/files/photo.jpg", true},
        {homeTrash + "/info/photo.jpg.trashinfo", true},
        {homeTrash + "/../Trash/files/x", true},
        {homeTrash + "Can/photo.jpg", false},
        {home.home() + "/Trash/photo.jpg", false},
        {"/media/usb/.Trash-1000/files/a.txt", true},
        {"/media/usb/.Trash/1000/files/a.txt", true},
        {"/media/usb/.Trash-1000", true},
        {"/media/usb/.Trash/photos/a.txt", false},
        {"/media/usb/.Trash-old/a.txt", false},
        {"/media/usb/.Trash-/a.txt", false},
        {"relative/.Trash-1000/a", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrashFolders::isInTrash(c.path), c.inTrash) << c.path.toStdString();
}

TEST(TrashFolders, TrashReachedThroughLinkIsStillTrash) {
    TempHome home;
    QDir().mkpath(AppFolders::homeTrash() + "/files");
    const QString link = home.home() + "/shortcut";
    // The link lives outside the trash, so a true answer shows the link is resolved before the
    // path is matched.
    ASSERT_TRUE(QFile::link(AppFolders::homeTrash() + "/files", link));
    EXPECT_TRUE(TrashFolders::isInTrash(link));
}

TEST(TrashFolders, VolumeTopOfAFolderOnTheRootVolume) {
    TempHome home;
    // The temporary folder and / share a device here unless /tmp is its own mount.
    const QByteArray top = TrashFolders::volumeTopOf(QFile::encodeName(home.home()));
    // volumeTopOf works on encoded path bytes. The check requires the home to lie below top at a
    // path boundary, treating / specially so no doubled slash is expected.
    ASSERT_FALSE(top.isEmpty());
    EXPECT_TRUE(
        QFile::encodeName(home.home()).startsWith(top == "/" ? QByteArray("/") : top + "/"));
    // /proc/self maps to /proc. A path that does not exist gives an empty result.
    EXPECT_EQ(TrashFolders::volumeTopOf("/proc/self"), "/proc");
    EXPECT_TRUE(TrashFolders::volumeTopOf("/no/such/folder").isEmpty());
}

TEST(TrashFolders, InsideTrashCountsWhatTrashesHoldNotTheFoldersThemselves) {
    TempHome home;
    const QString trash = AppFolders::homeTrash();
    // A trailing slash still names the trash itself, and a bare .Trash/<number> or .Trash-<number>
    // is only a container, so neither counts as inside.
    const struct {
        QString path;
        bool inside;
    } cases[] = {
        {trash + "/files/photo.jpg", true},
        {trash + "/files/folder/deep/a.txt", true},
        {trash, false},
        {trash + "/", false},
        {home.home() + "/.local/share/Trashcan/a", false},
        {"/media/usb/.Trash-1000/files/a.jpg", true},
        {"/media/usb/.Trash/1000/files/a.jpg", true},
        {"/media/usb/.Trash/1000", false},
        {"/media/usb/.Trash-1000", false},
        {home.home() + "/Pictures/a.jpg", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrashFolders::isInsideTrash(c.path), c.inside) << c.path.toStdString();
}
