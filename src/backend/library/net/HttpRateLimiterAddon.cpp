#include "backend/library/net/HttpRateLimiterAddon.h"

#include "engine/base/Clock.h"

namespace Halyx::Net {
namespace {

constexpr int MaxFailureCount = 6;

std::int64_t GetWholeSeconds() {
    return static_cast<std::int64_t>(Clock::GetRealTime());
}

} // namespace

void HttpRateLimiterAddon::ProcessRequest(const HttpRequest& request) const {
    const auto block = _blocks.find(request.Uri);
    if (block != _blocks.end() && GetWholeSeconds() < block->second.nextAllowed)
        throw HttpRateLimiterException();
}

void HttpRateLimiterAddon::ProcessResponse(const HttpRequest& request, const HttpResponse& response) {
    if (response.StatusCode < 500 || response.StatusCode > 599) {
        _blocks.erase(request.Uri);
        return;
    }
    const auto [entry, isNew] = _blocks.try_emplace(request.Uri);
    Block& block = entry->second;
    block.failureCount = isNew ? 0 : std::min(block.failureCount + 1, MaxFailureCount);
    block.nextAllowed = GetWholeSeconds() + (1 << block.failureCount);
}

} // namespace Halyx::Net
