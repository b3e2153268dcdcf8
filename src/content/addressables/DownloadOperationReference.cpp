/*
 * Decides whether two download requests are the same, comparing them field by field.
 */
#include "content/addressables/DownloadOperationReference.h"

namespace Content {

bool DownloadOperationReference::Same(const DownloadOperationReference& other) const {
    return _assetReference == other._assetReference && _label == other._label && _mergeMode == other._mergeMode &&
           SameLabels(other._labels);
}

bool DownloadOperationReference::SameLabels(const std::optional<std::vector<std::string>>& otherLabels) const {
    // An absent list matches only another absent one, so it differs from an empty list.
    if (!_labels || !otherLabels)
        return !_labels && !otherLabels;
    // Order does not count: {a, b} matches {b, a}.
    return _labels->size() == otherLabels->size() && std::ranges::all_of(*_labels, [&](const std::string& label) {
               return std::ranges::find(*otherLabels, label) != otherLabels->end();
           });
}

} // namespace Content
