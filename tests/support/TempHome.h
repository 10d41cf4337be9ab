#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QByteArray>
#include <map>

// Points HOME and the XDG folders into a fresh temporary folder for the life of the
// object, so a test never touches the real home. Restores the old values afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir.path(); }
    QString home() const { return dir.path() + "/home"; }
    // Writes `contents` to `relative` under the temporary folder, making its folders.
    QString writeFile(const QString& relative, const QByteArray& contents) const;

private:
    QTemporaryDir dir;
    std::map<QByteArray, std::pair<bool, QByteArray>> saved;
};
