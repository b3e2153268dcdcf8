/*
 * Reads and writes a sound as its recipe alone; the length is worked out once, on reading.
 */
#include "engine/audio/Sound.h"

#include "engine/data/Codec.h"

namespace Engine {

void Sound::Read(const Reader& reader) {
    ReadInto(reader, _recipe);
    _length = _recipe.GetLength();
}

Json Sound::Write() const {
    return ToJson(_recipe);
}

} // namespace Engine
