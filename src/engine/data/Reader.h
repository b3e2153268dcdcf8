#pragma once

#include "engine/data/Json.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Node;

/// Where a document comes from, which decides how it is read.
struct ReadContext {
    /// Authored data is strict about unknown fields, and may spell a number, flag or list as text, as markup must.
    /// Stored and received data is the reverse: it may have fields we do not know, and its types must be right.
    bool isAuthored = false;
    /// Finds a node of the template being instantiated, or throws. Empty elsewhere.
    std::function<Node&(std::string_view id)> findNode;
};

/// One value of a document, and the way to it for error messages. Everything here throws `DataError` when the value is
/// not of the form asked for.
class Reader {
public:
    Reader(const Json& value, const ReadContext& context, std::string_view key = {});

    const Json& GetJson() const { return *_value; }
    const ReadContext& GetContext() const { return *_context; }

    bool IsNull() const { return _value->is_null(); }
    /// Null, or authored as empty text: how data says that a reference is left out.
    bool IsNothing() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    std::uint64_t AsUnsigned() const;
    double AsNumber() const;
    std::string AsText() const;

    /// Authored text is a list of its words.
    void ForEachElement(const std::function<void(const Reader&)>& visit) const;
    void ForEachMember(const std::function<void(std::string_view key, const Reader&)>& visit) const;
    /// Reads `other` as though it stood in this value's place.
    Reader With(const Json& other) const;
    /// An authored list or object that was written as JSON inside text, parsed; any other value as it is.
    Json Unpack() const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Reader(const Json& value, const Reader& parent, std::string_view key);

    bool IsAuthoredText() const { return _context->isAuthored && _value->is_string(); }
    bool IsPacked() const;

    const Json* _value;
    const ReadContext* _context;
    const Reader* _parent = nullptr;
    std::string_view _key;
};

} // namespace Engine
