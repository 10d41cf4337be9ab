/*
 * Builds a bundle's key by walking its folder tree through directory descriptors. Each level's
 * names are read, sorted by byte, and each member's digest text is appended to one string. A
 * sub-folder is descended into in place, so its members' digests sit where the folder's name
 * sorts. The first member that cannot be digested, or a set abort flag, stops the walk, and the
 * whole key is dropped.
 */
#include "scan/BundleDigest.h"

#include "scan/DigestLog.h"
#include "scan/FileDigest.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
bool takesPart(const char* name) {
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           std::strcmp(name, ".DS_Store") != 0 && std::strcmp(name, ".localized") != 0;
}

// Appends to `key` the digests below the open directory `directoryFd`, which it closes.
// False when the bundle can get no key.
bool appendMemberDigests(int directoryFd, const QString& folderPath, QString& key,
                         const std::atomic<bool>& abortFlag) {
    // On failure the descriptor is still open and is closed here; on success closedir below closes
    // it.
    DIR* directory = fdopendir(directoryFd);
    if (!directory) {
        close(directoryFd);
        logMissingDigest(folderPath, false);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory))
        if (takesPart(entry->d_name))
            names.emplace_back(entry->d_name);
    // std::string compares as unsigned bytes, the order that does not depend on the listing.
    std::sort(names.begin(), names.end());
    bool complete = true;
    for (const std::string& name : names) {
        const QString memberPath = folderPath + '/' + QFile::decodeName(name.c_str());
        if (abortFlag.load(std::memory_order_relaxed)) {
            complete = false;
            break;
        }
        struct stat status {};
        DigestResult member;
        if (fstatat(dirfd(directory), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(status.st_mode)) {
                const int child = openat(dirfd(directory), name.c_str(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                // The sub-folder was opened without following links and appends its own members to
                // the same key. Whether it failed to open or failed inside, the whole bundle
                // counts as incomplete.
                if (child >= 0 && appendMemberDigests(child, memberPath, key, abortFlag))
                    continue;
                // Only the open failure is logged here; a failing recursive call has already
                // logged its own member.
                if (child < 0)
                    logMissingDigest(memberPath, false);
                complete = false;
                break;
            }
            if (S_ISREG(status.st_mode))
                member = calculateFileMD5(dirfd(directory), name.c_str(), abortFlag);
            else if (S_ISLNK(status.st_mode))
                member = calculateLinkMD5(dirfd(directory), name.c_str());
        }
        // Also reached for a member that is neither a regular file nor a link, or whose status
        // could not be read, since member stays empty then.
        if (!member.digest) {
            logMissingDigest(memberPath, member.aborted);
            complete = false;
            break;
        }
        key += md5Text(*member.digest);
    }
    closedir(directory);
    return complete;
}
} // namespace

QString calculateMd5ForPackageFile(const QString& path, const std::atomic<bool>& abortFlag) {
    const int directoryFd =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directoryFd < 0) {
        logMissingDigest(path, false);
        return QString();
    }
    QString key;
    // A bundle holding only empty folders gives an empty key, which is returned as null without a
    // log line.
    if (!appendMemberDigests(directoryFd, path, key, abortFlag) || key.isEmpty())
        return QString();
    return key;
}
