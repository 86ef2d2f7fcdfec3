/*
 * Reads the JSON below the source folder compiled in as ORVANDEL_SOURCE_DIR, and touches the
 * language table only once the load has succeeded.
 */
#include "support/EnglishTexts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/lang.h"
#include "engine/io/JsonFile.h"

namespace testing_support {

bool addEnglishTexts() {
    nlohmann::json en;
    if (!engine::JsonFile::load(std::string(ORVANDEL_SOURCE_DIR) + "/assets/lang/lang_en.json", en)) return false;
    lang::addEntries(en, "lang_en", false);
    return true;
}

} // namespace testing_support
