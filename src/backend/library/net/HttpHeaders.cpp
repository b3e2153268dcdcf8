#include "backend/library/net/HttpHeaders.h"

#include <boost/algorithm/string/predicate.hpp>

namespace Halyx::Net {

void HttpHeaders::Add(const std::string& name, const std::string& value) {
    Set(name, Contains(name) ? Get(name) + "," + value : value);
}

void HttpHeaders::Set(const std::string& name, const std::string& value) {
    if (Contains(name))
        _headers[IndexOf(name)].second = value;
    else
        _headers.emplace_back(name, value);
}

bool HttpHeaders::Contains(std::string_view name) const {
    return IndexOf(name) < _headers.size();
}

std::string HttpHeaders::Get(std::string_view name) const {
    return Contains(name) ? _headers[IndexOf(name)].second : "";
}

std::size_t HttpHeaders::IndexOf(std::string_view name) const {
    const auto isNamed = [&](const auto& header) { return boost::iequals(header.first, name, std::locale::classic()); };
    return std::ranges::find_if(_headers, isNamed) - _headers.begin();
}

} // namespace Halyx::Net
