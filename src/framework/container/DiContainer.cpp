/*
 * Makes each service on first request, keeps it, and hands the same one out afterwards. A type
 * leads to its contracts, a contract to its binding, and GetService runs the binding's factory,
 * which may come back here for the services it needs.
 */
#include "framework/container/DiContainer.h"

#include "engine/base/TypeName.h"

namespace VornGames::Framework {

void DiContainer::OnExpire() {
    // Newest first, so a service goes before those its constructor asked for. It leaves the list
    // before its destructor runs.
    while (!_services.empty()) {
        const Owned<Object> newest = std::move(_services.back());
        _services.pop_back();
    }
    _contracts.clear();
    _bindings.clear();
}

void DiContainer::AddContract(std::type_index type, Contract contract) {
    std::vector<Contract>& contracts = _contracts[type];
    // A type named twice in one binding would otherwise appear twice in ResolveAll. A binding
    // exposes its types in one go, so comparing with the last is enough.
    if (contracts.empty() || contracts.back().binding != contract.binding)
        contracts.push_back(contract);
}

std::vector<DiContainer::Contract> DiContainer::GetContracts(std::type_index type) const {
    const auto found = _contracts.find(type);
    return found == _contracts.end() ? std::vector<Contract>{} : found->second;
}

DiContainer::Contract DiContainer::GetLastContract(std::type_index type) const {
    const auto found = _contracts.find(type);
    if (found == _contracts.end())
        throw std::logic_error{fmt::format("Nothing is bound as {}", ShortTypeName(type))};
    return found->second.back();
}

Ref<Object> DiContainer::GetService(Binding& binding) {
    if (binding.service)
        return binding.service;
    // Without this, two constructors that need each other would recurse without end.
    if (binding.isBeingMade)
        throw std::logic_error{fmt::format("{} depends on itself", ShortTypeName(binding.type))};

    binding.isBeingMade = true;
    // Also clears the flag when the factory throws, so a later request can try again.
    const ScopeExit done{[&] { binding.isBeingMade = false; }};
    Owned<Object> service = binding.make();
    binding.service = service;
    _services.push_back(std::move(service));
    return binding.service;
}

} // namespace VornGames::Framework
