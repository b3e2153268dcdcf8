/*
 * Checks the player's storage against the backend's table: values written and read back, conflicts
 * between devices, and useless answers. The constructor logs in and starts the storage service, so
 * each test begins with it ready. Write and Read share one key, and a conflict is recorded in
 * conflicts and settled with whatever resolution holds at that moment.
 */
#include "HostileAnswers.h"
#include "backend/storage/IStorageProvider.h"
#include "support/BackendServicesTest.h"

namespace {

using namespace Halyx;
using enum Storage::ErrorCode;
using enum Storage::UploadMode;

class StorageTest : public Testing::BackendServicesTest {
protected:
    StorageTest() {
        LogIn();
        Start<VornGames::Framework::IStorageServiceInitializer>();
    }

    Storage::ErrorCode Write(int value, Storage::UploadMode mode = ModeRaw) {
        // The text returned here becomes the stored value: "7" is read back as 7, and an empty one
        // leaves no value under the key.
        const auto resolve = [this](const std::string& key, const std::string& local, const std::string& remote) {
            conflicts.push_back(key + " " + local + " " + remote);
            return resolution;
        };
        return Await(storage->Set("a-b/1", value, resolve, mode)).ErrorCode;
    }

    StoragePayload<int> Read() { return Await(storage->Get<int>("a-b/1")); }

    Ref<IStorageProvider> storage = Get<IStorageProvider>();
    std::vector<std::string> conflicts;
    std::string resolution;
};

TEST_F(StorageTest, StoresValuesRawOrCompressedAndWorksAgainAfterARestart) {
    EXPECT_EQ(Read().ErrorCode, ErrorNoSuchKey);
    EXPECT_EQ(Write(1), NoError);
    EXPECT_EQ(backend.GetRequests("/storage/1.0/state").back().body,
              "key=%5Bmy%5D%2F%5Bclient%5D%2Fa_2Db_2F1&value=1&encoding=SDKv1&hash=&force=false");

    DisposeServices();
    // Writing without running services gives an error code, not an exception. The same storage
    // reference works again after the restart.
    EXPECT_EQ(Write(2), ErrorNetworkFailure);
    LogIn();
    Start<VornGames::Framework::IStorageServiceInitializer>();
    EXPECT_EQ(Write(3, ModeCompressed), NoError);
    EXPECT_TRUE(conflicts.empty());
    EXPECT_EQ(Read().Payload, 3);
    const std::string me = GetSession()->GetAccountId();
    EXPECT_EQ(Await(storage->Get<int>({"nobody", me}, "a-b/1")).Payload, (OrderedMap<std::string, int>{{me, 3}}));
}

TEST_F(StorageTest, ConflictsAreTheCallersToResolve) {
    Write(1);
    // Changes the row behind the client's back, so the hash it knows no longer fits.
    backend.RunSql("UPDATE storage SET value = '5', hash = 'from another device'");
    resolution = "7";
    EXPECT_EQ(Write(2), NoError);
    EXPECT_EQ(Read().Payload, 7);

    // A missing row is a conflict too, with an empty remote value. The write of 4 that follows
    // adds none.
    backend.RunSql("DELETE FROM storage");
    resolution = "";
    EXPECT_EQ(Write(3), NoError);
    EXPECT_EQ(Read().ErrorCode, ErrorNoSuchKey);
    EXPECT_EQ(Write(4), NoError);
    EXPECT_THAT(conflicts, testing::ElementsAre("a-b/1 2 5", "a-b/1 3 "));
}

TEST_F(StorageTest, UselessAnswersAreErrorCodes) {
    Write(1);
    for (const Fault& fault : Testing::MakeHostileAnswers("/state")) {
        backend.Force(fault);
        EXPECT_NE(Read().ErrorCode, NoError);
        RunFor(2);
    }
    // Marks the value as compressed, which these four letters are not.
    backend.RunSql("UPDATE storage SET encoding = 'SDKv2', value = 'AAAA'");
    EXPECT_EQ(Read().ErrorCode, ErrorUndecodableCompressedData);
}

} // namespace
