/*
 * Checks what the game hands to the device and what it keeps in the data folder: links and mails,
 * the outbox of JSON records, haptic pulses and the locale. In these tests nothing really opens or
 * shakes, as links are recorded by the opener and pulses land in the outbox, where they can be
 * read back.
 */
#include "engine/platform/device/DeviceInfo.h"
#include "engine/platform/device/Haptics.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Outbox.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using DeviceTest = Testing::EngineTest;

TEST_F(DeviceTest, OnlyWebLinksAndOurOwnMailsAreOpened) {
    UrlOpener& opener = System<UrlOpener>();
    // Refused for having no host, another scheme or none, a line break, or plain http to a host
    // that is not loopback.
    for (const char* link : {"", "https://", "file:///etc/passwd", "--help", "mailto:a@b.invalid", "https://a\nb",
                             "http://plain.invalid/terms"})
        EXPECT_FALSE(opener.Open(link)) << link;
    opener.Open("HTTPS://chat.invalid/join?a=1");
    opener.Open("http://127.0.0.1:8080/terms");
    // The question mark in the address is escaped, so it cannot start parameters of its own.
    opener.OpenMail("help@ringshot.invalid?attach=x", "A & B", "é\n");

    EXPECT_THAT(opener.GetRecorded(),
                testing::ElementsAre("HTTPS://chat.invalid/join?a=1", "http://127.0.0.1:8080/terms",
                                     "mailto:help@ringshot.invalid%3Fattach%3Dx?subject=A%20%26%20B&body=%C3%A9%0A"));
}

TEST_F(DeviceTest, TheOutboxKeepsOnlyTheLatestRecords) {
    // Ten of these alone fill a file, so with their other fields only nine records fit.
    const std::string padding(Outbox::MaxFileBytes / 10, 'x');
    for (int number = 0; number < 50; ++number)
        Outbox::Append("events", {{"number", number}, {"padding", padding}});

    const std::vector<Json> kept = Outbox::Read("events");
    ASSERT_THAT(kept.size(), testing::AllOf(testing::Ge(9u), testing::Lt(20u)));
    // The records that are left are the last ones without a gap: if 15 are kept, the first is
    // number 35.
    EXPECT_EQ(kept.front()["number"], 50 - kept.size());
    EXPECT_EQ(kept.back()["number"], 49);
}

TEST_F(DeviceTest, TheOutboxWritesThroughNoLinkOutOfTheDataFolder) {
    const std::filesystem::path folder = GetDataFolder() / "outbox";
    // A neighbour of the data folder, so it has to be removed by hand at the end.
    const std::filesystem::path outside =
        GetDataFolder().parent_path() / (GetDataFolder().filename().string() + "-out");
    std::filesystem::create_directories(folder);
    Files::WriteAtomically(outside, "mine\n");
    // Stands exactly where the outbox keeps its events.
    std::filesystem::create_symlink(outside, folder / "events.jsonl");

    Outbox::Append("events", {{"number", 1}});
    EXPECT_EQ(Files::Read(outside), "mine\n");
    // Reading does not follow the link either.
    EXPECT_THAT(Outbox::Read("events"), testing::IsEmpty());
    std::filesystem::remove(outside);
}

TEST_F(DeviceTest, HapticsObeyThePlayersSwitch) {
    Haptics& haptics = System<Haptics>();
    haptics.Play(HapticPreset::None);
    haptics.Play(HapticPreset::HeavyImpact);
    // Of the three calls only the middle one counts: None is no pulse, and the last comes after
    // the switch.
    haptics.isEnabled = false;
    haptics.Play(HapticPreset::Success);

    const std::vector<Json> pulses = Outbox::Read("haptics");
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0]["preset"], "HeavyImpact");
}

TEST_F(DeviceTest, TheLocaleComesFromTheSystemsNameForIt) {
    DeviceInfo& device = System<DeviceInfo>();
    device.SetSystemLocale("pt_BR.UTF-8");
    // Names no language, so the locale set before it stays.
    device.SetSystemLocale("C.UTF-8");

    // The encoding is dropped and the underscore becomes a hyphen.
    EXPECT_EQ(device.locale, "pt-BR");
    EXPECT_EQ(device.GetLanguage(), "pt");
    EXPECT_EQ(device.GetCountry(), "BR");
}

} // namespace
} // namespace Engine
