#pragma once

#include "backend/library/inbox/Messages.h"

// Reads the backend's answers. A feed, message or element that makes no sense is skipped with a warning; an answer that
// makes none throws `CodecError`.
namespace Halyx::Inbox {

struct QueryResult {
    DirectMessages directMessages;
    std::vector<Feed> feeds;
};

std::vector<FeedInfo> ReadFeedList(std::string_view text);
QueryResult ReadQueryResult(std::string_view text);

} // namespace Halyx::Inbox
