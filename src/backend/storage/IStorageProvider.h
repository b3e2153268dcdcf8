#pragma once

#include "backend/library/storage/Storage.h"

namespace Halyx {

template <class T>
struct StoragePayload {
    T Payload{};
    Storage::ErrorCode ErrorCode = Storage::ErrorCode::NoError;
};

/// Values of any described type that the backend keeps for the player, as JSON. What goes wrong on the way is told by
/// the payload's error code; a value that is not a `T` fails the task.
class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;

    virtual bool IsReady() const = 0;

    template <class T>
    Task<StoragePayload<T>> Get(std::string key) {
        return Parse<T>(GetText(std::move(key)));
    }

    /// Other players' values, by account id.
    template <class T>
    Task<StoragePayload<OrderedMap<std::string, T>>> Get(std::vector<std::string> accountIds, std::string key) {
        return ParseEach<T>(GetTexts(std::move(accountIds), std::move(key)));
    }

    /// The payload is `value`, also when `onConflict` had something else stored.
    template <class T>
    Task<StoragePayload<T>> Set(std::string key, T value, Storage::DataSetConflictCallback onConflict,
                                Storage::UploadMode uploadMode = Storage::UploadMode::ModeRaw) {
        return Echo(SetText(std::move(key), Serialize(value), std::move(onConflict), uploadMode), value);
    }

protected:
    using TextTask = Task<Storage::Result<std::string>>;
    using TextsTask = Task<Storage::Result<Storage::AccountValues>>;

    virtual TextTask GetText(std::string key) = 0;
    virtual TextsTask GetTexts(std::vector<std::string> accountIds, std::string key) = 0;
    virtual TextTask SetText(std::string key, std::string value, Storage::DataSetConflictCallback onConflict,
                             Storage::UploadMode uploadMode) = 0;

private:
    template <class T>
    static T ParseValue(const std::string& text) {
        return text.empty() ? T{} : Deserialize<T>(text);
    }

    template <class T>
    static Task<StoragePayload<T>> Parse(TextTask read) {
        const auto result = co_await read;
        co_return {ParseValue<T>(result.Value), result.ErrorCode};
    }

    template <class T>
    static Task<StoragePayload<OrderedMap<std::string, T>>> ParseEach(TextsTask read) {
        const auto result = co_await read;
        OrderedMap<std::string, T> values;
        for (const auto& [accountId, text] : result.Value)
            values.Set(accountId, ParseValue<T>(text));
        co_return {std::move(values), result.ErrorCode};
    }

    template <class T>
    static Task<StoragePayload<T>> Echo(TextTask write, T value) {
        const auto result = co_await write;
        co_return {std::move(value), result.ErrorCode};
    }
};

} // namespace Halyx
