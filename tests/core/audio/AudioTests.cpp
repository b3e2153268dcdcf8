/*
 * Plays authored sounds and checks them through the audio sources found in the scene, the volume
 * of each source, and the haptics written to the Outbox. The fixture authors a one-shot of 0.3
 * seconds and a loop with fades; the tests then step time past the points where these should
 * change.
 */
#include "../CoreTest.h"
#include "core/audio/AudioData.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/storage/Outbox.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"

namespace {

struct AudioTest : CoreTest {
    AudioTest() {
        AddAssetFile("sounds/beep.json", R"({"layers": [{"pitch": 440, "length": 0.3}]})");
        AddAssetFile("audio/hum.json",
                     R"({"clips": ["beep"], "Looped": true, "Volume": 0.8, "FadeInTime": 2, "FadeOutTime": 1})");
    }

    // Sources that have finished can still be found in the scene, so they are filtered out here
    // rather than taken as playing.
    static std::vector<Ref<AudioSource>> GetPlaying() {
        auto sources = Scenes::FindAll<AudioSource>();
        std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
        return sources;
    }
};

TEST_F(AudioTest, AOneShotCannotBeStoppedAndItsPlayerIsReused) {
    const AudioData& beep = Assets::Get<AudioData>("beep");
    beep.Play();
    beep.StopNow();
    const auto first = GetPlaying();
    ASSERT_EQ(first.size(), 1U);

    RunFor(1);
    EXPECT_THAT(GetPlaying(), IsEmpty());
    beep.Play();
    // Equal references mean that the finished source was taken up again, not that a second one was
    // made.
    EXPECT_EQ(GetPlaying(), first);
}

TEST_F(AudioTest, LoopsFadeInAndOutAcrossScenes) {
    AddAssetFile("scenes/Next.xml", "<Scene/>");
    const AudioData& hum = Assets::Get<AudioData>("hum");
    hum.Play();
    hum.Play();
    EXPECT_EQ(GetPlaying().at(0)->volume, 0);
    Scenes::Load("Next");
    RunFor(1);
    // One second into a fade of two, the volume is half of 0.8. The fade carries on although
    // another scene was loaded meanwhile.
    EXPECT_NEAR(GetPlaying().at(0)->volume, 0.4f, 0.02f);
    RunFor(1.1);
    // Each Play of the loop has its own source, hence a second one at index 1.
    EXPECT_EQ(GetPlaying().at(1)->volume, 0.8f);

    hum.Stop();
    RunFor(0.5);
    // Fading out takes one second, so half of it leaves 0.4 again, and 1.1 seconds in total end
    // both sources.
    EXPECT_NEAR(GetPlaying().at(1)->volume, 0.4f, 0.02f);
    RunFor(0.6);
    EXPECT_THAT(GetPlaying(), IsEmpty());

    hum.Play();
    hum.StopNow();
    EXPECT_THAT(GetPlaying(), IsEmpty());
}

TEST_F(AudioTest, AButtonsSoundCanBeFeltToo) {
    AddAssetFile("audio/thud.json", R"({"clips": ["beep"], "presetType": "HeavyImpact"})");
    Instantiate(R"(<Canvas><Button><AudioButton clickAudioData="thud"/></Button></Canvas>)")
        ->GetComponentInChildren<Button>()
        ->Click();
    EXPECT_EQ(GetPlaying().size(), 1U);
    EXPECT_EQ(Outbox::Read("haptics").size(), 1U);

    // Feedback without any clip is refused when the asset is loaded, not when it is played.
    AddAssetFile("audio/mute.json", R"({"presetType": "Success"})");
    EXPECT_THROW(Assets::Get<AudioData>("mute"), AssetError);
}

} // namespace
