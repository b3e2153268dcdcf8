/*
 * Parses catalogues, both the packaged one and small ones written inline, and checks what can be
 * looked up in them and what makes Parse throw a DataError.
 */
#include "content/catalog/ContentCatalog.h"
#include "engine/assets/AssetFiles.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Content::ContentCatalog;
using ContentCatalogTest = EngineTest;

// Supplies the matching hash, so that a refusal can only come from the content. The line break at
// its end has to be tolerated by Parse.
ContentCatalog ParseHashed(const std::string& text) {
    return ContentCatalog::Parse(text, ContentCatalog::HashOf(text) + "\n");
}

TEST_F(ContentCatalogTest, ThePackagedCatalogueHoldsTheCostumesWithTheirBundle) {
    const ContentCatalog catalog =
        ContentCatalog::Parse(AssetFiles::Read("catalog.json"), AssetFiles::Read("catalog.hash"));
    ASSERT_NE(catalog.Find("characters/dino"), nullptr);
    EXPECT_EQ(catalog.Find("characters/dino")->bundle, "costumes");
    EXPECT_EQ(catalog.Find("characters/rookie")->bundle, "") << "the default costume only ships with the game";
    EXPECT_EQ(catalog.FindBundle("costumes")->file, "costumes.zip");
    EXPECT_THAT(catalog.GetKeysWithLabel("costumes"), testing::Contains("characters/wizard"));
    // Keys carry no file extension.
    EXPECT_EQ(catalog.Find("characters/dino.xml"), nullptr);
}

TEST_F(ContentCatalogTest, RefusesWhatDoesNotMatchItsHashOrWouldLeaveTheCacheFolder) {
    const std::string good = R"({"bundles": {}, "entries": {"a": {"asset": "characters/dino"}}})";
    EXPECT_THROW(ContentCatalog::Parse(good, "0123"), DataError);
    // The same text passes with its own hash, so it was the hash that failed above.
    EXPECT_EQ(ParseHashed(good).Find("a")->asset, "characters/dino");
    // In order: a path climbing out, an absolute path, an entry naming an unknown bundle, no
    // bundles section, and no JSON at all.
    for (const char* text : {
             R"({"bundles": {"b": {"file": "../../Save/player.json", "files": []}}, "entries": {}})",
             R"({"bundles": {"b": {"file": "/etc/passwd", "files": []}}, "entries": {}})",
             R"({"bundles": {}, "entries": {"a": {"asset": "x", "bundle": "nowhere"}}})",
             R"({"entries": {}})",
             "not json",
         })
        EXPECT_THROW(ParseHashed(text), DataError) << text;
}

} // namespace
} // namespace Testing
