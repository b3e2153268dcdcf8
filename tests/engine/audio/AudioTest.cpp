/*
 * Exercises audio playback both without a device and through a loopback output whose samples the
 * test can capture. The fixture makes a one-second tone and a node that plays it on the Music
 * channel. Most tests change a source or a level and then call Listen, which lets a frame carry
 * the change to the output and measures the loudness on each side. Opening the loopback is left to
 * each test, because the first one needs its absence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Application.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        AddAssetFile("sounds/tone.json", R"({"loopLength": 1, "layers": [{"length": 1, "release": 0}]})");
        node = Instantiate(R"(<Node><AudioSource sound="tone" channel="Music"/></Node>)");
        source = node->GetComponent<AudioSource>();
    }

    /// The peaks on the left and the right, once the latest changes have settled.
    Vec2 Listen(AudioOutput& output) {
        Step();
        // The first stretch is thrown away because it may still hold the change from the old
        // loudness to the new.
        output.Capture(0.05f);
        const std::vector<float> samples = output.Capture(0.05f);
        Vec2 peaks(0);
        // Samples alternate left and right, so each step takes one pair.
        for (std::size_t i = 0; i < samples.size(); i += 2)
            peaks = glm::max(peaks, glm::abs(Vec2(samples[i], samples[i + 1])));
        return peaks;
    }

    Ref<Node> node;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, WithNoDeviceASoundLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    Time::SetTimeScale(0);
    source->pitch = 2;
    source->Play();
    // At pitch 2 the one-second tone lasts 0.5 seconds, which must run out between the 28th and
    // the 33rd step, even with game time standing still.
    Step(28);
    EXPECT_TRUE(source->IsPlaying());
    Step(5);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Step(100);
    EXPECT_TRUE(source->IsPlaying());
    node->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, StandsStillWhileTheGameIsInTheBackground) {
    AudioOutput& output = Audio::Get().OpenLoopback();
    source->Play();
    Step(10);
    Application::Get().SetPaused(true);
    EXPECT_EQ(Listen(output), Vec2(0));
    // Far longer than the tone itself, so it can only still be playing afterwards if time in the
    // background does not count.
    Clock::Advance(30);
    Application::Get().SetPaused(false);
    EXPECT_GT(Listen(output).x, 0.05f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeAndChannelsSetTheLoudnessOfWhatIsAlreadyPlaying) {
    Audio& audio = Audio::Get();
    source->loop = true;
    source->Play();
    Step(20);
    // Opened only after playing began, so the output has to take up a sound that is already under
    // way.
    AudioOutput& output = audio.OpenLoopback();
    audio.SetLevel("Music", 0);
    const float full = Listen(output).x;
    EXPECT_GT(full, 0.2f);

    // Silencing Sfx must leave this source alone, since it plays on Music. The other levels are
    // decibels that add up: -14 - 6 = -20, a factor of 0.1, and the volume of 0.5 makes it 0.05.
    audio.SetLevel("Sfx", Audio::SilentLevel);
    audio.SetLevel("Music", -14);
    audio.SetLevel("Master", -6);
    source->volume = 0.5f;
    EXPECT_NEAR(Listen(output).x / full, 0.05f, 0.002f);

    node->Destroy();
    // With the source gone, this sound names no channel and is silent, so it falls under Sfx and
    // not Music.
    audio.PlayOneShot(Assets::Get<Sound>("tone"));
    Step();
    EXPECT_LT(Listen(output).x, 1e-4f);
    EXPECT_THROW(audio.SetLevel("Voices", 0), AssetError);
}

TEST_F(AudioTest, A3DSoundComesFromItsSideOfTheListener) {
    AudioOutput& output = Audio::Get().OpenLoopback();
    const Ref<Node> ear = Instantiate("<Node><AudioListener/></Node>");
    source->is3D = true;
    node->SetPosition({10, 0, 0});
    source->Play();
    const Vec2 onTheRight = Listen(output);
    EXPECT_GT(onTheRight.y, onTheRight.x * 2);

    // Turning the listener half round puts the source, still on the same side of the world, on its
    // left. The tenfold distance must also make it quieter.
    ear->SetRotation(Math::AngleAxis(180, Axis::Up));
    node->SetPosition({100, 0, 0});
    const Vec2 farLeft = Listen(output);
    EXPECT_GT(farLeft.x, farLeft.y * 2);
    EXPECT_LT(farLeft.x, onTheRight.y / 2);
}

TEST_F(AudioTest, TracksComeFreeAgainAfterMoreSoundsThanThereAreTracks) {
    AudioOutput& output = Audio::Get().OpenLoopback();
    // More sounds at once than there are tracks. Once they have run out, a new sound must still
    // find a free track.
    for (int i = 0; i < 100; ++i)
        source->PlayOneShot(Assets::Get<Sound>("ui/click"));
    RunFor(0.5);
    output.Capture(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_GT(Listen(output).x, 0.05f);
}

TEST_F(AudioTest, LongSoundsNoLongerHeardAreForgottenOnceTheyHoldMoreThanAFewMegabytes) {
    // Twelve seconds at 44,100 samples of two bytes each come to 1,058,400 bytes, so the four
    // ambiences together hold about 4.2 million.
    constexpr std::size_t AmbienceBytes = 12 * 44100 * 2;
    for (const std::string name : {"one", "two", "three", "four"})
        AddAssetFile("sounds/" + name + ".json", R"({"loopLength": 12, "layers": [{"length": 1}]})");
    AudioOutput& output = Audio::Get().OpenLoopback();
    source->loop = true;
    source->Play();
    Step();

    const Ref<AudioSource> other =
        Instantiate(R"(<Node><AudioSource loop="true"/></Node>)")->GetComponent<AudioSource>();
    for (const char* name : {"one", "two", "three", "four"}) {
        other->sound = &Assets::Get<Sound>(name);
        other->Play();
        // A step after playing and another after stopping let the output take in each change
        // before the next sound replaces it.
        Step();
        other->Stop();
        Step();
    }
    EXPECT_LE(output.CountHeldBytes(), 3 * AmbienceBytes) << "the first ambiences are forgotten";
    EXPECT_GE(output.CountHeldBytes(), 2 * AmbienceBytes) << "the last ones stay for a while";
    // The tone was loaded before the ambiences, so age alone would have made it the first to go.
    EXPECT_GT(Listen(output).x, 0.05f) << "what plays stays";

    other->sound = &Assets::Get<Sound>("one");
    other->Play();
    EXPECT_GT(Listen(output).x, 0.05f) << "a forgotten sound is synthesised again";
}

} // namespace
} // namespace Engine
