/*
 * Saves five environment variables, points each one into the temporary folder's "home", and
 * restores them on destruction. writeFile writes relative to the temporary folder itself, not to
 * its "home".
 */
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const variables[] = {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_STATE_HOME"};
}

TempHome::TempHome() {
    for (const char* name : variables)
        saved[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
    const QString root = dir.path();
    QDir().mkpath(root + "/home");
    qputenv("HOME", QFile::encodeName(root + "/home"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/home/.cache"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/home/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home/.local/share"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + "/home/.local/state"));
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved) {
        // Restoring goes through every saved name, putting back the old value or removing the
        // variable.
        if (value.first)
            qputenv(name.constData(), value.second);
        else
            qunsetenv(name.constData());
    }
}

QString TempHome::writeFile(const QString& relative, const QByteArray& contents) const {
    const QString full = dir.path() + "/" + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // An open failure or a short write stops the whole test run through qFatal instead of
    // returning a path.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write fixture %s", qPrintable(full));
    return full;
}
