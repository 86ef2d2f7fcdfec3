#pragma once
// A named local store (the runtime's local shared object): keys mapped to
// values of the object stream, kept in one file under Folders::storesFolder().
//
// Values are held as given by set() and serialised at flush(); values loaded
// from disk stay as bytes until get() decodes them (so the class aliases only
// need to be registered before get()). get() hands out the shared object, so
// changes made to it are written by the next flush(), as with the runtime.
//
// flush() is atomic (AtomicFile). A store file that cannot be read (damaged, too
// large, or no file at all: a pipe, a device, a link to nothing) is reported
// through status()/statusMessage(), left in place and not overwritten
// silently: the next flush first moves it aside to name + ".damaged".
// Names are checked so that a store can never leave its folder. Nothing is
// logged here: the store's owner tells what it finds.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"

namespace engine {

class LocalStore {
public:
    enum class Status {
        New,          // no file yet
        Loaded,       // read from disk, or flushed
        Damaged,      // the file could not be read; it is kept and set aside on flush
        InvalidName,  // the name was refused; nothing is read or written
        WriteFailed   // the last flush failed; the file on disk is unchanged
    };

    // `folder` defaults to Folders::storesFolder().
    explicit LocalStore(std::string name, std::string folder = {});

    static bool isValidName(std::string_view name);

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    Status status() const { return m_status; }
    const std::string& statusMessage() const { return m_message; }

    bool has(std::string_view key) const;
    // Undefined when the key is missing or its value cannot be read (read() says why).
    AmfValue get(std::string_view key);
    // The value with the reason when it cannot be read.
    AmfReadResult read(std::string_view key);
    void set(std::string key, AmfValue value);
    bool remove(std::string_view key);
    void clear();
    std::vector<std::string> keys() const;
    // Writes the whole store; false (status WriteFailed, statusMessage() says
    // why) on failure.
    bool flush();
    // Where the last flush set a damaged file aside; empty when it set none.
    const std::string& setAside() const { return m_setAside; }

    static std::string fileExtension() { return ".sol"; }

private:
    struct Entry {
        std::string key;
        AmfValue value;          // valid when decoded
        std::vector<uint8_t> raw; // the stored bytes until decoded
        bool decoded = false;
    };

    void load();
    Entry* find(std::string_view key);
    const Entry* find(std::string_view key) const;
    void setStatus(Status status, std::string message);

    std::string m_name;
    std::string m_path;
    Status m_status = Status::New;
    std::string m_message;
    bool m_damagedFileInPlace = false;
    std::string m_setAside;
    std::vector<Entry> m_entries;
};

} // namespace engine
