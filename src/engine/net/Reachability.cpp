/*
 * Judges from the system's own list of interfaces whether a request is worth trying, and skips
 * that list when the chosen server is on this machine.
 */
#include "engine/net/Reachability.h"

#include "engine/net/codecs/Url.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {
namespace {

bool HasConnectedInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // not knowing is no reason to stop trying
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        const bool hasAddress =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        if (hasAddress && (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK))
            return true;
    }
    return false;
}

} // namespace

void Reachability::SetServer(std::string_view url) {
    _needsNetwork = !Url::Parse(url).value_or(Url{}).IsLoopback();
}

bool Reachability::IsReachable() const {
    return !isCutOff && (!_needsNetwork || HasConnectedInterface());
}

} // namespace Engine
