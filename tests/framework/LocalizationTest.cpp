/*
 * Checks which language the game starts in, how subscribers follow a switch and whether the
 * language files match. The manager is created inside a HeadlessRun, which supplies the device's
 * locale and the settings, and after that the static Loc answers for the current language.
 */
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Settings.h"
#include "framework/localization/Loc.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace PlexaGames {
namespace {

using namespace Engine;
using Corvane::Managers::LocalizationManager;
using enum SystemLanguage;

constexpr int menuText = 1000;

// A stored choice that this version lacks is kept for a version that has it.
TEST(Localization, StartsInTheStoredThenTheDevicesThenEnglish) {
    // Stored names match in any letter case, and the proper spelling is written back. Norwegian is
    // taken from the locale nb. French is a known language without a file here, so it falls back
    // to English whether it was stored or came from the device.
    const struct {
        const char *stored, *locale, *chosen, *kept;
    } cases[] = {{"", "nb", "Norwegian", "Norwegian"},
                 {"", "fr", "English", "English"},
                 {"gERMAN", "nb", "German", "German"},
                 {"Klingon", "es", "Spanish", "Klingon"},
                 {"French", "xx", "English", "French"}};
    for (const auto& test : cases) {
        HeadlessRun run;
        run.host.locale = test.locale;
        if (*test.stored) {
            Settings::SetString("localization", test.stored);
            Settings::Save();
        }
        LocalizationManager::Create();
        // Makes the next read come from what the manager really saved.
        Settings::Forget();
        EXPECT_EQ(Settings::GetString("localization"), test.kept);
        EXPECT_EQ(Loc::currentLanguage()->file, test.chosen + std::string(".json"));
    }
}

// Collects each text with a space after it, so that repeated, missing and empty calls all show.
// Being an Owner ties the subscriptions to its lifetime.
struct Label : Owner {
    void Show(const std::string& text) { shown += text + ' '; }
    std::string shown;
};

TEST(Localization, SubscribersFollowEachRealSwitch) {
    const Support::LogCapture log;
    const HeadlessRun run;
    LocalizationManager::Create();
    Label label;
    Loc::Get(menuText, &label, &Label::Show);
    // The same method may subscribe twice and is then called twice. Get also delivers the present
    // text at once, whereas OnSwitch waits for a switch.
    Loc::Get(menuText, &label, &Label::Show);
    Loc::Get(-1, &label, &Label::Show);
    Loc::OnSwitch(&label, [&](const LanguageDefinition& language) { label.Show(language.name); });
    {
        // Hears the present text and is destroyed before the switch, so "once" must not come a
        // second time.
        Label gone;
        Loc::Get(menuText, &gone, [&](const std::string&) { label.Show("once"); });
    }
    Loc::Load(German);
    // Loading the language already in use calls nobody.
    Loc::Load(German);
    // Takes away one of the two equal subscriptions, so "Meny" appears once where "Menü" appeared
    // twice. The failed switch to French adds nothing.
    Loc::Forget(menuText, &label, &Label::Show);
    Loc::Load(French);
    Loc::Load(Norwegian);
    EXPECT_EQ(label.shown, "Menu Menu once Menü Menü Deutsch Meny Norsk ");
    EXPECT_THAT(log.problems, testing::EndsWith("Missing language file for French\n"));
    EXPECT_EQ(Loc::Get(-1), "");
}

TEST(Localization, EveryLanguageHasEveryText) {
    const LocalizationHelper files;
    const std::vector<Locals> languages = files.GetLocals(files.ReadManifest().languages);
    EXPECT_EQ(languages.size(), 4u);
    EXPECT_THAT(LocalizationHelper::GetOrphanIDs(languages), testing::IsEmpty());
    // Shows that the check above can fail at all. Text 2 is missing from the third language and is
    // reported once for each of the two that have it. The order of the texts does not matter.
    EXPECT_THAT(LocalizationHelper::GetOrphanIDs(
                    {Locals().Add(1, "").Add(2, ""), Locals().Add(2, "").Add(1, ""), Locals().Add(1, "")}),
                testing::ElementsAre(2, 2));
}

}  // namespace
}  // namespace PlexaGames
