#pragma once

#include <optional>
#include <string>

namespace Core {

/// Where the text of one save is kept. Any operation throws when the storage refuses it.
class ReadWriter {
public:
    /// A storage may keep what it held before the latest write.
    enum class Copy { Latest, Previous };

    virtual ~ReadWriter() = default;

    virtual void Save(const std::string& rawSave) = 0;
    virtual std::optional<std::string> TryLoad(Copy copy) = 0;
    /// Moves a damaged text out of the way without losing it.
    virtual void SetAside(Copy copy) = 0;
    /// The latest text could not be read: the storage goes back to the whole set of saves before, if it keeps one.
    virtual bool SendBack() { return false; }
    /// Removes both copies.
    virtual void Clear() = 0;

    /// For messages.
    virtual const std::string& GetName() const = 0;
};

} // namespace Core
