/*
 * Tests RatePrompt against a real SettingsStore in a temporary home, with the clock supplied as a
 * lambda that reads the fixture's now field. The day gate compares the current date with the
 * stored prompt date and writes the new date only when it answers true. The offer also needs a
 * rated version different from the running one and a non-empty store URL, and rating records the
 * running version so the offer ends.
 */
#include "results/RatePrompt.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include "QtPrinters.h"
#include "TempHome.h"

#include <gtest/gtest.h>

namespace {
QDateTime at(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, 7, day), QTime(hour, minute));
}

class RatePromptTest : public testing::Test {
protected:
    // When the rated-version key is removed, reads fall back to this registered default, which
    // differs from the running version passed to each prompt.
    RatePromptTest() { store.registerDefaults({{SettingsKeys::appVersion, "0.0"}}); }

    // Builds a fresh prompt on each call; everything it remembers lives in the store and in now,
    // so separate prompts see each other's writes.
    RatePrompt prompt(const QString& storeUrl = "https://store.example/app") {
        return RatePrompt(
            store, [this] { return now; }, "1.0.0", QUrl(storeUrl));
    }

    TempHome home;
    SettingsStore store{home.path() + "/settings.ini"};
    QDateTime now;
};
} // namespace

TEST_F(RatePromptTest, DayGateAnswersOnceACalendarDay) {
    const struct {
        QDateTime now;
        bool answer;
    } steps[] = {
        {at(10, 9), true},                          // nothing recorded yet
        {at(10, 23, 59), false},                    // same day
        {at(11, 0, 1), true},                       // the next day, minutes later
        {at(11, 18), false},     {at(5, 12), true}, // a clock set back counts as another day
        {at(5, 13), false},
    };
    // Each step uses a new prompt, and afterwards the stored date must equal the step's date: a
    // true answer writes it, a false one means it was already there, including after the clock
    // moved back.
    for (const auto& step : steps) {
        now = step.now;
        EXPECT_EQ(prompt().compareDatesToShowRateUs(), step.answer)
            << step.now.toString().toStdString();
        EXPECT_EQ(store.value(SettingsKeys::qmoShowRateUs).toDateTime().date(), step.now.date());
    }
}

TEST_F(RatePromptTest, SameDayAnswerWritesNothing) {
    now = at(10, 9);
    prompt().compareDatesToShowRateUs();
    now = at(10, 15);
    EXPECT_FALSE(prompt().compareDatesToShowRateUs());
    EXPECT_EQ(store.value(SettingsKeys::qmoShowRateUs).toDateTime(), at(10, 9));
}

TEST_F(RatePromptTest, OfferNeedsTheDayGateAnUnratedVersionAndAStorePage) {
    const struct {
        const char* name;
        QString ratedVersion; // empty: the registered default
        QString storeUrl;
        bool dayGate;
        bool offer;
    } cases[] = {
        {"first time", {}, "https://store.example/app", true, true},
        {"day already used", {}, "https://store.example/app", false, false},
        {"this version rated", "1.0.0", "https://store.example/app", true, false},
        {"an older version rated", "0.9.0", "https://store.example/app", true, true},
        {"no store page in this build", {}, "", true, false},
    };
    for (const auto& c : cases) {
        // An empty ratedVersion removes the key so the registered default is read instead.
        if (c.ratedVersion.isEmpty())
            store.remove(SettingsKeys::appVersion);
        else
            store.setValue(SettingsKeys::appVersion, c.ratedVersion);
        EXPECT_EQ(prompt(c.storeUrl).offerHolds(c.dayGate), c.offer) << c.name;
    }
}

TEST_F(RatePromptTest, RatingRecordsTheRunningVersionSoTheOfferEnds) {
    // No store page: nothing is opened, only the version is recorded.
    RatePrompt rate = prompt("");
    // With an empty store URL nothing is opened, yet the running version is stored, which ends the
    // offer even with the day gate open.
    rate.rateMeOnAppStore();
    EXPECT_EQ(store.value(SettingsKeys::appVersion).toString(), "1.0.0");
    EXPECT_FALSE(prompt().offerHolds(true));
}
