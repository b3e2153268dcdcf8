/*
 * Tells the type registry which core types data and templates may use, and where the data of each
 * lies. RegisterCoreTypes is the way in: it installs injection, adds the components and the
 * player's profile, and leaves rewards and feedback to two helpers.
 */
#include "core/CoreTypes.h"

#include "core/audio/AudioButton.h"
#include "core/audio/AudioDataSource.h"
#include "core/feedback/CameraShakeData.h"
#include "core/feedback/FeedbackData.h"
#include "core/feedback/VfxController.h"
#include "core/injection/AutoBinder.h"
#include "core/profile/PlayerProfileData.h"
#include "core/profile/PlayerProfileEditController.h"
#include "core/profile/ProfilePictureController.h"
#include "core/rewards/RewardData.h"
#include "core/save/SaveManager.h"
#include "engine/assets/TypeRegistry.h"

namespace Core {
namespace {

void RegisterRewardTypes(TypeRegistry& types) {
    types.AddTable<CurrencyData>("data/currencies.json");
    types.AddFolder<RewardDataAsset>("data/rewards/");
    // The string is the name by which data picks the kind, so a changed name no longer fits the
    // files that use it.
    types.AddKind<IRewardData, CurrencyRewardData>("Currency");
    types.AddKind<IRewardData, MultiRewardData>("Multi");
    types.AddKind<IRewardData, RandomRewardData>("Random");
    types.AddKind<IRewardData, RewardDataReference>("Reference");
}

void RegisterFeedbackTypes(TypeRegistry& types) {
    // Sounds have a source of their own because a name may stand for a bare recipe, and a file
    // with a "presetType" becomes an AudioFeedbackData.
    types.AddAssets<AudioData>(MakeAudioDataSource());
    types.AddTable<FeedbackData>("data/feedback.json");
    types.AddTable<CameraShakeData>("data/camera_shakes.json");
    types.AddComponents<AudioButton, VfxController>();
}

} // namespace

void RegisterCoreTypes(TypeRegistry& types) {
    // What the templates make is injected from now on.
    InjectionContainer::Install();
    types.AddComponents<AutoBinder, SaveManager>();
    types.AddComponents<PlayerProfileEditController, ProfilePictureController>();
    types.AddSingle<PlayerProfileData>("data/player_profile.json");
    RegisterRewardTypes(types);
    RegisterFeedbackTypes(types);
}

} // namespace Core
