#pragma once

#include "engine/net/WebRequest.h"

namespace Halyx::Net {

/// Header values by name, whatever its case, in the order first added.
class HttpHeaders {
public:
    /// A name's values are joined by commas.
    void Add(const std::string& name, const std::string& value);
    void Set(const std::string& name, const std::string& value);
    bool Contains(std::string_view name) const;
    /// Empty when there is none.
    std::string Get(std::string_view name) const;
    const Engine::WebHeaders& GetAll() const { return _headers; }

private:
    std::size_t IndexOf(std::string_view name) const;

    Engine::WebHeaders _headers;
};

} // namespace Halyx::Net
