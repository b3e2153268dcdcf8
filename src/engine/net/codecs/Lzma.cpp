/*
 * Compresses and decompresses LZMA-alone data in memory with liblzma. Both directions set up a
 * stream and leave the coding loop to Pump, which gathers the output in blocks. Compress puts the
 * header together itself and appends the raw encoder's output; Decompress lets liblzma read that
 * header.
 */
#include "engine/net/codecs/Lzma.h"

#include <lzma.h>

#include <array>
#include <memory>

namespace Engine::Lzma {
namespace {

constexpr std::size_t PropertiesSize = 5;
constexpr std::size_t LengthSize = 8;
// 128 MiB. A header that asks for a dictionary beyond this makes lzma_code fail, which Pump
// reports as damaged data.
constexpr std::uint64_t DecoderMemoryLimit = 128 << 20;

using StreamEnd = std::unique_ptr<lzma_stream, decltype(&lzma_end)>;

std::string Pump(lzma_stream& stream, std::string_view input, std::size_t maxSize) {
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();
    std::string output;
    std::array<char, 16384> block;
    for (lzma_ret status = LZMA_OK; status != LZMA_STREAM_END;) {
        stream.next_out = reinterpret_cast<std::uint8_t*>(block.data());
        stream.avail_out = block.size();
        // All input is handed over at once, hence LZMA_FINISH from the first call. When the input
        // ends too early, liblzma can make no progress and returns an error instead of looping
        // forever.
        status = lzma_code(&stream, LZMA_FINISH);
        if (status != LZMA_OK && status != LZMA_STREAM_END)
            throw CodecError("The LZMA data is damaged");
        output.append(block.data(), block.size() - stream.avail_out);
        // Tested after every block, so the output passes maxSize by at most one block before it is
        // refused.
        if (output.size() > maxSize)
            throw CodecError("The LZMA data is too large");
    }
    return output;
}

} // namespace

// liblzma's own encoder for this format leaves the length open and adds an end marker, so we write the header.
std::string Compress(std::string_view bytes, std::uint32_t dictionarySize) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = dictionarySize;
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    std::string header(PropertiesSize, '\0');
    lzma_stream stream{};
    const StreamEnd end(&stream, lzma_end);
    if (lzma_properties_encode(filters, reinterpret_cast<std::uint8_t*>(header.data())) != LZMA_OK ||
        lzma_raw_encoder(&stream, filters) != LZMA_OK)
        throw std::invalid_argument("Unusable LZMA dictionary size");
    // The length goes lowest byte first: 300 bytes give 2C 01 and six zeros.
    for (std::size_t byte = 0; byte < LengthSize; ++byte)
        header += static_cast<char>(std::uint64_t{bytes.size()} >> (8 * byte));
    return header + Pump(stream, bytes, SIZE_MAX);
}

std::string Decompress(std::string_view compressed, std::size_t maxSize) {
    lzma_stream stream{};
    const StreamEnd end(&stream, lzma_end);
    if (lzma_alone_decoder(&stream, DecoderMemoryLimit) != LZMA_OK)
        throw std::bad_alloc();
    return Pump(stream, compressed, maxSize);
}

} // namespace Engine::Lzma
