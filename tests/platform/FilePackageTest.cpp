/*
 * Checks the two package tests. isFilePackage needs an existing real directory, not a link or a
 * file, with a package extension. hasPackageExtension judges only the extension of the last path
 * component, ignoring case.
 */
#include "platform/FilePackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(FilePackage, OnlyADirectoryWithAPackageExtensionIsAPackage) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath("X.app");
    root.mkpath("Z.APP");
    root.mkpath("Library.photoslibrary");
    root.mkpath("Folder");
    root.mkpath("sub/File.app");
    QFile(dir.filePath("Plain.app")).open(QIODevice::WriteOnly);
    // Y.app is a symbolic link to the package X.app, and the table expects it not to count as a
    // package.
    ASSERT_EQ(symlink(QFile::encodeName(dir.filePath("X.app")).constData(),
                      QFile::encodeName(dir.filePath("Y.app")).constData()),
              0);
    struct Case {
        const char* name;
        bool package;
    };
    const Case cases[] = {
        {"X.app", true},        {"Z.APP", true},   {"Library.photoslibrary", true},
        {"sub/File.app", true}, {"Folder", false}, {"Plain.app", false}, // a file
        {"Y.app", false},                                                // a link to a package
        {"Missing.app", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isFilePackage(dir.filePath(c.name)), c.package) << c.name;
}

TEST(FilePackage, ExtensionOfTheLastComponentDecides) {
    struct Case {
        const char* name;
        bool package;
    };
    // A name that is only an extension, such as ".app", has no extension, and neither does one
    // ending in a dot. "x.tar.pkg" counts because only the final extension matters.
    const Case cases[] = {
        {"Numbers.numbers", true}, {"/a/b.app/c.txt", false}, {"/a.app/b", false},
        {".app", false},           {"name.", false},          {"Keynote.KEY", true},
        {"x.tar.pkg", true},       {"x.pkg.tar", false},      {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasPackageExtension(c.name), c.package) << c.name;
}
