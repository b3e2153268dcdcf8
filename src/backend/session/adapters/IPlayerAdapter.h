/*
 * Declares the operations on a player that the framework works with, so that callers depend on
 * this interface and not on the library's class. Queries return their values directly, while
 * changes to networks and data report through a success or a failure callback. The aliases let the
 * other adapters use the library's names unqualified.
 */
#pragma once

#include "backend/library/session/Player.h"

namespace VornGames::Framework::VornHalyx {

using Halyx::NetworkCredentials;
using Halyx::NetworkProvider;
using Halyx::Player;

/// The client library's `Player` as the framework sees it.
class IPlayerAdapter {
public:
    // Needed because a session hands out players as `std::unique_ptr<IPlayerAdapter>`, which
    // deletes them through this type.
    virtual ~IPlayerAdapter() = default;

    virtual std::string GetPlayerId() const = 0;
    virtual std::string GetCustomerId() const = 0;
    virtual Halyx::NetworkIds GetNetworks() const = 0;
    virtual Halyx::PlayerData GetData() const = 0;
    virtual bool IsMigrated() const = 0;

    virtual void AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed,
                            Player::SuccessCallback onSuccess, Player::FailureCallback onFailure) = 0;
    virtual void RemoveNetwork(NetworkProvider provider, Player::SuccessCallback onSuccess,
                               Player::FailureCallback onFailure) = 0;
    virtual void SetData(const Halyx::PlayerData& data, Player::SuccessCallback onSuccess,
                         Player::FailureCallback onFailure) = 0;
};

} // namespace VornGames::Framework::VornHalyx
