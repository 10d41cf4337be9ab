#include "scan/FileDigest.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace {
constexpr size_t blockSize = 1 << 20;
// Large files are read ahead by the kernel when it knows the reading is sequential; for small
// files the advice costs more than it saves.
constexpr qint64 adviseSequentialFrom = 4 * blockSize;

const EVP_MD* md5Algorithm() {
    // Fetched once: an implicit fetch on every initialisation costs a lock and a lookup.
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return algorithm;
}

// One digest context and read buffer per thread, reused for every file it digests.
class Md5Stream {
public:
    Md5Stream() : context(EVP_MD_CTX_new()), buffer(new char[blockSize]) {}
    ~Md5Stream() { EVP_MD_CTX_free(context); }
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void start() { EVP_DigestInit_ex2(context, md5Algorithm(), nullptr); }
    void add(const void* data, size_t length) { EVP_DigestUpdate(context, data, length); }
    Md5Digest finish() {
        Md5Digest digest{};
        unsigned length = 0;
        EVP_DigestFinal_ex(context, digest.data(), &length);
        return digest;
    }
    char* block() { return buffer.get(); }

    static Md5Stream& forThisThread() {
        thread_local Md5Stream stream;
        return stream;
    }

private:
    EVP_MD_CTX* context;
    std::unique_ptr<char[]> buffer;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0)
            close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd; }

private:
    int fd;
};
} // namespace

DigestResult calculateFileMD5(int directoryFd, const char* name,
                              const std::atomic<bool>& abortFlag) {
    // O_NONBLOCK keeps a FIFO that replaced a file since the walk from blocking the open;
    // the fstat below then refuses it.
    const FileDescriptor file(
        openat(directoryFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return {};
    struct stat status {};
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (status.st_size >= adviseSequentialFrom)
        posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    Md5Stream& stream = Md5Stream::forThisThread();
    stream.start();
    if (abortFlag.load(std::memory_order_relaxed))
        return {std::nullopt, true};
    qint64 total = 0;
    for (;;) {
        const ssize_t count = read(file.get(), stream.block(), blockSize);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return {};
        }
        if (count == 0)
            return {stream.finish(), false};
        stream.add(stream.block(), size_t(count));
        if (abortFlag.load(std::memory_order_relaxed))
            return {std::nullopt, true};
        total += count;
        // A short read that reaches the size the file had when opened is its end: the read
        // that would return nothing is saved, one system call per file.
        if (size_t(count) < blockSize && total == status.st_size)
            return {stream.finish(), false};
    }
}

DigestResult calculateLinkMD5(int directoryFd, const char* name) {
    Md5Stream& stream = Md5Stream::forThisThread();
    const ssize_t length = readlinkat(directoryFd, name, stream.block(), blockSize);
    if (length < 0 || size_t(length) == blockSize)
        return {};
    stream.start();
    stream.add(stream.block(), size_t(length));
    return {stream.finish(), false};
}

Md5Digest md5OfBytes(const QByteArray& bytes) {
    Md5Stream& stream = Md5Stream::forThisThread();
    stream.start();
    stream.add(bytes.constData(), size_t(bytes.size()));
    return stream.finish();
}

QString md5Text(const Md5Digest& digest) {
    static const char hexDigits[] = "0123456789abcdef";
    QString text(32, Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char byte : digest) {
        *out++ = QLatin1Char(hexDigits[byte >> 4]);
        *out++ = QLatin1Char(hexDigits[byte & 0xf]);
    }
    return text;
}

std::optional<Md5Digest> md5FromText(QAnyStringView text) {
    return text.visit([](auto view) -> std::optional<Md5Digest> {
        if (view.size() != 32)
            return std::nullopt;
        const auto nibble = [](char32_t u) -> int {
            if (u >= '0' && u <= '9')
                return int(u - '0');
            if (u >= 'a' && u <= 'f')
                return int(u - 'a' + 10);
            return -1;
        };
        const auto unit = [&](qsizetype i) {
            if constexpr (std::is_same_v<decltype(view), QStringView>)
                return char32_t(view[i].unicode());
            else
                return char32_t(static_cast<unsigned char>(view.data()[i]));
        };
        Md5Digest digest{};
        for (qsizetype i = 0; i < 16; ++i) {
            const int high = nibble(unit(2 * i));
            const int low = nibble(unit(2 * i + 1));
            if (high < 0 || low < 0)
                return std::nullopt;
            digest[size_t(i)] = static_cast<unsigned char>(high << 4 | low);
        }
        return digest;
    });
}
