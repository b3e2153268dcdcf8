/*
 * Gathers query results into one list of direct messages and one list for each feed, sorted from
 * high to low. Marking changes the shared message objects, so whoever holds a cached message sees
 * it too.
 */
#include "backend/library/inbox/MessageCache.h"

namespace Halyx::Inbox {
namespace {

// Drops the older copy by id, appends the new one, then sorts. With A at 5 and B at 3, receiving B
// at 7 leaves B, A. Of two with the same id in one batch, the later stays.
template <class Messages, class Order>
void MergeInto(Messages& cached, const Messages& received, Order order) {
    for (const auto& message : received) {
        std::erase_if(cached, [&](const auto& older) { return older->Id == message->Id; });
        cached.push_back(message);
    }
    std::ranges::stable_sort(cached, std::greater{}, order);
}

} // namespace

// Feeds are only ever appended to the deque, so this pointer stays good through later merges.
const Feed* MessageCache::FindFeed(std::string_view name) const {
    const auto feed = std::ranges::find(_feeds, name, &Feed::Name);
    return feed == _feeds.end() ? nullptr : &*feed;
}

std::string MessageCache::GetFeedName(std::string_view feedId) const {
    const auto feed = std::ranges::find(_feeds, feedId, &Feed::Id);
    return feed == _feeds.end() ? "" : feed->Name;
}

void MessageCache::Merge(const QueryResult& received) {
    MergeInto(_directMessages, received.directMessages, &DirectMessage::MessageReceiveTime);
    for (const Feed& feed : received.feeds) {
        const auto cached = std::ranges::find(_feeds, feed.Name, &Feed::Name);
        // A new feed is copied in and then merged with its own messages, which sorts them and
        // removes duplicates. For a known feed only the messages change.
        Feed& target = cached == _feeds.end() ? _feeds.emplace_back(feed) : *cached;
        MergeInto(target.Messages, feed.Messages, &FeedMessage::FeedPosition);
    }
}

void MessageCache::MarkSingle(FeedMessage& message) {
    // Marks the caller's object as well, since a merge may have replaced it in the cache by a
    // newer one with the same id.
    message.IsMessageRead = true;
    const auto feed = std::ranges::find(_feeds, message.FeedId, &Feed::Id);
    if (feed == _feeds.end())
        return;
    if (std::ranges::count(feed->ReadIds, message.Id) == 0)
        feed->ReadIds.push_back(message.Id);
    for (const auto& cached : feed->Messages)
        cached->IsMessageRead |= cached->Id == message.Id;
}

// With messages at 3, 5 and 7, marking the one at 5 sets the flag on 3 and 5 and leaves it false
// on 7.
void MessageCache::MarkUpTo(const FeedMessage& message) {
    if (const auto feed = std::ranges::find(_feeds, message.FeedId, &Feed::Id); feed != _feeds.end())
        for (const auto& cached : feed->Messages)
            cached->IsFeedIndexRead = cached->FeedPosition <= message.FeedPosition;
}

} // namespace Halyx::Inbox
