#pragma once

#include "core/save/ReadWriter.h"

#include <filesystem>

namespace Core {

/// Keeps a save in Save/<id>.sav of the data folder, with the previous file beside it. It is written as part of a
/// commit of the `SaveJournal`.
class FileReadWriter final : public ReadWriter {
public:
    static std::filesystem::path GetFolder();

    explicit FileReadWriter(std::string saveId) : _filename(std::move(saveId)) {}

    void Save(const std::string& rawSave) override;
    std::optional<std::string> TryLoad(Copy copy) override;
    void SetAside(Copy copy) override;
    bool SendBack() override;
    void Clear() override;
    const std::string& GetName() const override { return _filename; }

private:
    std::filesystem::path GetPath(Copy copy) const;
    /// As the journal names it.
    std::string GetFile() const;

    std::string _filename;
};

} // namespace Core
