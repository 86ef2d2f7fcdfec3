#pragma once
// JSON parsing that reports where a document is broken. Include
// <nlohmann/json.hpp> in the .cpp that works with the result.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/io/Folders.h"
#include "engine/io/IoResult.h"
#include "engine/io/ParseError.h"

namespace engine {

class JsonFile {
public:
    // Parses `text`; on failure fills `error` (file = `name`) and returns false.
    static bool parse(std::string_view text, nlohmann::json& out, ParseError* error = nullptr,
                      std::string_view name = {});
    // Reads and parses a file of at most `maxBytes`; a failure's reason names
    // the file, with the line and column where the text is broken.
    static IoResult<void> load(const std::string& path, nlohmann::json& out,
                               size_t maxBytes = Folders::kMaxDocumentBytes);
};

} // namespace engine
