/*
 * Checks the free function isInsideTrash using the real user id. Paths below the home trash, or
 * below a volume trash named after this user's id, count. The trash folders themselves, a
 * look-alike Trashcan folder and a trash numbered for another user do not.
 */
#include "platform/TrashLocation.h"

#include "TempHome.h"

#include <gtest/gtest.h>

#include <unistd.h>

TEST(TrashLocation, RecognisesHomeAndVolumeTrashes) {
    TempHome home;
    const QString trash = home.home() + "/.local/share/Trash";
    // getuid supplies the number that volume trash names must carry for this user to match.
    const QString uid = QString::number(::getuid());
    const struct {
        QString path;
        bool inside;
    } cases[] = {
        {trash + "/files/photo.jpg", true},
        {trash + "/files/folder/deep/a.txt", true},
        {trash, false}, // the Trash folder itself holds, it is not held
        {home.home() + "/.local/share/Trashcan/a", false},
        {"/media/usb/.Trash-" + uid + "/files/a.jpg", true},
        {"/media/usb/.Trash/" + uid + "/files/a.jpg", true},
        {"/media/usb/.Trash/" + uid, false},
        {"/media/usb/.Trash-99999999/files/a.jpg", false}, // another user's trash
        {home.home() + "/Pictures/a.jpg", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInsideTrash(c.path), c.inside) << c.path.toStdString();
}
