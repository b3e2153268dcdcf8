/*
 * Compresses and decompresses whole strings through one loop, `Pump`, which is handed zlib's
 * `deflate` or `inflate` as its step. The callers set up the stream and a guard that frees it,
 * also when `Pump` throws.
 */
#include "engine/net/codecs/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace Engine::Gzip {
namespace {

// Adding 16 makes zlib write and expect a gzip wrapper in place of its own.
constexpr int WindowBitsWithGzipHeader = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                 std::size_t maxSize) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step(&stream, flush);
        // Input that is cut short ends here as well: with nothing left to read, zlib reports that
        // it cannot go on.
        if (status != Z_OK && status != Z_STREAM_END)
            throw CodecError("The gzip data is damaged");
        output.append(block.data(), block.size() - stream.avail_out);
        // Checked after every block, so output outgrows the limit by at most 16384 bytes before
        // this throws.
        if (output.size() > maxSize)
            throw CodecError("The gzip data is too large");
    }
    return output;
}

} // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBitsWithGzipHeader, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, SIZE_MAX);
}

std::string Decompress(std::string_view compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBitsWithGzipHeader) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, compressed, maxSize);
}

} // namespace Engine::Gzip
