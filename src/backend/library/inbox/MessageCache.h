#pragma once

#include "backend/library/inbox/MessageReader.h"

namespace Halyx::Inbox {

/// The messages that have arrived so far.
class MessageCache {
public:
    /// The newest first.
    const DirectMessages& GetDirectMessages() const { return _directMessages; }
    /// Null when there is none.
    const Feed* FindFeed(std::string_view name) const;
    /// Empty when there is no such feed.
    std::string GetFeedName(std::string_view feedId) const;

    /// A message that arrives again replaces its older self.
    void Merge(const QueryResult& received);
    void MarkSingle(FeedMessage& message);
    void MarkUpTo(const FeedMessage& message);

private:
    DirectMessages _directMessages;
    std::deque<Feed> _feeds;
};

} // namespace Halyx::Inbox
