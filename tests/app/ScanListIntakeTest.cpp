/*
 * Checks how ScanListIntake filters offered paths before adding them to a ScanList, through both
 * its drop and panel entry points, and which alert it picks for what was left out. Each table row
 * builds a fresh list, pre-lists some paths, runs one intake, then compares the list's order, the
 * refusal text, the prompt flags and the save flag. A second test follows the Photos-library flag
 * as entries are removed. The last maps each prompt-flag combination to its alert texts and
 * buttons.
 */
#include "app/ScanListIntake.h"
#include "AppTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// Picks which entry point a row runs: dropIntake or panelIntake.
enum class Intake { Drop, Panel };

// One row of the table. listedAfter must match the list in order. In every refusing row below,
// prompt is nullopt.
struct IntakeCase {
    const char* name;
    Intake intake;
    QStringList listedBefore; // relative to home
    QStringList offered;      // relative to home, "/" as it is
    QStringList listedAfter;  // relative to home, "" for home itself
    // Empty when nothing was refused. Otherwise it is one of ScanListIntake's refusal texts,
    // compared exactly.
    QString refusal;
    std::optional<AddPathPromptInfo> prompt;
    // False in the rows where a Trash path refused the intake or a refusal stopped the panel. A
    // drop that skips a second Photos library still saves.
    bool save;
};

class ScanListIntakeTest : public ::testing::Test {
protected:
    // Creates every folder the rows offer, so each offered path exists on disk. "a" and "A" are
    // separate folders.
    void SetUp() override {
        for (const char* folder :
             {"A", "a", "B", "C", "Excluded/sub", "Lib1.photoslibrary", "Lib2.photoslibrary",
              "Old.migratedphotolibrary", ".local/share/Trash/files/gone"})
            env.makeFolder(folder);
    }
    // Maps a relative name to an absolute path: "/" stays root, "" gives home, and anything else
    // goes under home. For example, "A" becomes <home>/A.
    QString path(const QString& relative) const {
        if (relative == "/")
            return relative;
        return relative.isEmpty() ? env.home.home() : env.home.home() + "/" + relative;
    }
    QStringList paths(const QStringList& relatives) const {
        QStringList all;
        for (const QString& relative : relatives)
            all.append(path(relative));
        return all;
    }
    // The exclusion rule matches <home>/Excluded itself and anything below it. It matches by whole
    // component, so <home>/ExcludedX does not match.
    ScanListIntake::ExclusionTest excludedFolder() const {
        const QString excluded = path("Excluded");
        return
            [excluded](const QString& p) { return p == excluded || p.startsWith(excluded + "/"); };
    }

    AppTestEnvironment env;
};
} // namespace

TEST_F(ScanListIntakeTest, AppliesEveryCheckOfBothIntakes) {
    // Read from the rows below, the three flags mean: an offered path was excluded, every offered
    // path went in, and at least one went in.
    const AddPathPromptInfo allAdded{false, true, true};
    const IntakeCase cases[] = {
        {"plain folders", Intake::Drop, {}, {"A", "B"}, {"A", "B"}, {}, allAdded, true},
        {"same path twice in one drop",
         Intake::Drop,
         {},
         {"A", "A"},
         {"A"},
         {},
         AddPathPromptInfo{false, false, true},
         true},
        {"already listed",
         Intake::Drop,
         {"A"},
         {"A"},
         {"A"},
         {},
         AddPathPromptInfo{false, false, false},
         true},
        {"paths differing in case are different paths",
         Intake::Drop,
         {"A"},
         {"a"},
         {"A", "a"},
         {},
         allAdded,
         true},
        {"excluded path",
         Intake::Drop,
         {},
         {"Excluded/sub", "B"},
         {"B"},
         {},
         AddPathPromptInfo{true, false, true},
         true},
        {"root means home", Intake::Drop, {}, {"/"}, {""}, {}, allAdded, true},
        {"a path in the Trash refuses the drop",
         Intake::Drop,
         {},
         {"B", ".local/share/Trash/files/gone"},
         {},
         ScanListIntake::trashRefusal,
         std::nullopt,
         false},
        {"second Photos library of a drop",
         Intake::Drop,
         {},
         {"Lib1.photoslibrary", "Lib2.photoslibrary", "B"},
         {"Lib1.photoslibrary", "B"},
         ScanListIntake::secondPhotosRefusal,
         std::nullopt,
         true},
        {"migrated library dropped alone is skipped",
         Intake::Drop,
         {},
         {"Old.migratedphotolibrary"},
         {},
         {},
         AddPathPromptInfo{false, false, false},
         true},
        {"chosen folders", Intake::Panel, {}, {"A", "B"}, {"A", "B"}, {}, allAdded, true},
        {"root chosen means home", Intake::Panel, {}, {"/"}, {""}, {}, allAdded, true},
        {"a Trash item that is not first still refuses",
         Intake::Panel,
         {},
         {"A", ".local/share/Trash/files/gone"},
         {},
         ScanListIntake::trashRefusal,
         std::nullopt,
         false},
        {"migrated library third of four stops the intake",
         Intake::Panel,
         {},
         {"A", "B", "Old.migratedphotolibrary", "C"},
         {"A", "B"},
         ScanListIntake::migratedRefusal,
         std::nullopt,
         false},
        {"second Photos library chosen",
         Intake::Panel,
         {"Lib1.photoslibrary"},
         {"A", "Lib2.photoslibrary", "B"},
         {"Lib1.photoslibrary", "A"},
         ScanListIntake::secondPhotosRefusal,
         std::nullopt,
         false},
        {"excluded and listed together",
         Intake::Panel,
         {"A"},
         {"Excluded/sub", "A"},
         {"A"},
         {},
         AddPathPromptInfo{true, false, false},
         true},
    };
    for (const IntakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScanList list;
        // Seeds the list directly. The Photos flag is set by hand alongside the add, because the
        // "second Photos library chosen" row depends on it.
        for (const QString& listed : paths(c.listedBefore)) {
            if (isPhotosLibraryPath(listed))
                list.isPhotosLibraryPathAdded = true;
            list.addPathInArrayToScan(listed);
        }
        ScanListIntake intake(list, excludedFolder());
        const IntakeOutcome outcome = c.intake == Intake::Drop
                                          ? intake.dropIntake(paths(c.offered))
                                          : intake.panelIntake(paths(c.offered));
        QStringList listed;
        // Collects paths in list order, so the comparison checks order as well as content.
        for (const auto& node : list.arrPathNodes)
            listed.append(node->filePath);
        EXPECT_EQ(listed, paths(c.listedAfter));
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(outcome.prompt, c.prompt);
        EXPECT_EQ(outcome.save, c.save);
    }
}

