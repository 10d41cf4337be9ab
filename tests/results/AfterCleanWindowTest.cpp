/*
 * Tests the summary window shown after trashing and the texts it uses. Covered are: window and box
 * heights per kind of run, count and size labels, rate buttons taking the place of OK, bold text
 * after a colon, version-dependent library steps, and a render after a real trash run. Widgets are
 * found by object name; plain and boldPart read the produced HTML back through QTextDocument.
 */
#include "results/AfterCleanWindow.h"
#include "platform/AppFolders.h"
#include "platform/FreedesktopTrash.h"
#include "results/AfterCleanTexts.h"
#include "results/TrashRunTally.h"
#include "results/TrashSnapshot.h"

#include "QtPrinters.h"
#include "RenderToPng.h"
#include "TempHome.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// When no child has that name, it records a failure naming it and still returns the null pointer.
template <class Widget> Widget* child(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_TRUE(widget) << name;
    return widget;
}

QLabel* label(QWidget& window, const char* name) {
    return child<QLabel>(window, name);
}
QWidget* box(QWidget& window, const char* name) {
    return child<QWidget>(window, name);
}
QPushButton* button(QWidget& window, const char* name) {
    return child<QPushButton>(window, name);
}

// Drops the markup, so expectations compare only the visible text.
QString plain(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The text of `html` that is set in bold, in order.
QString boldPart(const QString& html) {
    // Walks every fragment of every block and keeps those at bold weight or heavier. Separate bold
    // runs are joined with nothing between them.
    QTextDocument document;
    document.setHtml(html);
    QString bold;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold += it.fragment().text();
    return bold;
}

// A local run in which count items were trashed, all from folders, with a fixed size text and the
// Linux version profile; tests adjust fields from here.
AfterCleanSummary localRun(int count, bool rateButtons) {
    AfterCleanSummary summary;
    summary.countTrashed = count;
    summary.countTrashedFolderItems = count;
    summary.sizeText = "2.50 MB";
    summary.showRateButtons = rateButtons;
    summary.os = linuxOsProfile();
    return summary;
}
} // namespace

TEST(AfterCleanWindow, HeightFollowsRateButtonsAndPhotosSteps) {
    // The library case is the tallest, 350 in total with a 160-pixel middle box. The two local
    // runs differ only by the 30 pixels the rate buttons add (190 versus 220).
    AfterCleanSummary photos = localRun(3, true);
    photos.isPhotosLibInTrashList = true;
    photos.showRateButtons = false;
    photos.countTrashedLibraryItems = 2;
    photos.countTrashedFolderItems = 1;
    const struct {
        const char* name;
        AfterCleanSummary summary;
        int height;
        int middleHeight;
    } cases[] = {
        {"local run", localRun(2, false), 190, 0},
        {"local run with rate offer", localRun(2, true), 220, 0},
        {"run with Photos items", photos, 350, 160},
    };
    for (const auto& c : cases) {
        AfterCleanWindow window;
        window.showCountSizeStatus(c.summary);
        EXPECT_EQ(window.height(), c.height) << c.name;
        EXPECT_EQ(box(window, "boxMainAfterClean")->height(), c.height) << c.name;
        EXPECT_EQ(box(window, "boxMiddelAfterClean")->height(), c.middleHeight) << c.name;
        // In every case the top box keeps a 140-pixel band at the top, and the bottom box ends on
        // the last pixel row, height - 1.
        EXPECT_EQ(box(window, "boxTopAfterClean")->geometry(), QRect(0, 0, window.width(), 140))
            << c.name;
        EXPECT_EQ(box(window, "boxBottomAfterClean")->geometry().bottom(), c.height - 1) << c.name;
    }
}

TEST(AfterCleanWindow, CountTextsByKindOfRun) {
    // Drive mode changes only the wording of the first label; the count 4 stays.
    AfterCleanSummary drive = localRun(4, false);
    drive.googleDriveMode = true;
    AfterCleanSummary both = localRun(5, false);
    both.isPhotosLibInTrashList = true;
    both.countTrashedFolderItems = 3;
    both.countTrashedLibraryItems = 2;
    AfterCleanSummary photosOnly = localRun(2, false);
    photosOnly.isPhotosLibInTrashList = true;
    photosOnly.countTrashedFolderItems = 0;
    photosOnly.countTrashedLibraryItems = 2;
    const struct {
        const char* name;
        AfterCleanSummary summary;
        QString first;
        QString library; // empty: the label is hidden
    } cases[] = {
        {"local", localRun(2, false), "Files & Folder Items Trashed: 2", {}},
        {"drive", drive, "Google drive Items Trashed: 4", {}},
        {"files and photos", both, "Files & Folder Items Trashed: 3",
         "Photos & Videos moved to Duplicate Marked Album: 2"},
        {"photos only", photosOnly, "Photos & Videos moved to Duplicate Marked Album: 2", {}},
    };
    // The library label shows only when both folder and library items were trashed. With no folder
    // items, the library count moves into the first label and the second label stays hidden.
    for (const auto& c : cases) {
        AfterCleanWindow window;
        window.showCountSizeStatus(c.summary);
        EXPECT_EQ(plain(label(window, "lblDupCleaned")->text()), c.first) << c.name;
        EXPECT_EQ(label(window, "lblDupCleanedLibrary")->isVisibleTo(&window), !c.library.isEmpty())
            << c.name;
        if (!c.library.isEmpty()) {
            EXPECT_EQ(plain(label(window, "lblDupCleanedLibrary")->text()), c.library) << c.name;
        }
        // The size and mistake-recovery texts are the same for every kind of run shown here.
        EXPECT_EQ(plain(label(window, "lblDupSIzeCleaned")->text()), "Space to Recover : 2.50 MB")
            << c.name;
        EXPECT_EQ(label(window, "lblInCaseMistake")->text(),
                  "In case you made mistake, you may recover the cleaned items from "
                  "Finder/iPhoto/Photos Trash.")
            << c.name;
    }
}

