#pragma once

#include "scan/ScanEngine.h"

#include <QObject>
#include <functional>
#include <memory>

// One scan in the background, driven from the GUI thread: started once, read through
// progress() while it runs, and its groups taken once it has finished.
class ScanRun : public QObject {
    Q_OBJECT
public:
    virtual void start() = 0;
    virtual void abort() = 0;
    // Returns once the scan's thread has ended.
    virtual void wait() = 0;
    virtual ScanProgress progress() const = 0;
    // The groups found; valid once finished() has been emitted.
    virtual GroupList takeGroups() = 0;

signals:
    // Emitted on the GUI thread, once, when the scan has ended (aborted or not).
    void finished();
};

using ScanRunFactory = std::function<std::unique_ptr<ScanRun>(
    std::vector<std::shared_ptr<FilePathNode>> entries, const ScanOptions& options)>;
