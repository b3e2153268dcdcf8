/*
 * Covers two ways of reading JSON into described types. Stored data goes through Serialize and
 * Deserialize, which must round-trip exactly and tolerate missing or unknown fields. Authored
 * assets go through tables and kinds registered with TypeRegistry, where unknown fields are errors
 * that carry a file, a line and a path. Each asset test registers its table and adds its file
 * before the first Get.
 */
#include "engine/assets/TypeRegistry.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Slot { Boot, Glove };
DESCRIBE_ENUM(Slot, Boot, Glove)

struct Record {
    float Amount = 100;
    std::uint64_t Big = 0;
    std::optional<std::string> Note;
    // As a value an enum is stored as its number (Glove is 1), but as a map key, as in Levels, by
    // its name.
    Slot Worn = Slot::Glove;
    OrderedMap<Slot, std::vector<int>> Levels{{Slot::Glove, {1, 2}}};
    std::map<int, bool> Claimed;
    DESCRIBE(Record, (), Amount, Big, Note, Worn, Levels, Claimed)
};

struct IPrize {
    virtual ~IPrize() = default;
};

struct Coins : IPrize {
    int count = 0;
    DESCRIBE(Coins, (), count)
};

struct Item : Asset {
    // A plain pointer owns nothing, so two items can refer to each other in a circle.
    const Item* next = nullptr;
    std::vector<std::shared_ptr<const IPrize>> prizes;
    DESCRIBE(Item, (Asset), next, prizes)
};

using DataTest = Testing::EngineTest;

TEST_F(DataTest, StoredDataKeepsItsExactForm) {
    EXPECT_EQ(Serialize(Record{}),
              R"({"Amount":100.0,"Big":0,"Note":null,"Worn":1,"Levels":{"Glove":[1,2]},"Claimed":{}})");
    // These texts must come back character for character: the largest 64-bit integer would lose
    // digits as a double, "Glove" stays ahead of "Boot" although its enum value is higher, and
    // NaN, which JSON has no number for, travels as a string.
    for (
        const char* text :
        {R"({"Amount":0.1,"Big":18446744073709551615,"Note":"","Worn":0,"Levels":{"Glove":[],"Boot":[3]},"Claimed":{"-2":true}})",
         R"({"Amount":1.0e+20,"Big":1,"Note":"é\"","Worn":0,"Levels":{},"Claimed":{}})",
         R"({"Amount":"NaN","Big":1,"Note":null,"Worn":0,"Levels":{},"Claimed":{}})"})
        EXPECT_EQ(Serialize(Deserialize<Record>(text)), text);
}

TEST_F(DataTest, StoredDataMayLackOrAddFieldsButNotChangeTheirTypes) {
    const auto record = Deserialize<Record>(R"({"Unknown": 1, "Levels": {"Boot": [7]}})");
    EXPECT_EQ(record.Amount, 100);
    // The stored map replaces the default one, so the default Glove entry is gone rather than
    // merged.
    EXPECT_EQ(Serialize(record.Levels), R"({"Boot":[7]})");

    // 1e99 is a valid double but overflows the float field, while 1e999 overflows both. The
    // 100,000 nested arrays must end in a DataError even though they sit under a field that would
    // be ignored.
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", R"({"Amount": 1)", R"({"Amount": "1"})", R"({"Amount": 1e99})",
                                  R"({"Amount": 1e999})", R"({"Big": -1})", R"({"Worn": 7})", R"({"Worn": "Hat"})",
                                  R"({"Levels": {"Boot": [1.5]}})", R"({"Claimed": {"x": true}})",
                                  R"({"Unknown": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"})
        EXPECT_THROW(Deserialize<Record>(text), DataError) << text.substr(0, 40);
}

TEST_F(DataTest, AssetsReferToEachOtherByNameAndChooseTheirKinds) {
    TypeRegistry::Get().AddTable<Item>("items.json");
    TypeRegistry::Get().AddKind<IPrize, Coins>("Coins");
    AddAssetFile("items.json", R"({
        "egg": {"next": "hen", "prizes": [{"kind": "Coins", "count": 5}]},
        "hen": {"next": "egg"},
        "lost": {"next": "fox"},
        "typo": {"prizes": [
            {"kind": "Coins"},
            {"kind": "Coins",
             "cuont": 5}]}
    })");

    const Item& egg = Assets::Get<Item>("egg");
    // Comparing addresses shows that the circle leads back to the same egg and not to a second
    // copy.
    EXPECT_EQ(egg.next->next, &egg);
    EXPECT_EQ(dynamic_cast<const Coins&>(*egg.prizes.at(0)).count, 5);
    EXPECT_THAT([] { Assets::Get<Item>("lost"); },
                ThrowsMessage<AssetError>("items.json:4: lost.next: there is no Item named 'fox'"));
    // The path counts list entries from 0, and the line is that of the misspelt key, not of the
    // object that holds it.
    EXPECT_THAT([] { Assets::Get<Item>("typo"); },
                ThrowsMessage<AssetError>("items.json:8: typo.prizes.1.cuont: unknown field"));
}

TEST_F(DataTest, BrokenJsonNamesItsLine) {
    TypeRegistry::Get().AddTable<Item>("items.json");
    AddAssetFile("items.json", "{\n\"egg\": {}\n\"hen\": {}\n}");
    EXPECT_THAT([] { Assets::Get<Item>("egg"); }, ThrowsMessage<AssetError>(HasSubstr("items.json:3: ")));
}

} // namespace