TEST(AfterCleanWindow, RateButtonsReplaceOk) {
    AfterCleanWindow window;
    // Both values run on one window, so showRateMeButtons(false) must undo the earlier true,
    // including which button is the default.
    for (bool show : {true, false}) {
        window.showRateMeButtons(show);
        EXPECT_EQ(button(window, "btnRateMe")->isVisibleTo(&window), show);
        EXPECT_EQ(button(window, "btnDonotRateMe")->isVisibleTo(&window), show);
        EXPECT_EQ(label(window, "lblRateAppOnStore")->isVisibleTo(&window), show);
        EXPECT_EQ(button(window, "btnOkTrash")->isVisibleTo(&window), !show);
        EXPECT_EQ(button(window, "btnRateMe")->isDefault(), show);
        EXPECT_EQ(button(window, "btnOkTrash")->isDefault(), !show);
    }
    EXPECT_EQ(button(window, "btnBackToScanAfterClean")->property("tag").toInt(), 100);
}

TEST(AfterCleanTexts, ColonAndWhatFollowsAreBold) {
    const struct {
        QString text;
        QString bold;
    } cases[] = {
        {"Space to Recover : 1.00 KB", ": 1.00 KB"},
        {"Files & Folder Items Trashed: 3", ": 3"},
        {"No colon <here>", ""},
    };
    // Bolds from the colon to the end and leaves the visible text unchanged. Text without a colon
    // gets no bold, and the angle brackets survive as text rather than being taken as markup.
    for (const auto& c : cases) {
        const QString html = AfterCleanTexts::boldAndNonBoldString(c.text);
        EXPECT_EQ(plain(html), c.text);
        EXPECT_EQ(boldPart(html), c.bold) << c.text.toStdString();
    }
    // In the steps text only the leading sentence is bold.
    const QString steps = AfterCleanTexts::boldAndNonBoldStringForStepsPhotoslibrary(
        AfterCleanTexts::photosLibrarySteps(linuxOsProfile()));
    EXPECT_EQ(boldPart(steps), "Duplicate photos have been moved to Duplicate Marked Album. To "
                               "delete them, follow the steps below");
}

TEST(AfterCleanTexts, PhotosStepsByOperatingSystem) {
    OsVersionFlags os13;
    os13.isOS13 = true;
    // With isOS13 the steps split into five lines. The second line is a single space used as a
    // spacer, and the fourth line gives step 2.
    const QStringList lines = AfterCleanTexts::photosLibrarySteps(os13).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[3], "Step 2: Click \"Duplicate Marked Photos\" album, select all photos, "
                        "click right mouse button.");
    // The Linux profile, which has only isOS11OrLater, gets the wording that tells the user to
    // hold the command key.
    EXPECT_TRUE(AfterCleanTexts::photosLibrarySteps(linuxOsProfile())
                    .contains("hold command(\u2318) key on keyboard"));
    OsVersionFlags os1015;
    os1015.isOS10_15 = true;
    // With only isOS10_15 set, the mistake-recovery text ends with a different trash name than the
    // default text checked above.
    EXPECT_TRUE(AfterCleanTexts::inCaseMistake(os1015).endsWith("Photos Bin."));
}

TEST(AfterCleanWindow, RendersSummaryAfterARealRun) {
    TempHome home;
    // minimumFileSizeInBytes is shared global state. Lowering it to 1 lets the 1500-byte files
    // through, and the old value is put back after the run.
    const quint64 savedMinimum = minimumFileSizeInBytes.exchange(1);
    auto group = DuplicateGroup::init();
    for (int i = 0; i < 3; ++i) {
        const QString path =
            home.writeFile(QString("home/pics/%1/beach.jpg").arg(i), QByteArray(1500, char('a')));
        group->addMember(FileInfoNode::initWithPathForFile(path, "beach.jpg"));
        // Member 0 keeps state 0 and the other two get 1, so two copies are trashed: 2 x 1500 =
        // 3000 bytes, the size the label shows below.
        group->children.back()->state.store(i == 0 ? 0 : 1);
    }
    // Snapshots the group, trashes through the local freedesktop trash only, then folds the
    // outcome into a tally of counts and bytes.
    TrashRun run(takeTrashSnapshot({group}),
                 TrashRoutes::localOnly(std::make_shared<FreedesktopTrash>()));
    run.run();
    const TrashRunTally tally = applyTrashRun(run);
    minimumFileSizeInBytes.store(savedMinimum);
    ASSERT_EQ(tally.countTrashed, 2);

    AfterCleanSummary summary = localRun(tally.countTrashed, true);
    summary.countTrashedFolderItems = tally.countTrashedFolderItems;
    summary.sizeText = QString("%1 bytes").arg(tally.sizeTrashed);
    AfterCleanWindow window;
    window.showCountSizeStatus(summary);
    window.show();
    EXPECT_EQ(plain(label(window, "lblDupSIzeCleaned")->text()), "Space to Recover : 3000 bytes");
    // Only requires that an image was produced.
    EXPECT_FALSE(renderToPng(&window, "after-trash-summary").isEmpty());
}
