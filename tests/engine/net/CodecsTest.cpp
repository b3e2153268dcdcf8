/*
 * Checks the encodings, hashes, ciphers, compressors and parsers against fixed outside values,
 * then against damaged or oversized input. Most tests go the same way: read a known sample, take
 * our own output back in, then spoil the input and expect a CodecError. Where a decompressor takes
 * a number as its last argument, that is the most bytes it may unpack.
 */
#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Cipher.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/net/codecs/Gzip.h"
#include "engine/net/codecs/Hash.h"
#include "engine/net/codecs/Hex.h"
#include "engine/net/codecs/Lzma.h"
#include "engine/net/codecs/Url.h"
#include "engine/net/codecs/WireJson.h"
#include "engine/net/codecs/Zip.h"

#include <gmock/gmock.h>

// The expected values were computed with openssl, Python and xz: our client and server could agree on a mistake.
namespace Engine {
namespace {

// 23 bytes long, which the size limits below are measured against.
const std::string Swings = "swing swing swing swing";

TEST(Base64, WritesEachFormAndReadsThemAll) {
    // These bytes need both characters in which the two alphabets differ, and four bytes leave one
    // over from a group of three, so padding shows too. The mixed case checks that Hex takes
    // either.
    const std::string bytes = Hex::Decode("fbff00FE");
    for (const auto& [form, text] : {std::pair{Base64::Form::Standard, "+/8A/g=="},
                                     {Base64::Form::UrlPadded, "-_8A_g=="},
                                     {Base64::Form::Url, "-_8A_g"}}) {
        EXPECT_EQ(Base64::Encode(bytes, form), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // A lone character holds six bits, too few for a byte. The others have padding or a space
    // where none may stand.
    for (const char* malformed : {"a", "ab=c", "ab c", "====", "abcd="})
        EXPECT_THROW(Base64::Decode(malformed), CodecError) << malformed;
}

TEST(Hash, AgreesWithOtherImplementations) {
    EXPECT_EQ(Hex::Encode(Hash::Md5("ball")), "7a10ea1b9b2872da9f375002c44ddfce");
    EXPECT_EQ(Hex::Encode(Hash::Sha1("ball")), "8bec0406497ccf8bb93933005b504d85785dfc14");
    EXPECT_EQ(Hex::Encode(Hash::Sha256("ball")), "e9de08263f4ad49131d3dd1dc28694d26baa1e9c3033f39a4885d7690b06d5b3");
    EXPECT_EQ(Hex::Encode(Hash::HmacSha1("key", "ball")), "1e05feb30a126379366b44abf97f4590140c8f5f");
    EXPECT_EQ(Hex::Encode(Hash::HmacSha256("key", "ball")),
              "b342b1a45eb290ccd86c39418a131012eda67eec85881fb827043da48c05ab6c");
    EXPECT_THROW(Hash::Md5OfFile("no/such/file"), std::runtime_error);
}

TEST(Cipher, OpensOnlyWhatItsSecretSealed) {
    const Cipher cipher("secret");
    EXPECT_EQ(cipher.Decipher(Base64::Decode("MDEyMzQ1Njc4OWFid+c/Ukl08ZRfX35tCu0rAkpaSAw=")), "ball");
    EXPECT_EQ(cipher.Decipher(cipher.Encipher("")), "");

    std::string sealed = cipher.Encipher(Swings);
    EXPECT_EQ(cipher.Decipher(sealed), Swings);
    // Sealing the same text twice must not give the same bytes, so no test can compare fresh
    // output with a fixed value. The sample above is therefore only deciphered.
    EXPECT_NE(sealed, cipher.Encipher(Swings));
    EXPECT_THROW(Cipher("another").Decipher(sealed), CodecError);
    EXPECT_THROW(cipher.Decipher(sealed.substr(0, 20)), CodecError);
    // One flipped bit has to be noticed, not turned into slightly different text.
    sealed[14] ^= 1;
    EXPECT_THROW(cipher.Decipher(sealed), CodecError);
}

TEST(Gzip, ReadsForeignDataAndRefusesDamageAndBombs) {
    const std::string foreign = Base64::Decode("H4sIAAAAAAACAysuz8xLVyhGJwFb8pk6FwAAAA==");
    // The limit equals the unpacked size, so a limit that is just reached still passes.
    EXPECT_EQ(Gzip::Decompress(foreign, Swings.size()), Swings);
    EXPECT_EQ(Gzip::Compress(Swings).substr(10), foreign.substr(10)); // the header names the system and the level
    // Even one byte missing from the end is an error, although all of the text comes before it.
    EXPECT_THROW(Gzip::Decompress(foreign.substr(0, foreign.size() - 1), 100), CodecError);
    EXPECT_THROW(Gzip::Decompress("", 100), CodecError);
    // A mebibyte of one letter packs very small but unpacks to 1,048,576 bytes, over the limit of
    // 100,000. The limit has to be held against the output, not the input.
    EXPECT_THROW(Gzip::Decompress(Gzip::Compress(std::string(1 << 20, 'a')), 100'000), CodecError);
}

TEST(Lzma, ReadsForeignDataAndWritesTheLengthInTheHeader) {
    EXPECT_EQ(Lzma::Decompress(Base64::Decode("XQBAAAD//////////wA5nclWi0796eNRQf//+bfgAA=="), 100), Swings);

    const std::string ours = Lzma::Compress(Swings, 0x4000);
    EXPECT_EQ(Hex::Encode(ours), "5d00400000170000000000000000399dc9568b4efde9d5f48000"); // xz reads this
    EXPECT_EQ(Lzma::Decompress(ours, 100), Swings);
    EXPECT_EQ(Lzma::Decompress(Lzma::Compress("", 0x4000), 100), "");
    // Ten bytes are too few for the 23 that come out.
    EXPECT_THROW(Lzma::Decompress(ours, 10), CodecError);
    // Keeps 18 of the 26 bytes, so the data ends early.
    EXPECT_THROW(Lzma::Decompress(ours.substr(0, 18), 100), CodecError);
}

TEST(Zip, ReadsSoundArchivesOnly) {
    std::string archive = Base64::Decode(
        "UEsDBBQAAAAAAAAAIQBbSDJ0BAAAAAQAAAADAAAAYS9iYmFsbFBLAQIUAxQAAAAAAAAAIQBbSDJ0BAAAAAQAAAADAAAAAAAA"
        "AAAAAACAAQAAAABhL2JQSwUGAAAAAAEAAQAxAAAAJQAAAAAA");
    EXPECT_EQ(Zip::Read(archive, 4), (Zip::Entries{{"a/b", "ball"}}));
    // The one entry unpacks to four bytes, so a limit of three is the first to fail.
    EXPECT_THROW(Zip::Read(archive, 3), CodecError);
    // Turns the content into "wall" at the same length, so only a check of the content itself can
    // tell.
    archive[archive.find("ball")] = 'w';
    EXPECT_THROW(Zip::Read(archive, 4), CodecError);
    EXPECT_THROW(Zip::Read("", 4), CodecError);

    const std::string escaping = Base64::Decode(
        "UEsDBBQAAAAAAAAAIQCDFtyMAQAAAAEAAAAEAAAALi4vYnhQSwECFAMUAAAAAAAAACEAgxbcjAEAAAABAAAABAAAAAAAAAAA"
        "AAAAgAEAAAAALi4vYlBLBQYAAAAAAQABADIAAAAjAAAAAAA=");
    EXPECT_THROW(Zip::Read(escaping, 100), CodecError);
}

TEST(Url, EncodesAndDecodesParameters) {
    const Url::Parameters parameters{{"a b", "x&y=é+"}, {"Az09-._~", ""}};
    // A space becomes %20 and never a plus, and é becomes the two bytes of its UTF-8 form.
    EXPECT_EQ(Url::EncodeParameters(parameters), "a%20b=x%26y%3D%C3%A9%2B&Az09-._~=");
    // Reading is more lenient than writing: a plus is a space, hex digits may be lower case, an
    // empty pair is skipped and a name without "=" has an empty value.
    EXPECT_EQ(Url::DecodeParameters("a+b=x%26y=%c3%A9%2B&&Az09-._~"), parameters);
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(Url::Decode("100%zz%4"), "100%zz%4");
    // As a path segment, two dots would climb a level instead of naming something.
    EXPECT_THROW(Url::EncodeSegment(".."), std::invalid_argument);
}

TEST(Url, AllowsPlainHttpOnLoopbackOnly) {
    for (const char* safe : {"https://game.invalid/a", "HTTP://LocalHost:80", "http://127.0.0.9/", "http://[::1]:1/"})
        EXPECT_TRUE(Url::Parse(safe).value().IsSafeToFetch()) << safe;
    // The second only begins like a loopback address, and in the third the address is the user
    // name before the real host. Text that does not parse falls back to an empty Url, which must
    // be refused as well.
    for (const char* unsafe : {"http://game.invalid", "http://127.0.0.1.game.invalid", "http://127.0.0.1@game.invalid",
                               "file:///etc/passwd", "ftp://localhost/", "localhost", ""})
        EXPECT_FALSE(Url::Parse(unsafe).value_or(Url{}).IsSafeToFetch()) << unsafe;
}

TEST(WireJson, RefusesHostileDocumentsAndWrongTypes) {
    // Nesting this deep could exhaust the stack of a parser that recurses.
    EXPECT_THROW(WireJson::Parse(std::string(100'000, '[') + std::string(100'000, ']')), CodecError);
    EXPECT_THROW(WireJson::ParseObject("[]"), CodecError);
    // Brackets inside a string are not nesting, even after an escaped quote. That quote and the
    // 100 brackets make 101 characters.
    EXPECT_EQ(WireJson::Parse("\"\\\"" + std::string(100, '[') + "\"").get<std::string>().size(), 101u);

    const Json object = WireJson::Parse(R"({"text": "a", "huge": 1e300, "none": null})");
    // A null counts as a missing value and gives the fallback.
    EXPECT_EQ(WireJson::Integer(object, "none", 7), 7);
    EXPECT_THROW(WireJson::Integer(object, "huge"), CodecError);
    EXPECT_THROW(WireJson::Elements(object, "text"), CodecError);
}

TEST(Entropy, RepeatsOnlyForTheSameSeedAndLaunch) {
    const auto firstGuid = [](int seed, int launch) {
        // Seeding starts the sequence over, so the helper returns the first GUID of that seed and
        // launch.
        Entropy::UseSeed(seed, launch);
        return Entropy::NewGuid();
    };
    const std::string guid = firstGuid(1, 0);
    // The fixed 4 and the choice of 8, 9, a or b mark a random GUID of version 4.
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, Entropy::NewGuid());
    EXPECT_NE(guid, firstGuid(2, 0));
    EXPECT_NE(guid, firstGuid(1, 1));
    EXPECT_EQ(guid, firstGuid(1, 0));
    // The source is shared by the whole process, so the seed would otherwise stay in force after
    // this test.
    Entropy::UseSystem();
    EXPECT_NE(Entropy::NewToken(), Entropy::NewToken());
}

} // namespace
} // namespace Engine
