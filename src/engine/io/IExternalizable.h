#pragma once
// A record that writes and reads its own body inside an object stream, field
// by field, in a fixed order. Register its class alias with
// ClassAliasRegistry::registerExternalizable<T>("Alias") before a stream that
// holds it is written or read. readExternal may throw engine::DataError for
// data it does not accept; that ends the read of the whole top-level value.
namespace engine {

class AmfWriter;
class AmfReader;

class IExternalizable {
public:
    virtual ~IExternalizable() = default;
    virtual void writeExternal(AmfWriter& out) = 0;
    virtual void readExternal(AmfReader& in) = 0;
};

} // namespace engine
