#pragma once

#include "core/Prelude.h"

namespace Core {

/// The definition of a reward. Data names its class by a kind, as in `{ "kind": "Currency", ... }`, and a feature adds
/// its own with `types.AddKind<IRewardData, GearRewardData>("Gear")`.
struct IRewardData {
    virtual ~IRewardData() = default;
};

/// Definitions never change, so any number may share one. Null for no reward.
using RewardDataPtr = std::shared_ptr<const IRewardData>;

/// A definition that a feature's processor expands into several rewards.
struct IMultiRewardData : IRewardData {};

/// A definition that can be looked up by id.
struct IIdentifiable {
    virtual ~IIdentifiable() = default;
    virtual std::string GetId() const = 0;
};

} // namespace Core
