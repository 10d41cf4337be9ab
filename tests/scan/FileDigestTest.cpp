/*
 * Tests the MD5 code. It checks byte and file digests against the RFC 1321 vectors and Qt's hash,
 * round-trips digest text, checks the abort flag, and checks that only regular files are read. It
 * also tests bundle keys, which concatenate the 32-character hex digests of the members sorted by
 * the byte order of their relative names, leaving out .DS_Store and .localized. A bundle has no
 * key when it has no members, when a member cannot be read, or after an abort. TempHome provides
 * the scratch folder the files are written to.
 */
#include "TempHome.h"

#include "scan/BundleDigest.h"
#include "scan/CommonFuncs.h"
#include "scan/FileDigest.h"

#include <QCryptographicHash>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The aborted flag is set from the start, so a digest run sees the abort at once.
const std::atomic<bool> notAborted{false};
const std::atomic<bool> aborted{true};

QString md5Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray pattern(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4099) & 0xff);
    return bytes;
}

TEST(FileDigest, MatchesTheVectorsOfRfc1321) {
    const struct {
        const char* input;
        const char* digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    TempHome home;
    for (const auto& vector : vectors) {
        // Each vector is checked both as bytes in memory and as the content of a file.
        EXPECT_EQ(md5Text(md5OfBytes(vector.input)), vector.digest) << vector.input;
        const QString path = home.writeFile("vector", vector.input);
        EXPECT_EQ(CommonFuncs::getFileMD5UsingStreamWithAbortFlag(path, notAborted), vector.digest)
            << vector.input;
    }
}

TEST(FileDigest, FilesAcrossBlockBoundariesGiveTheDigestOfTheirWholeContent) {
    TempHome home;
    // Sizes one below, at and one above 4096 and 1 MiB, plus a larger size that is not a multiple
    // of either.
    for (int size : {4095, 4096, 4097, (1 << 20) - 1, 1 << 20, (1 << 20) + 1, 3 * (1 << 20) + 17}) {
        const QByteArray bytes = pattern(size);
        const QString path = home.writeFile("file", bytes);
        EXPECT_EQ(CommonFuncs::getFileMD5UsingStreamWithAbortFlag(path, notAborted), md5Of(bytes))
            << size;
    }
}

TEST(FileDigest, DigestTextRoundTrips) {
    const Md5Digest digest = md5OfBytes("abc");
    EXPECT_EQ(md5FromText(md5Text(digest)), digest);
    EXPECT_FALSE(md5FromText("900150983cd24fb0d6963f7d28e17f7"));  // 31 characters
    EXPECT_FALSE(md5FromText("900150983CD24FB0D6963F7D28E17F72")); // upper case
    EXPECT_FALSE(md5FromText(md5Text(digest) + md5Text(digest)));  // a bundle key
}

TEST(FileDigest, AbortFlagGivesNoDigest) {
    TempHome home;
    const QString path = home.writeFile("file", pattern(10000));
    EXPECT_TRUE(CommonFuncs::getFileMD5UsingStreamWithAbortFlag(path, aborted).isNull());
    // Read relative to the current directory, the aborted run reports aborted with no digest,
    // which tells an abort apart from a read failure.
    const DigestResult result = calculateFileMD5(AT_FDCWD, QFile::encodeName(path), aborted);
    EXPECT_FALSE(result.digest);
    EXPECT_TRUE(result.aborted);
}

TEST(FileDigest, OnlyRegularFilesAreRead) {
    TempHome home;
    const QString target = home.writeFile("target", "content");
    const QByteArray root = QFile::encodeName(home.path());
    // The relative target resolves inside the scratch folder.
    ASSERT_EQ(symlink("target", root + "/link"), 0);
    ASSERT_EQ(mkfifo(root + "/fifo", 0600), 0);
    // A FIFO is neither opened for good nor waited on; a link is not followed.
    for (const char* name : {"/fifo", "/link", "/", "/missing"})
        EXPECT_TRUE(CommonFuncs::getFileMD5UsingStreamWithAbortFlag(home.path() + name, notAborted)
                        .isNull())
            << name;
    // The link's digest is that of its target text "target", not of the file content; a regular
    // file gives no link digest.
    EXPECT_EQ(md5Text(*calculateLinkMD5(AT_FDCWD, root + "/link").digest), md5Of("target"));
    EXPECT_FALSE(calculateLinkMD5(AT_FDCWD, QFile::encodeName(target)).digest);
}

class BundleDigest : public testing::Test {
protected:
    QString bundle(const QString& name) const { return home.path() + "/" + name; }
    void write(const QString& relative, const QByteArray& bytes) const {
        home.writeFile(relative, bytes);
    }
    TempHome home;
};

// ".hidden" (0x2E) sorts before "B", and "c/d" sorts after "a", so the order is h, B, a, d. The
// two ignored names add nothing to the key.
TEST_F(BundleDigest, KeyJoinsMemberDigestsInByteOrderOfNames) {
    // Written out of order; "B" (0x42) sorts before "a" (0x61), ".hidden" before both.
    write("One.app/c/d", "d");
    write("One.app/a", "a");
    write("One.app/B", "B");
    write("One.app/.hidden", "h");
    write("One.app/.DS_Store", "ignored");
    write("One.app/.localized", "ignored");
    EXPECT_EQ(calculateMd5ForPackageFile(bundle("One.app"), notAborted),
              md5Of("h") + md5Of("B") + md5Of("a") + md5Of("d"));
}

TEST_F(BundleDigest, IdenticalBundlesMadeInOtherOrdersGetEqualKeys) {
    const QStringList names = {"z", "m/1", "m/0", "a", "k"};
    for (const QString& name : names)
        write("First.app/" + name, name.toUtf8());
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        write("Second.app/" + *it, it->toUtf8());
    const QString key = calculateMd5ForPackageFile(bundle("First.app"), notAborted);
    // Five members times 32 hex characters gives 160.
    EXPECT_EQ(key.size(), 5 * 32);
    EXPECT_EQ(calculateMd5ForPackageFile(bundle("Second.app"), notAborted), key);
}

TEST_F(BundleDigest, MemberLinkContributesItsText) {
    write("L.app/real", "real");
    ASSERT_EQ(symlink("real", QFile::encodeName(bundle("L.app/link")).constData()), 0);
    // The link member adds the digest of its text "real", which here equals the digest of the
    // file's content.
    EXPECT_EQ(calculateMd5ForPackageFile(bundle("L.app"), notAborted),
              md5Of("real") + md5Of("real"));
}

TEST_F(BundleDigest, NoKeyWithoutMembersWithAnUnreadableMemberOrAfterAnAbort) {
    write("Empty.app/.DS_Store", "x");
    home.writeFile("Empty.app/sub/.localized", "x");
    // Only ignored names, including one in a subfolder, leave no members, so there is no key.
    EXPECT_TRUE(calculateMd5ForPackageFile(bundle("Empty.app"), notAborted).isNull());

    write("Fifo.app/a", "a");
    ASSERT_EQ(mkfifo(QFile::encodeName(bundle("Fifo.app/b")).constData(), 0600), 0);
    // One FIFO member makes the whole key null, even though "a" is readable.
    EXPECT_TRUE(calculateMd5ForPackageFile(bundle("Fifo.app"), notAborted).isNull());

    write("Full.app/a", "a");
    EXPECT_FALSE(calculateMd5ForPackageFile(bundle("Full.app"), notAborted).isNull());
    // The same bundle that has a key gets none once the abort flag is set.
    EXPECT_TRUE(calculateMd5ForPackageFile(bundle("Full.app"), aborted).isNull());
    EXPECT_TRUE(calculateMd5ForPackageFile(bundle("Missing.app"), notAborted).isNull());
}
} // namespace
