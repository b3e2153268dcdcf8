#pragma once

#include "engine/Prelude.h"

/// What the inbox holds. Times are in UTC, and `Unset` where there is none.
namespace Halyx::Inbox {

inline constexpr UtcTime Unset = UtcTime::min();
using PropertyMap = std::map<std::string, std::string>;

struct LinkContentElement {
    std::string Url;
};

struct TextContentElement {
    std::string Value;
};

struct RewardContentElement {
    std::string ProductName;
    std::int64_t ProductQuantity = 0;
    bool IsClaimable = false;
    std::int64_t ClaimTimeMs = 0;

    bool IsClaimed() const { return ClaimTimeMs != 0; }
};

struct AssetContentElement {
    std::string Id;
    std::string CdnUrl;
    std::string MimeType;
    std::int64_t Size = 0;
};

struct SurveyContentElement {
    std::string Id;
    std::string Url;
    UtcTime CompletionTime = Unset;
};

struct CustomContentElement {};

/// One piece of a message.
struct ContentElement {
    std::string Name;
    std::string TypeDefinitionName;
    PropertyMap Properties;
    std::variant<LinkContentElement, TextContentElement, RewardContentElement, AssetContentElement,
                 SurveyContentElement, CustomContentElement>
        Content;
};

struct Schedule {
    UtcTime Start = Unset;
    UtcTime End = Unset;
    bool UsePlayerLocalTimezone = false;
};

struct Message {
    std::string Name;
    std::string Id;
    std::vector<ContentElement> ContentElements;
    std::optional<Inbox::Schedule> Schedule;
    PropertyMap Properties;

    virtual ~Message() = default;

    /// The first element of that kind, or null.
    template <class Kind>
    const ContentElement* FindElement() const {
        const auto isOfKind = [](const ContentElement& element) {
            return std::holds_alternative<Kind>(element.Content);
        };
        const auto found = std::ranges::find_if(ContentElements, isOfKind);
        return found == ContentElements.end() ? nullptr : &*found;
    }
};

/// Sent to this player alone.
struct DirectMessage : Message {
    UtcTime MessageReceiveTime = Unset;
    UtcTime ReadTime = Unset;

    bool IsMarkedAsRead() const { return ReadTime != Unset; }
};

struct FeedMessage : Message {
    std::string FeedId;
    std::int64_t FeedPosition = 0;
    /// The feed has been read up to here, or further.
    bool IsFeedIndexRead = false;
    /// This very message has been marked.
    bool IsMessageRead = false;
    UtcTime CreationTime = Unset;

    bool IsMarkedAsRead() const { return IsFeedIndexRead; }
};

// Messages are shared with the cache, so that whoever shows one sees it being read and claimed.
using MessagePtr = std::shared_ptr<Message>;
using DirectMessages = std::vector<std::shared_ptr<DirectMessage>>;
using FeedMessages = std::vector<std::shared_ptr<FeedMessage>>;

struct FeedInfo {
    std::string Name;
    std::string Id;
    PropertyMap Properties;
};

/// A channel that many players see.
struct Feed : FeedInfo {
    /// The highest position first.
    FeedMessages Messages;
    std::vector<std::string> ReadIds;
};

} // namespace Halyx::Inbox
