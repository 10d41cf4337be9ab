#pragma once

#include <QString>
#include <atomic>

// The key of a bundle (a package directory): the digests of its member files joined, taken
// in byte order of the member names at every level, so two identical bundles always get the
// same key whatever order their file systems list them in. ".DS_Store" and ".localized" take
// no part. A member link contributes the digest of its link text. A null text when the bundle
// has no member file, when a member cannot be read (or is neither a file, a folder nor a
// link), or when `abortFlag` is set before the last member is done.
QString calculateMd5ForPackageFile(const QString& path, const std::atomic<bool>& abortFlag);
