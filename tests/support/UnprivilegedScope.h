#pragma once

#include <QString>
#include <functional>
#include <sys/types.h>

// Runs file-system calls as an ordinary user while it lives, so that permissions apply even
// when the tests run as root. Only the effective user changes, and back again at the end.
class UnprivilegedScope {
public:
    static constexpr uid_t user = 65534; // nobody

    // `prepare` runs first, still as root and only when root gives up its rights, to open to
    // the user what it must reach.
    explicit UnprivilegedScope(const std::function<void()>& prepare = {});
    ~UnprivilegedScope();
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    bool permissionsApply() const;

    // Gives `path` and everything under it to the user, as if it were the user's own.
    static bool handOver(const QString& path);

private:
    bool dropped = false;
};
