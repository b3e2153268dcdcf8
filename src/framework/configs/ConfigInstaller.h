#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/base/TypeName.h"
#include "framework/configs/HalyxConfigWrapper.h"
#include "framework/container/DiContainer.h"

namespace VornGames::Framework::Configs {

/// The list of remote-config models, and the installer that binds one of each as its class and as a `HalyxConfig`.
class ConfigInstaller : public Object {
public:
    struct Model {
        /// `typeid(Config*)`.
        std::type_index pointerType;
        void (*install)(DiContainer&);
        Ref<HalyxConfig> (*resolve)(DiContainer&);
        Owned<HalyxConfig> (*makeWithDefaults)();
        /// Holds the authored defaults to the model's `ConfigRules`.
        void (*checkDefaults)(std::vector<std::string>& problems);
    };

    /// For a folder's `Register...Types`. The model's defaults are authored in data/configs/<its class>.json.
    template <class Config>
    static void Register(TypeRegistry& types) {
        types.AddSingle<Defaults<Config>>(fmt::format("data/configs/{}.json", ShortTypeName(typeid(Config))));
        System<ConfigInstaller>()._configs.push_back({
            .pointerType = typeid(Config*),
            .install = Bind<Config>,
            .resolve = [](DiContainer& container) -> Ref<HalyxConfig> { return container.Resolve<Config>(); },
            .makeWithDefaults = []() -> Owned<HalyxConfig> { return MakeWithDefaults<Config>(); },
            .checkDefaults = CheckDefaults<Config>,
        });
    }

    template <class Config>
    static const typename Config::DataType& GetDefaults() {
        return Assets::Get<Defaults<Config>>().data;
    }

    /// A model with its authored defaults, which follows no configuration yet.
    template <class Config>
    static Owned<Config> MakeWithDefaults() {
        Owned<Config> config = Make<Config>();
        config->GetData() = GetDefaults<Config>();
        return config;
    }

    /// In the order they were registered.
    static const std::vector<Model>& GetConfigs() { return System<ConfigInstaller>()._configs; }

    /// For `--check-data`: what the authored defaults of every model break.
    static void CheckAllDefaults(std::vector<std::string>& problems) {
        for (const Model& model : GetConfigs())
            model.checkDefaults(problems);
    }

    static void Install(DiContainer& container) {
        for (const Model& model : GetConfigs())
            model.install(container);
    }

private:
    template <class Config>
    struct Defaults : Asset {
        typename Config::DataType data;

        void Read(const Reader& reader) { ReadInto(reader, data); }
    };

    template <class Config>
    static void CheckDefaults(std::vector<std::string>& problems) {
        const std::string file = fmt::format("data/configs/{}.json", ShortTypeName(typeid(Config)));
        std::ranges::move(ConfigRules<typename Config::DataType>::FindProblems(GetDefaults<Config>(), file),
                          std::back_inserter(problems));
    }

    template <class Config>
    static void Bind(DiContainer& container) {
        container.BindSingle<Config, HalyxConfig>([&container] {
            Owned<Config> config = MakeWithDefaults<Config>();
            config->AppConfiguration = container.TryResolve<VornHalyx::IAppConfigurationProvider>();
            return config;
        });
    }

    std::vector<Model> _configs;
};

} // namespace VornGames::Framework::Configs
