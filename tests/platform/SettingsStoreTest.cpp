/*
 * Exercises SettingsStore against a real file in a temporary folder. Registered defaults answer
 * reads but are not written, and stored values override them and survive a reload. Removing a key
 * brings its default back, emptied lists and typed values read back with their types, and the
 * standard store can be pointed at another file. The fixture reads and writes the raw file text,
 * so tests can check exactly what reached disk.
 */
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class SettingsStoreTest : public testing::Test {
protected:
    // Returns an empty string when the file cannot be opened, so a file not yet written reads as
    // containing no key.
    QString fileText() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // ASSERT_TRUE inside a void helper only returns from this helper on failure; the calling test
    // carries on.
    void writeFileText(const QByteArray& text) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
    // Built from dir, so it depends on dir being declared first; nothing creates the file here.
    const QString path = dir.filePath("Tessaline.conf");
    const QVariantMap defaults = {{"minimumFileSize", 10},
                                  {"autoMarkPhotos", false},
                                  {"excludedFolders", QStringList({"/usr", "/opt"})}};
};
} // namespace

TEST_F(SettingsStoreTest, RegisteredDefaultIsReadButNeverWritten) {
    SettingsStore store(path);
    store.registerDefaults(defaults);
    EXPECT_EQ(store.value("minimumFileSize"), 10);
    EXPECT_FALSE(store.contains("minimumFileSize"));
    EXPECT_FALSE(store.value("unregistered").isValid());
    // Writing an unrelated key forces the file to be saved. The checks below can then show that
    // registered defaults never reach it.
    store.setValue("fileSizeUnit", 1);
    EXPECT_FALSE(fileText().contains("minimumFileSize"));
    EXPECT_FALSE(fileText().contains("excludedFolders"));
    EXPECT_TRUE(fileText().contains("fileSizeUnit"));
}

TEST_F(SettingsStoreTest, StoredValueWinsAndRemoveBringsTheDefaultBack) {
    {
        SettingsStore store(path);
        store.registerDefaults(defaults);
        store.setValue("minimumFileSize", 25);
        store.setValue("autoMarkPhotos", true);
        EXPECT_EQ(store.value("minimumFileSize"), 25);
    }
    // A second store on the same path, after the first has gone out of scope. contains reports the
    // stored key, and value gives 25 instead of the registered 10.
    SettingsStore reloaded(path);
    reloaded.registerDefaults(defaults);
    EXPECT_TRUE(reloaded.contains("minimumFileSize"));
    EXPECT_EQ(reloaded.value("minimumFileSize"), 25);
    EXPECT_EQ(reloaded.value("autoMarkPhotos"), true);
    reloaded.remove("minimumFileSize");
    EXPECT_FALSE(reloaded.contains("minimumFileSize"));
    EXPECT_EQ(reloaded.value("minimumFileSize"), 10);
    EXPECT_FALSE(fileText().contains("minimumFileSize"));
}

TEST_F(SettingsStoreTest, EmptiedListStaysEmpty) {
    SettingsStore store(path);
    store.registerDefaults(defaults);
    // Storing an empty list must keep it empty rather than letting value fall back to the default
    // /usr, /opt.
    store.setValue("excludedFolders", QStringList());
    store.setValue("savedPaths", QVariantList());
    EXPECT_EQ(store.value("excludedFolders"), QVariant(QStringList()));
    // QSettings answers from its in-process cache for a file it has seen; a copy under a new
    // name is parsed from disk, as at the next start.
    const QString copy = dir.filePath("copy.conf");
    ASSERT_TRUE(QFile::copy(path, copy));
    SettingsStore reloaded(copy);
    reloaded.registerDefaults(defaults);
    EXPECT_TRUE(reloaded.contains("excludedFolders"));
    EXPECT_EQ(reloaded.value("excludedFolders"), QVariant(QStringList()));
    // savedPaths has no registered default, yet its emptied list still reads back empty.
    EXPECT_TRUE(reloaded.value("savedPaths").toList().isEmpty());
}

TEST_F(SettingsStoreTest, ListsReadFromTheFileKeepTheirType) {
    // As QSettings writes them: an emptied list, a one-item list, a number, a boolean.
    writeFileText("[General]\nexcludedFolders=@Invalid()\nsavedPaths=@Invalid()\n"
                  "oneFolder=/usr\nminimumFileSize=25\nautoMarkPhotos=true\n");
    SettingsStore store(path);
    QVariantMap withOneFolder = defaults;
    withOneFolder.insert("oneFolder", QStringList({"/a", "/b"}));
    withOneFolder.insert("savedPaths", QVariantList({QVariantMap{{"path", "/a"}}}));
    // Defaults are registered after the file was read. The expectations show each raw file value
    // coming back with the type of its default: @Invalid() as an empty string list or an empty
    // list, the one-item oneFolder=/usr as a one-element QStringList, and 25 and true as int and
    // bool.
    store.registerDefaults(withOneFolder);
    EXPECT_EQ(store.value("excludedFolders"), QVariant(QStringList()));
    EXPECT_EQ(store.value("savedPaths"), QVariant(QVariantList()));
    EXPECT_EQ(store.value("oneFolder"), QVariant(QStringList({"/usr"})));
    EXPECT_EQ(store.value("minimumFileSize"), QVariant(25));
    EXPECT_EQ(store.value("autoMarkPhotos"), QVariant(true));
}

TEST_F(SettingsStoreTest, StandardStoreCanBePointedAtAnotherFile) {
    // Redirects the process-wide standard store. The argument-free resetStandard() at the end
    // keeps the temporary file from staying the standard store for later tests.
    SettingsStore::resetStandard(path);
    EXPECT_EQ(SettingsStore::standard().fileName(), path);
    SettingsStore::standard().setValue("phonenumber", "123");
    EXPECT_TRUE(fileText().contains("phonenumber=123"));
    SettingsStore::resetStandard();
}
