#include "standins/privacy/tcf/TcString.h"

#include "engine/net/codecs/Base64.h"

namespace Standins {
namespace {

using namespace Engine;
using Deciseconds = std::chrono::duration<std::int64_t, std::deci>;

constexpr int Version = 2;
constexpr int VersionBits = 6;
constexpr int TimeBits = 36;
constexpr int FirstPurposeBit = 152;

/// Fields one after another, each with its highest bit first.
class BitWriter {
public:
    void Add(std::uint64_t value, int bits) {
        while (bits-- > 0) {
            if (_count % 8 == 0)
                _bytes.push_back(0);
            _bytes.back() = static_cast<char>(_bytes.back() | (value >> bits & 1) << (7 - _count++ % 8));
        }
    }

    void AddLetters(std::string_view capitals) {
        for (const char letter : capitals)
            Add(letter - 'A', 6);
    }

    /// The highest id, a flag for the plain form, and a bit for each id.
    void AddVendor(bool isSet) {
        Add(TcString::VendorId, 16);
        Add(0, 1);
        Add(isSet, TcString::VendorId);
    }

    std::string ToText() const {
        // Whole groups of three bytes, so that no character is left half used.
        return Base64::Encode(_bytes + std::string((3 - _bytes.size() % 3) % 3, '\0'), Base64::Form::Url);
    }

private:
    std::string _bytes;
    int _count = 0;
};

std::int64_t ReadBits(std::string_view bytes, int first, int count) {
    std::int64_t value = 0;
    for (int bit = first; bit < first + count; ++bit)
        value = value << 1 | (bytes[bit / 8] >> (7 - bit % 8) & 1);
    return value;
}

std::string EncodeCore(const TcString& choices) {
    const auto time = std::chrono::floor<Deciseconds>(choices.created.time_since_epoch()).count();
    BitWriter core;
    core.Add(Version, VersionBits);
    core.Add(time, TimeBits); // created
    core.Add(time, TimeBits); // last updated
    core.Add(TcString::CmpId, 12);
    core.Add(TcString::CmpVersion, 12);
    core.Add(1, 6); // the screen of the dialog
    core.AddLetters("EN");
    core.Add(1, 12); // the version of the vendor list
    core.Add(TcString::PolicyVersion, 6);
    core.Add(1, 1);  // holds for this game only
    core.Add(1, 1);  // the dialog has its own wording
    core.Add(0, 12); // special features
    for (int purpose = 1; purpose <= TcString::PurposeCount; ++purpose)
        core.Add(choices.purposes.contains(purpose), 1);
    core.Add(0, TcString::PurposeCount); // legitimate interests
    core.Add(0, 1);                      // purpose 1 gets no special treatment
    core.AddLetters(TcString::PublisherCountry);
    core.AddVendor(choices.HasVendorConsent());
    core.AddVendor(false); // its legitimate interest
    core.Add(0, 12);       // publisher restrictions
    return core.ToText();
}

std::string EncodeDisclosedVendors() {
    constexpr int SegmentType = 1;
    BitWriter segment;
    segment.Add(SegmentType, 3);
    segment.AddVendor(true);
    return segment.ToText();
}

} // namespace

std::optional<TcString> TcString::Decode(std::string_view text) {
    std::string core;
    try {
        core = Base64::Decode(text.substr(0, text.find('.')));
    } catch (const CodecError&) {
        return std::nullopt;
    }
    if (core.size() * 8 < FirstPurposeBit + PurposeCount || ReadBits(core, 0, VersionBits) != Version)
        return std::nullopt;

    TcString choices{.created = UtcTime{Deciseconds{ReadBits(core, VersionBits, TimeBits)}}};
    for (int purpose = 1; purpose <= PurposeCount; ++purpose) {
        if (ReadBits(core, FirstPurposeBit + purpose - 1, 1) != 0)
            choices.purposes.insert(purpose);
    }
    return choices;
}

std::string TcString::Encode() const {
    return EncodeCore(*this) + '.' + EncodeDisclosedVendors();
}

} // namespace Standins
