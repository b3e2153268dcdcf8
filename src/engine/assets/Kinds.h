#pragma once

// Data that chooses its own class: `{ "kind": "Currency", "Amount": 5 }`. A field of type `std::shared_ptr<const Base>`
// or `Owned<Base>` reads any class that was given to `TypeRegistry::AddKind<Base, ...>`, and so does an asset.

#include "engine/base/TypeName.h"
#include "engine/data/Codec.h"
#include "engine/runtime/Runtime.h"

#include <map>

namespace Engine {

/// The classes that data may choose from where a `Base` is wanted.
template <class Base>
class Kinds : public Object {
public:
    using Pointer = std::conditional_t<std::derived_from<Base, Object>, Owned<Base>, std::shared_ptr<Base>>;

    template <std::derived_from<Base> T>
    void Add(std::string tag) {
        _kinds[std::move(tag)] = {Create<T>,
                                  [](const Reader& reader, Base& value) { ReadInto(reader, static_cast<T&>(value)); }};
    }

    bool IsEmpty() const { return _kinds.empty(); }

    /// Hands the new object to `keep`, and then reads its fields.
    void Read(const Reader& reader, const std::function<void(Pointer)>& keep) const {
        Json fields = reader.Unpack();
        if (!fields.is_object() || !fields.contains("kind"))
            reader.Fail(fmt::format("expected an object that names its kind of {}", ShortTypeName(typeid(Base))));
        const std::string tag = reader.With(fields["kind"]).AsText();
        const auto kind = _kinds.find(tag);
        if (kind == _kinds.end())
            reader.Fail(fmt::format("'{}' is not a kind of {}", tag, ShortTypeName(typeid(Base))));

        Pointer pointer = kind->second.create();
        Base& value = *pointer;
        keep(std::move(pointer));
        fields.erase("kind");
        kind->second.read(reader.With(fields), value);
    }

private:
    struct Kind {
        Pointer (*create)();
        void (*read)(const Reader&, Base&);
    };

    template <class T>
    static Pointer Create() {
        if constexpr (std::derived_from<Base, Object>)
            return Make<T>();
        else
            return std::make_shared<T>();
    }

    std::map<std::string, Kind> _kinds;
};

namespace Detail {

template <class Base, class Pointer>
struct KindCodec {
    static void Read(const Reader& reader, Pointer& pointer) {
        pointer = nullptr;
        if (!reader.IsNothing())
            System<Kinds<Base>>().Read(reader, [&](auto made) { pointer = std::move(made); });
    }
};

} // namespace Detail

template <class Base>
struct Codec<std::shared_ptr<Base>> : Detail::KindCodec<std::remove_const_t<Base>, std::shared_ptr<Base>> {};

template <class Base>
struct Codec<Owned<Base>> : Detail::KindCodec<Base, Owned<Base>> {};

} // namespace Engine
