/*
 * Implements the player interface by passing each call to the library's player with its arguments
 * unchanged. It keeps no state beyond the reference, so every query shows what the player holds at
 * that moment. Results of changes go straight from the library to the caller's callbacks.
 */
#pragma once

#include "backend/session/adapters/IPlayerAdapter.h"

namespace VornGames::Framework::VornHalyx {

/// Forwards to a player, and throws when there is none.
class PlayerAdapter : public IPlayerAdapter {
public:
    // Does not check the player. A missing one is noticed at the first call, not when the adapter
    // is made.
    explicit PlayerAdapter(Ref<Player> player) : _player(std::move(player)) {}

    std::string GetPlayerId() const override { return _player->GetPlayerId(); }
    std::string GetCustomerId() const override { return _player->GetCustomerId(); }
    Halyx::NetworkIds GetNetworks() const override { return _player->GetNetworks(); }
    Halyx::PlayerData GetData() const override { return _player->GetData(); }
    bool IsMigrated() const override { return _player->IsMigrated(); }

    void AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, Player::SuccessCallback onSuccess,
                    Player::FailureCallback onFailure) override {
        _player->AddNetwork(credentials, acquireIfUsed, onSuccess, onFailure);
    }
    void RemoveNetwork(NetworkProvider provider, Player::SuccessCallback onSuccess,
                       Player::FailureCallback onFailure) override {
        _player->RemoveNetwork(provider, onSuccess, onFailure);
    }
    void SetData(const Halyx::PlayerData& data, Player::SuccessCallback onSuccess,
                 Player::FailureCallback onFailure) override {
        _player->SetData(data, onSuccess, onFailure);
    }

private:
    // Refers to the player without owning it; destroying the adapter leaves the player alone.
    Ref<Player> _player;
};

} // namespace VornGames::Framework::VornHalyx
