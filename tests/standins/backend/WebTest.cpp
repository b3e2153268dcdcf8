/*
 * Exercises the engine's HTTP client against the local backend, which `Force` can make answer
 * wrongly, late or not at all. The fixture publishes a file of 100,000 bytes; requests fetch it
 * whole into memory, or as a range written to a file on disk. `Step` completes what was sent so
 * far, so a test decides by stepping when the answers arrive.
 */
#include "engine/net/Web.h"

#include "engine/platform/storage/Files.h"
#include "support/BackendTest.h"

// The engine's HTTP client is tested here, where there is a server to talk to.
namespace {

class WebTest : public Testing::BackendTest {
protected:
    WebTest() {
        // 251 is prime, so the pattern does not line up with buffers of a power of two, and
        // swapped or repeated blocks show up in a comparison.
        for (int i = 0; i < 100'000; ++i)
            bytes += static_cast<char>(i % 251);
        Files::WriteAtomically(GetDataFolder() / "published/ball.bin", bytes);
        backend.EditContent([&](Content& content) { content.downloadsFolder = GetDataFolder() / "published"; });
    }

    WebRequest Get() const { return {.url = backend.GetUrl() + "/files/ball.bin"}; }

    WebRequest Download(std::size_t from) const {
        WebRequest request = Get();
        // The end of an HTTP range is inclusive and may lie past the file: from 40,000 the server
        // sends the bytes up to 99,999.
        request.headers = {{"Range", fmt::format("bytes={}-{}", from, bytes.size())}};
        request.stallTimeout = 5;
        request.downloadTo = file;
        return request;
    }

    std::string bytes;
    std::filesystem::path file = GetDataFolder() / "new/ball.tmp";
};

TEST_F(WebTest, CarriesBinaryBodiesInOrderAndAnswersOnTheNextFrame) {
    backend.Force({.path = "/echo", .status = 418, .body = bytes});
    std::vector<Task<WebResponse>> sent;
    for (const char* method : {"PUT", "DELETE", "POST"})
        sent.push_back(Web::Send({method, backend.GetUrl() + "/echo", {{"Content-Type", "a/b"}}, bytes}));
    EXPECT_FALSE(sent[0].IsDone());
    Step();

    ASSERT_TRUE(sent[2].IsDone());
    EXPECT_EQ(sent[2].GetResult().status, 418);
    EXPECT_TRUE(sent[2].GetResult().body == bytes);
    EXPECT_EQ(sent[2].GetResult().GetHeader("content-length"), "100000");
    const auto seen = backend.GetRequests();
    EXPECT_EQ(seen.at(0).method + seen.at(1).method + seen.at(2).method, "PUTDELETEPOST");
    EXPECT_TRUE(seen[0].body == bytes);
    EXPECT_EQ(seen[0].GetHeader("content-type"), "a/b");
}

TEST_F(WebTest, WorksOnTheSystemClockWithoutSettlingAndIgnoresProxies) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    Clock::UseSystem();
    const auto sent = Web::Send(Get());
    // Steps the runtime directly, because the fixture's `Step` would settle the requests and
    // advance the clock itself.
    while (!sent.IsDone())
        Runtime::Get().Step();
    // The environment belongs to the process, so the variable is removed before later tests can
    // see it.
    unsetenv("http_proxy");
    EXPECT_TRUE(sent.GetResult().body == bytes);
}

TEST_F(WebTest, FailsWithoutACompleteAnswer) {
    // Each fault is used up by one request: a dropped connection, a cut after 10 bytes, an answer
    // that never comes, and a body of 9 MiB, which is more than the client accepts.
    for (const Fault& fault :
         {Fault{.times = 1, .drop = true}, Fault{.times = 1, .cutAfter = 10},
          Fault{.times = 1, .delay = Fault::Forever}, Fault{.times = 1, .body = std::string(9 << 20, 'x')}}) {
        backend.Force(fault);
        EXPECT_THROW(Await(Web::Send(Get())), WebError);
    }
    backend.SetUp(false);
    EXPECT_THROW(Await(Web::Send(Get()), 0.1), WebError);
    backend.SetUp(true);
    EXPECT_EQ(Await(Web::Send(Get())).status, 200);
}

TEST_F(WebTest, ADelayPassesOnTheVirtualClockAndHoldsUpNobodyElse) {
    backend.Force({.times = 1, .delay = 2});
    const auto slow = Web::Send(Get());
    Await(Web::Send(Get()), 0.1);
    // With the few frames that the other request took, the slow one has waited a little over 1.9
    // of its 2 seconds; the next 0.2 take it past them.
    RunFor(1.9);
    EXPECT_FALSE(slow.IsDone());
    RunFor(0.2);
    EXPECT_TRUE(slow.HasSucceeded());
}

TEST_F(WebTest, SendsNothingUnsafeOrUnwanted) {
    EXPECT_THROW(Await(Web::Send({.url = "http://game.invalid/"})), WebError);
    EXPECT_THROW(Await(Web::Send({.url = "file:///etc/passwd"})), WebError);
    EXPECT_THROW(Await(Web::Send({.url = Get().url, .headers = {{"A", "b\r\nC: d"}}})), WebError);

    const CancellationSource source;
    const auto cancelled = Web::Send(Get(), source.GetToken());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCancelled());

    // Adding 10 and 1 tells the callbacks apart: a sum of 1 means that the one whose owner went
    // away was not called.
    int answers = 0;
    Owned<Object> leaves = Make<Object>();
    Web::Send(Get(), {leaves, [&] { answers += 10; }}, {});
    Web::Send(Get(), {Owner::Process(), [&] { ++answers; }}, {});
    leaves.Reset();
    Step(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(CountRequests(""), 1u);
}

TEST_F(WebTest, AStalledDownloadIsAbortedAndResumes) {
    backend.Force({.times = 1, .stallAfter = 40'000});
    EXPECT_THROW(Await(Web::Send(Download(0)), 6), WebError);
    ASSERT_EQ(std::filesystem::file_size(file), 40'000u);

    EXPECT_THROW(Await(Web::Send(Download(123))), WebError) << "a part that does not fit";
    backend.Force({.times = 1, .status = 503, .body = "busy"});
    // The body of an error goes to the response and not into the file, which still has to resume
    // from 40,000.
    EXPECT_EQ(Await(Web::Send(Download(40'000))).body, "busy");

    EXPECT_EQ(Await(Web::Send(Download(40'000))).status, 206);
    EXPECT_TRUE(Files::Read(file) == bytes);
}

TEST_F(WebTest, AWholeAnswerToARangedRequestReplacesTheFile) {
    Files::WriteAtomically(file, "old");
    backend.Force({.ignoreRange = true});
    // The 3 matches the length of `old`, as if to resume. A 200 brings the file from its start,
    // and appending that would give 100,003 bytes.
    EXPECT_EQ(Await(Web::Send(Download(3))).status, 200);
    EXPECT_TRUE(Files::Read(file) == bytes);
}

} // namespace
