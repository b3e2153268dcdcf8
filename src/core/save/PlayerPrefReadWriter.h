#pragma once

#include "core/save/ReadWriter.h"

namespace Core {

/// Keeps a save as one entry of the preference store, with no previous copy.
class PlayerPrefReadWriter final : public ReadWriter {
public:
    explicit PlayerPrefReadWriter(std::string saveKey) : _saveKey(std::move(saveKey)) {}

    void Save(const std::string& rawSave) override;
    std::optional<std::string> TryLoad(Copy copy) override;
    void SetAside(Copy copy) override;
    void Clear() override;
    const std::string& GetName() const override { return _saveKey; }

private:
    std::string _saveKey;
};

} // namespace Core