// Only removing the Photos library entry clears the flag. Removing another entry still leaves a
// second library refused.
TEST_F(ScanListIntakeTest, RemovingThePhotosLibraryLetsAnotherIn) {
    ScanList list;
    ScanListIntake intake(list, excludedFolder());
    intake.dropIntake(paths({"Lib1.photoslibrary", "A"}));
    ASSERT_TRUE(list.isPhotosLibraryPathAdded);
    list.removeFilePathNodeFromScanList(1); // "A": the library stays
    EXPECT_EQ(intake.dropIntake(paths({"Lib2.photoslibrary"})).refusal,
              ScanListIntake::secondPhotosRefusal);
    // After "A" was removed, index 0 is the library.
    list.removeFilePathNodeFromScanList(0);
    EXPECT_FALSE(list.isPhotosLibraryPathAdded);
    EXPECT_TRUE(intake.dropIntake(paths({"Lib2.photoslibrary"})).refusal.isEmpty());
    // Both earlier entries are gone, so the new library is the only node.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.arrPathNodes[0]->filePath, path("Lib2.photoslibrary"));
}

// When every path went in, no alert is shown. Otherwise the headline depends only on whether
// anything went in, while an exclusion outranks already-listed in the informative text and adds a
// second button.
TEST(ScanListPrompt, TextsFollowWhatWasLeftOut) {
    const QString listedText = "Item(s) already present in scan list";
    const QString excludedText = "Item(s) already excluded from scanning.\n\nHint: Go to "
                                 "Preferences > Exclusions to remove item(s) from Exclusion list";
    const struct {
        AddPathPromptInfo info;
        bool shown;
        QString text, informative;
        QStringList buttons;
    } cases[] = {
        {{false, true, true}, false, {}, {}, {}},
        {{false, false, true}, true, "One or more items cannot be added!", listedText, {"OK"}},
        {{false, false, false}, true, "Item(s) cannot be added!", listedText, {"OK"}},
        {{true, false, true},
         true,
         "One or more items cannot be added!",
         excludedText,
         {"OK", "Go To Preferences"}},
        {{true, false, false},
         true,
         "Item(s) cannot be added!",
         excludedText,
         {"OK", "Go To Preferences"}},
    };
    for (const auto& c : cases) {
        const std::optional<AlertRequest> prompt = ScanListIntake::promptFor(c.info);
        // Stops the row here so a missing alert is never dereferenced below.
        ASSERT_EQ(prompt.has_value(), c.shown);
        if (!prompt)
            continue;
        EXPECT_EQ(prompt->text, c.text);
        EXPECT_EQ(prompt->informativeText, c.informative);
        EXPECT_EQ(prompt->buttons, c.buttons);
    }
}
