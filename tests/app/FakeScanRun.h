#pragma once

#include "app/ScanRun.h"

#include <memory>

// A scan that runs only when the test says so: it records what it was asked and ends with
// the groups the test hands it.
class FakeScanRun : public ScanRun {
public:
    struct Record {
        std::vector<std::shared_ptr<FilePathNode>> entries;
        ScanOptions options;
        bool started = false;
        bool aborted = false;
        bool waited = false;
        ScanProgress progress;
        GroupList groups;
    };

    explicit FakeScanRun(std::shared_ptr<Record> record) : record(std::move(record)) {}
    void start() override { record->started = true; }
    void abort() override { record->aborted = true; }
    void wait() override { record->waited = true; }
    ScanProgress progress() const override { return record->progress; }
    GroupList takeGroups() override { return std::move(record->groups); }
    // Ends the scan as the real one does: `finished` is delivered through the event loop.
    void finish() { QMetaObject::invokeMethod(this, &ScanRun::finished, Qt::QueuedConnection); }

    std::shared_ptr<Record> record;
};

// The factory for the controller, keeping hold of the last run it made.
struct FakeScanRunFactory {
    FakeScanRun* last = nullptr;
    std::shared_ptr<FakeScanRun::Record> lastRecord;

    ScanRunFactory factory() {
        return [this](std::vector<std::shared_ptr<FilePathNode>> entries,
                      const ScanOptions& options) -> std::unique_ptr<ScanRun> {
            lastRecord = std::make_shared<FakeScanRun::Record>();
            lastRecord->entries = std::move(entries);
            lastRecord->options = options;
            auto run = std::make_unique<FakeScanRun>(lastRecord);
            last = run.get();
            return run;
        };
    }
};

// A group whose shown members are `count` made-up files.
inline std::shared_ptr<DuplicateGroup> groupOf(int count) {
    auto group = DuplicateGroup::init();
    for (int i = 0; i < count; ++i) {
        auto file = std::make_shared<FileInfoNode>();
        file->filePath = QStringLiteral("/made/up/%1").arg(i);
        file->fileSize = 100;
        group->addMember(file);
    }
    return group;
}
