/*
 * Tests the extension lists and the mapping from an extension to a file category. The lists hold
 * their entries as written, duplicates and upper-case entries included, and their sizes count
 * those duplicates. The mapping ignores letter case, counts the extra image list as images, and
 * sends archive extensions to Others unless archives are asked for.
 */
#include "scan/FileCategories.h"

#include <gtest/gtest.h>

TEST(FileCategories, ListsHoldTheirEntriesVerbatim) {
    EXPECT_EQ(arrVideoExtensions().size(), 25);
    EXPECT_EQ(arrImageExtensions().size(), 32);
    EXPECT_EQ(arrExtraImageExtensions().size(), 43);
    EXPECT_EQ(arrDocumentExtensions().size(), 26);
    EXPECT_EQ(arrMusicExtensions().size(), 27);
    EXPECT_EQ(arrArchiveExtensions().size(), 14);
    // Each of these entries appears twice, so the sizes checked above include the repeats.
    EXPECT_EQ(arrMusicExtensions().count("wav"), 2);
    EXPECT_EQ(arrMusicExtensions().count("m4a"), 2);
    EXPECT_EQ(arrDocumentExtensions().count("htm"), 2);
    EXPECT_TRUE(arrExtraImageExtensions().contains("tif"));
    EXPECT_EQ(arrExtraImageExtensions().count("dng"), 2);
    EXPECT_EQ(arrDocumentExtensions().count("xls"), 2);
    EXPECT_TRUE(arrImageExtensions().contains("ICNS"));
}

TEST(FileCategories, RuleTestsListsInOrder) {
    struct Case {
        const char* path;
        bool withArchives;
        int expected;
    };
    const Case cases[] = {
        {"/a/Movie.MOV", true, CategoryVideos},    {"/a/movie.mov", true, CategoryVideos},
        {"/a/scan.tif", true, CategoryImages},     {"/a/Icon.ICNS", true, CategoryImages},
        {"/a/raw.CR2", true, CategoryImages},      {"/a/report.pdf", true, CategoryDocuments},
        {"/a/song.flac", true, CategoryMusic},     {"/a/archive.zip", true, CategoryArchives},
        {"/a/archive.zip", false, CategoryOthers}, {"/a/installer.pkg", true, CategoryArchives},
        {"/a/README", true, CategoryOthers},       {"/a/file.xyz", true, CategoryOthers},
        {"/a.d/noext", true, CategoryOthers},      {"/a/.hidden", true, CategoryOthers},
    };
    // A path with no extension maps to Others. A dot in a folder name ("/a.d/noext") is not taken
    // as the file's extension, and a name with only a leading dot (".hidden") gets no category.
    for (const Case& c : cases)
        EXPECT_EQ(categoryForExtension(extensionOfPath(c.path), c.withArchives), c.expected)
            << c.path;
    // Multi-word entries are matched as a whole text, with the called default for archives.
    EXPECT_EQ(categoryForExtension("audio cd"), CategoryMusic);
    EXPECT_EQ(categoryForExtension("jpeg 2000"), CategoryImages);
}
