#pragma once
// The order a carrier gives its launched fighters. A closed set of two values
// compared by identity.

class ShipSlaveAction {
public:
    static const ShipSlaveAction Attack;
    static const ShipSlaveAction Return;

    const char* const _typeName;

    ShipSlaveAction(const ShipSlaveAction&) = delete;
    ShipSlaveAction& operator=(const ShipSlaveAction&) = delete;

private:
    constexpr explicit ShipSlaveAction(const char* typeName) : _typeName(typeName) {}
};
