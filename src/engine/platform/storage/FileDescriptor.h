#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace Engine {

/// Owns the result of `open`, which may be a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (IsOpen())
            close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

    /// All of it, however many writes that takes; false with `errno` set when one fails.
    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(_descriptor, content.data(), content.size());
            if (written >= 0)
                content.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int _descriptor;
};

} // namespace Engine
