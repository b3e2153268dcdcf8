#pragma once

#include "core/save/PowerCutDisk.h"
#include "engine/platform/storage/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace Testing {

/// The program ends right there, as by a kill: nothing after it runs, not even the clean-up of a failed write.
struct Killed {};

/// The real disk, on which one step fails or the power goes: the `failAt`th of the whole run, or the first whose
/// description (such as "rename Save/a.sav") contains `failOn`. It writes down every step it takes, relative to `root`.
class ScriptedDisk final : public Core::SaveDisk {
public:
    enum class Fault {
        /// The step fails with an error, as a refusing disk.
        Fail,
        /// The step fails as on a full disk: a write leaves half of the content.
        DiskFull,
        /// The game ends before the step; a write leaves half of the content.
        Kill,
        /// The power goes before the step: whatever no sync had made durable is lost.
        PowerCut,
    };

    explicit ScriptedDisk(std::filesystem::path root, Fault fault = Fault::Fail, int failAt = -1,
                          std::string failOn = {})
        : _root(std::move(root)), _fault(fault), _failAt(failAt), _failOn(std::move(failOn)) {}

    std::vector<std::string> steps;

    std::optional<std::string> Read(const std::filesystem::path& path) override { return _real.Read(path); }
    std::optional<std::uint64_t> GetSize(const std::filesystem::path& path) override { return _real.GetSize(path); }
    bool Exists(const std::filesystem::path& path) override { return _real.Exists(path); }

    void WriteNew(const std::filesystem::path& path, std::string_view content) override {
        Take("create", path, [] {});
        _real.WriteNew(path, "");
        Take("write", path, [&] { _real.WriteNew(path, content.substr(0, content.size() / 2)); });
        _real.WriteNew(path, content);
        Take("sync", path, [] {});
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Take("rename", from, [] {});
        _real.Rename(from, to);
    }
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Take("link", from, [] {});
        _real.Link(from, to);
    }
    void Remove(const std::filesystem::path& path) override {
        Take("remove", path, [] {});
        _real.Remove(path);
    }
    void SyncFolder(const std::filesystem::path& folder) override {
        Take("sync-folder", folder, [] {});
        _real.SyncFolder(folder);
    }
    std::vector<std::string> List(const std::filesystem::path& folder) override { return _real.List(folder); }

    bool HasFailed() const { return _hasFailed; }

private:
    template <class Partly>
    void Take(std::string_view step, const std::filesystem::path& path, const Partly& doPartly) {
        std::string description = fmt::format("{} {}", step, path.lexically_relative(_root).string());
        steps.push_back(description);
        const bool strikes = !_hasFailed && (_failOn.empty() ? static_cast<int>(steps.size()) - 1 == _failAt
                                                             : description.find(_failOn) != std::string::npos);
        if (!strikes)
            return;
        _hasFailed = true;
        if (_fault == Fault::PowerCut) {
            _real.CutPower();
            throw Killed{};
        }
        if (_fault != Fault::Fail)
            doPartly();
        if (_fault == Fault::Kill)
            throw Killed{};
        const int error = _fault == Fault::DiskFull ? ENOSPC : EIO;
        throw Engine::FileError(fmt::format("cannot {}: {}", description, std::generic_category().message(error)),
                                error);
    }

    Core::PowerCutDisk _real;
    std::filesystem::path _root;
    Fault _fault;
    int _failAt;
    std::string _failOn;
    bool _hasFailed = false;
};

} // namespace Testing
