#pragma once

#include "core/currency/ICurrencyInfo.h"
#include "core/save/Savable.h"

namespace Core {

enum class CurrencyChangeType { Gain, Spend };
DESCRIBE_ENUM(CurrencyChangeType, Gain, Spend)

/// A change of a balance, as it was really applied.
struct CurrencyChangeData {
    std::string CurrencyId;
    std::string Category;
    CurrencyChangeType ChangeType = CurrencyChangeType::Gain;
    /// Never negative.
    float Delta = 0;
};

struct CurrencySaveObject {
    OrderedMap<std::string, float> Currencies;

    DESCRIBE(CurrencySaveObject, (), Currencies)
};

/// The player's balance of every currency.
class CurrencySave : public Savable<CurrencySaveObject>, public ICurrencyInfo {
public:
    static constexpr const char* SaveId = "currencies";

    Event<const CurrencyChangeData&> CurrencyChangeAnalytic;

    /// A currency that is asked for the first time gets an entry of 0, which is written with the next real change.
    float GetValue(const std::string& uid) override { return _save.Currencies[uid]; }
    const OrderedMap<std::string, float>& GetCurrencies() const { return _save.Currencies; }

    void ChangeCurrency(const std::string& uid, float delta, const std::string& placement,
                        bool withCallbacks = true) override;
    /// Makes up for a change without callbacks.
    void CurrencyChangedCallback(const std::string& uid) const { OnCurrencyChanged.Raise(uid); }
};

} // namespace Core
