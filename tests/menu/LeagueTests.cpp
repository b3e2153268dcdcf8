/*
 * Tests the rules of the league ladder on a small one written in the test: two ranks in the first
 * league and one in the second. The save keeps its state from step to step, so each change builds
 * on the one before.
 */
#include "game_support/GameTest.h"
#include "progression/leagues/LeagueSave.h"

namespace {

using namespace Main;
using LeagueTest = Testing::GameTest;

void ReadLadder(LeagueData& ladder, int secondRankDown) {
    Json json = ParseJson(R"({"leagues": [
        {"ranks": [{"DownThreshold": -1, "UpThreshold": 100}, {"UpThreshold": 200}]},
        {"ranks": [{"DownThreshold": 199, "UpThreshold": 400}]}]})");
    json["leagues"][0]["ranks"][1]["DownThreshold"] = secondRankDown;
    ReadInto(Reader{json, {.isAuthored = true}}, ladder);
}

TEST_F(LeagueTest, OneWalkCrossesAnyNumberOfRanksEitherWay) {
    LeagueData ladder;
    ReadLadder(ladder, 99);
    const Ref<LeagueSave> save = AddSave<LeagueSave>();
    // Reaching 100 promotes and falling back to 99 demotes. From 99, adding 351 gives 450 and
    // climbs two ranks; taking away 500 stops at 0.
    const std::tuple<int, int, RankIndex> steps[] = {
        {99, 99, {0, 0}}, {1, 100, {0, 1}}, {-1, 99, {0, 0}}, {351, 450, {1, 0}}, {-500, 0, {0, 0}}, {150, 150, {0, 1}},
    };
    for (const auto& [change, points, rank] : steps) {
        save->UpdateLeagueRanking(ladder, change);
        EXPECT_EQ(save->GetPoints(), points);
        EXPECT_EQ(save->GetRankIndex(), rank) << "at " << points;
    }
    EXPECT_EQ(save->GetRawSave(), R"({"Points":150,"LeagueIndex":0,"RankIndex":1,"HighestPoints":450,)"
                                  R"("HighestLeagueIndex":1,"HighestRankIndex":0})");
    // Ranks are numbered across leagues, so {1, 0} follows the two of the first.
    EXPECT_EQ(ladder.GetIndex({1, 0}), 2);
}

TEST_F(LeagueTest, ALadderWhosePromotionWouldDemoteAgainIsRefused) {
    LeagueData ladder;
    // Promotion at 100 would land exactly on the demotion threshold of 100.
    EXPECT_THROW(ReadLadder(ladder, 100), DataError);
}

} // namespace
