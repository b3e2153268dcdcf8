/*
 * Sets preferences, relaunches the engine and checks what comes back, then does the same with
 * files that are damaged, linked elsewhere or partly unreadable. Values are held in memory until a
 * flush, a pause or a relaunch writes them, and the file is read at the first use after a launch.
 * So a test that plants a file does it before it calls Get.
 */
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;

struct PreferencesTest : Testing::EngineTest {
    static Preferences& Get() { return System<Preferences>(); }

    std::filesystem::path path = GetDataFolder() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossLaunches) {
    Get().SetInt("count", -3);
    Get().SetFloat("volume", 1);
    // JSON has no form for this value, and it must not spoil the file for the others.
    Get().SetFloat("broken", std::nanf(""));
    Get().SetString("name", "\"Zoë\"\n");
    Get().SetInt("gone", 1);
    Get().Delete("gone");
    Relaunch();

    EXPECT_EQ(Get().GetInt("count"), -3);
    EXPECT_EQ(Get().GetFloat("volume"), 1);
    // A float of 1 stays a float: asked for as an int, it gives the fallback.
    EXPECT_EQ(Get().GetInt("volume", 9), 9);
    EXPECT_EQ(Get().GetString("name"), "\"Zoë\"\n");
    EXPECT_FALSE(Get().Has("gone"));

    Get().DeleteAll();
    Relaunch();
    EXPECT_FALSE(Get().Has("count"));
}

TEST_F(PreferencesTest, APauseWritesEvenWhatItsOtherListenersSet) {
    Get().SetInt("before", 1);
    // This listener sets its value during the pause itself, so the file must be written after all
    // listeners have run.
    Application::Get().OnPause.Subscribe(Owner::Process(), [] { Get().SetInt("during", 1); });
    // Setting a value does not write the file yet.
    EXPECT_EQ(Files::Read(path), std::nullopt);

    Application::Get().SetPaused(true);
    EXPECT_THAT(Files::Read(path), Optional(AllOf(HasSubstr("before"), HasSubstr("during"))));
}

TEST_F(PreferencesTest, AFailedFlushIsReportedAndMadeUpFor) {
    Get().SetInt("count", 1);
    {
        const Files::ScopedWriteFault fault{Files::WriteFault::DiskFull};
        EXPECT_FALSE(Get().Flush());
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // Nothing was set in between, so the failed flush must have kept its changes marked as
    // unwritten.
    EXPECT_TRUE(Get().Flush());
    EXPECT_THAT(Files::Read(path), Optional(HasSubstr("count")));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // Empty, cut off, and valid JSON that is not an object.
    for (const char* damaged : {"", R"({"a": 1, "b)", "[1]"}) {
        Relaunch();
        // Written after the relaunch, which could otherwise write its own values over it.
        Files::WriteAtomically(path, damaged);

        EXPECT_FALSE(Get().Has("a")) << damaged;
        EXPECT_THAT(TakeWarnings(), SizeIs(1));
        EXPECT_EQ(Files::Read(path.string() + ".damaged"), damaged);
    }
}

TEST_F(PreferencesTest, ADamagedFileGoesOnFromItsPreviousCopy) {
    Relaunch();
    Files::WriteAtomically(Files::GetPreviousPath(path), R"({"a": 1})");
    Files::WriteAtomically(path, R"({"a": 2, "b)");
    const std::filesystem::path outside = path.parent_path() / "outside.json";
    // The second round has a file that is sound in itself but is a link, and that is treated as
    // damage too: the value must be 1 from the previous copy, not 3 from outside.
    for (const bool isLinkedOut : {false, true}) {
        if (isLinkedOut) {
            Relaunch(); // which writes the file whole again
            Files::WriteAtomically(outside, R"({"a": 3})");
            std::filesystem::remove(path);
            std::filesystem::create_symlink(outside, path);
        }
        Relaunch();
        EXPECT_EQ(Get().GetInt("a"), 1);
        EXPECT_TRUE(Get().WasDamaged());
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged"), HasSubstr("previous copy")));
        // Clears the way for the next round, which sets a file aside under the same name.
        std::filesystem::remove(path.string() + ".damaged");
    }
}

TEST_F(PreferencesTest, AValueOfNoKnownTypeIsLeftOutAlone) {
    Relaunch();
    // Four of the seven have a type that preferences cannot hold, and each costs one warning and
    // only itself.
    Files::WriteAtomically(path, R"({"a": 1, "b": true, "c": null, "d": [1], "e": {}, "f": "kept", "g": 0.5})");

    EXPECT_EQ(Get().GetInt("a"), 1);
    EXPECT_EQ(Get().GetString("f"), "kept");
    EXPECT_EQ(Get().GetFloat("g"), 0.5f);
    for (const char* odd : {"b", "c", "d", "e"})
        EXPECT_FALSE(Get().Has(odd)) << odd;
    EXPECT_THAT(TakeWarnings(), SizeIs(4));
    // The file as a whole was readable, so it is not set aside.
    EXPECT_EQ(Files::Read(path.string() + ".damaged"), std::nullopt);
}

} // namespace
} // namespace Engine
