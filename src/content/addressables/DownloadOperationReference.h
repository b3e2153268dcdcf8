#pragma once

#include "engine/Prelude.h"

namespace Content {

/// How the keys of several labels make one set: those of the first label that has any, those of any label, or those
/// of every label.
enum class MergeMode { UseFirst, Union, Intersection };
DESCRIBE_ENUM(MergeMode, UseFirst, Union, Intersection)

/// An entry of the content catalogue, named in data by its key.
struct AssetReference {
    std::string RuntimeKey;

    bool operator==(const AssetReference&) const = default;

    DESCRIBE(AssetReference, (), RuntimeKey)
};

/// One request for the bundles of some entries: several labels with their merge mode, one label, or one asset. Two
/// requests that are the same share one download while it runs.
struct DownloadOperationReference {
    std::optional<std::vector<std::string>> _labels;
    MergeMode _mergeMode = MergeMode::Union;
    std::optional<std::string> _label;
    std::optional<AssetReference> _assetReference;

    bool Same(const DownloadOperationReference& other) const;
    /// Both absent, or as many labels with each of these among the others.
    bool SameLabels(const std::optional<std::vector<std::string>>& otherLabels) const;
};

} // namespace Content
