/*
 * Tests ExclusionMatcher, which joins the given folders into one regular expression in which each
 * alternative matches the folder itself or anything below it. Two fixed rules for System and
 * Library under /Volumes are added after the folders. A path is excluded only if the whole path
 * matches. Folder names pass through escapeMetaCharacters first, so their characters are matched
 * literally.
 */
#include "scan/ExclusionMatcher.h"
#include "scan/CommonFuncs.h"

#include <gtest/gtest.h>

namespace {
TEST(ExclusionMatcher, BuildsTheWholePathPattern) {
    // The folder's "/" is escaped, but the two /Volumes rules are appended unescaped, so their
    // ".*" stays a wildcard.
    EXPECT_EQ(ExclusionMatcher({"/Applications"}).pattern(),
              "((\\/Applications|(\\/Applications\\/(.*)))|(/Volumes/(.*)/System|(/Volumes/(.*)/"
              "System\\/(.*)))|(/Volumes/(.*)/Library|(/Volumes/(.*)/Library\\/(.*))))");
    // With no folders the pattern is empty; a case below shows the /Volumes rules then exclude
    // nothing.
    EXPECT_TRUE(ExclusionMatcher(QStringList()).pattern().isEmpty());
}

TEST(ExclusionMatcher, ExcludesAFolderAndEverythingBelowIt) {
    const struct {
        QStringList folders;
        const char* path;
        bool excluded;
    } cases[] = {
        {{"/Applications"}, "/Applications", true},
        {{"/Applications"}, "/Applications/Mail.app/Contents", true},
        {{"/Applications"}, "/Applications2", false},
        {{"/Applications"}, "/Users/x/Applications", false},
        {{"/Applications"}, "/APPLICATIONS/x", false}, // letter case counts on Linux
        {{"/Applications"}, "/Volumes/Data/Users/x/Library/y", true},
        {{"/Applications"}, "/Volumes/Data/a/b/System", true},
        {{}, "/Volumes/Data/System", false},
        {{"/home/u/a/"}, "/home/u/a/b", false}, // a trailing slash asks for two
        {{"/home/u/My (old) files [2]"}, "/home/u/My (old) files [2]/x", true},
        {{"/home/u/My (old) files [2]"}, "/home/u/My old files 2", false},
        {{"/home/u/a+b"}, "/home/u/a+b", true},
        {{"/home/u/a+b"}, "/home/u/aab", false},
        {{"/home/u/q?"}, "/home/u/q", false},
        {{"/home/u/q?"}, "/home/u/q?/x", true},
        {{"/home/u/x.y", "/tmp"}, "/home/u/xzy", false},
        {{"/home/u/x.y", "/tmp"}, "/tmp/x", true},
        {{"/home/u/c#-d e"}, "/home/u/c#-d e", true},
    };
    // "/Applications2" is kept because the whole path must match. "/home/u/a/" would need "a//"
    // before anything below it, which is why a trailing slash asks for two.
    for (const auto& c : cases)
        EXPECT_EQ(ExclusionMatcher(c.folders).isPathExcluded(c.path), c.excluded)
            << c.folders.join(",").toStdString() << " " << c.path;
    // A default-constructed matcher excludes nothing.
    EXPECT_FALSE(ExclusionMatcher().isPathExcluded("/anything"));
}

TEST(ExclusionMatcher, EscapesEveryMetaCharacterAndNothingElse) {
    EXPECT_EQ(CommonFuncs::escapeMetaCharacters(""), "");
    // Exactly these characters get a backslash, the backslash itself included.
    EXPECT_EQ(CommonFuncs::escapeMetaCharacters("^|()[]{}$*?.\"/\\+"),
              "\\^\\|\\(\\)\\[\\]\\{\\}\\$\\*\\?\\.\\\"\\/\\\\\\+");
    // Hyphens, '#', blanks and non-ASCII letters are left unchanged.
    EXPECT_EQ(CommonFuncs::escapeMetaCharacters("a-b #c é"), "a-b #c é");
}
} // namespace
