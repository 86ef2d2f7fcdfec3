#pragma once
// XML parsing (pugixml) that reports where a document is broken.
#include <string>
#include <string_view>

#include "engine/io/Folders.h"
#include "engine/io/IoResult.h"
#include "engine/io/ParseError.h"

namespace pugi {
class xml_document;
}

namespace engine {

class XmlFile {
public:
    // Parses `text` into `doc`; on failure fills `error` (file = `name`) and returns false.
    static bool parse(std::string_view text, pugi::xml_document& doc, ParseError* error = nullptr,
                      std::string_view name = {});
    // Reads and parses a file of at most `maxBytes`; a failure's reason names
    // the file, with the line and column where the text is broken.
    static IoResult<void> load(const std::string& path, pugi::xml_document& doc,
                               size_t maxBytes = Folders::kMaxDocumentBytes);
};

} // namespace engine
