#pragma once

#include "app/prefs/IUserPrefs.h"

namespace Utils::UserPrefs {

/// Keeps the values in the engine's preference store, which decides when they reach the disk.
class SaveService final : public Object, public IUserPrefs {
public:
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteSave() override;

private:
    std::string ReadText(const std::string& key) const override;
    void Write(const std::string& key, const std::function<std::string()>& serialize) override;
};

} // namespace Utils::UserPrefs
