/*
 * Finds sounds by name, first among the audio files and then among the recipes. The folder source
 * reads files through LoadFile, which chooses the class; a recipe is wrapped in an AudioData with
 * default settings.
 */
#include "core/audio/AudioDataSource.h"

#include "core/feedback/FeedbackData.h"

namespace Core {
namespace {

template <class T>
void LoadAs(const Reader& reader, const AssetSource::Keep& keep) {
    Owned<T> asset = Make<T>();
    // Taken before the move, which leaves `asset` empty; the fields are then read into the object
    // already handed over.
    T& fields = *asset;
    keep(std::move(asset));
    ReadInto(reader, fields);
}

void LoadFile(const Reader& reader, const AssetSource::Keep& keep) {
    // The key's presence alone decides the class; its value is read later with the other fields.
    if (reader.GetJson().contains("presetType"))
        LoadAs<AudioFeedbackData>(reader, keep);
    else
        LoadAs<AudioData>(reader, keep);
}

class AudioDataSource final : public AssetSource {
public:
    std::vector<std::string> ListNames() override { return _files->ListNames(); }
    bool Contains(const std::string& name) override { return _files->Contains(name) || Assets::Find<Sound>(name); }

    void Load(const std::string& name, const Keep& keep) override {
        // A file wins over a recipe of the same name.
        if (_files->Contains(name))
            return _files->Load(name, keep);
        Owned<AudioData> plain = Make<AudioData>();
        plain->clips = {&Assets::Get<Sound>(name)};
        keep(std::move(plain));
    }

private:
    std::unique_ptr<AssetSource> _files = MakeFolderSource("audio/", LoadFile);
};

} // namespace

std::unique_ptr<AssetSource> MakeAudioDataSource() {
    return std::make_unique<AudioDataSource>();
}

} // namespace Core
