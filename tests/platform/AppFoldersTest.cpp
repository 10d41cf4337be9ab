/*
 * Checks that AppFolders takes its cache, data, state and config folders, and the files inside
 * them, from the XDG variables. When a variable is unset, empty or relative, it falls back to the
 * usual folder under the temporary home.
 */
#include "platform/AppFolders.h"

#include "TempHome.h"

#include <gtest/gtest.h>

TEST(AppFolders, FollowTheXdgVariables) {
    TempHome temp;
    qputenv("XDG_CACHE_HOME", "/x/cache");
    // The trailing slash is not doubled: the trash becomes /x/data/Trash.
    qputenv("XDG_DATA_HOME", "/x/data/");
    qputenv("XDG_STATE_HOME", "/x/state");
    qputenv("XDG_CONFIG_HOME", "/x/config");
    EXPECT_EQ(AppFolders::home(), temp.home());
    EXPECT_EQ(AppFolders::hashCacheFile(), "/x/cache/Tessaline.db");
    EXPECT_EQ(AppFolders::homeTrash(), "/x/data/Trash");
    EXPECT_EQ(AppFolders::logFile(), "/x/state/Tessaline/Tessaline.log");
    EXPECT_EQ(AppFolders::settingsFile(), "/x/config/Tessaline/Tessaline.conf");
}

TEST(AppFolders, UnsetEmptyOrRelativeVariablesFallBackUnderHome) {
    TempHome temp;
    qunsetenv("XDG_CACHE_HOME");
    qputenv("XDG_DATA_HOME", "");
    qputenv("XDG_STATE_HOME", "relative/state");
    qputenv("XDG_CONFIG_HOME", "./config");
    const QString home = temp.home();
    EXPECT_EQ(AppFolders::cacheHome(), home + "/.cache");
    EXPECT_EQ(AppFolders::dataHome(), home + "/.local/share");
    EXPECT_EQ(AppFolders::stateHome(), home + "/.local/state");
    EXPECT_EQ(AppFolders::configHome(), home + "/.config");
    EXPECT_EQ(AppFolders::hashCacheFile(), home + "/.cache/Tessaline.db");
}
